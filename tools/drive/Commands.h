#pragma once

#include "drive/Driver.h"

namespace kz {

// The command language of kivozam-drive: a line in, a line of JSON out.
class Commands {
public:
    explicit Commands(const DriveOptions& options);

    std::string run(const std::string& line);

private:
    Driver driver;
};

}  // namespace kz
