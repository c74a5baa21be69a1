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

// The place of `value` among the `allowed` words of an option or a command; throws when it is none of them.
std::size_t indexAmong(const std::string& value, const std::vector<std::string>& allowed);

}  // namespace kz
