#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kz::record {

// The command line of kivozam-record, without the program's name. What fails throws.
void runCommand(const std::vector<std::string>& words, std::ostream& out);

}  // namespace kz::record
