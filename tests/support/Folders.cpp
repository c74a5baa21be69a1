/*
 * Takes one folder from the build's definition, the other from the running executable.
 */
#include "support/Folders.h"

namespace kz {

std::filesystem::path sourceFolder() {
    return KIVOZAM_SOURCE_DIR;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace kz
