#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kz::pack {

// Runs kivozam-pack with these arguments and returns its exit status.
int runCommand(const std::vector<std::string>& given, std::ostream& out, std::ostream& errors);

}  // namespace kz::pack
