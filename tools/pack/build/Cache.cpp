/*
 * Gives back a stored result if its file has content, else makes it and stores it under its kind
 * and the hash of its input.
 */
#include "pack/build/Cache.h"

#include <cstdlib>

namespace kz::pack {

Path Cache::usualFolder() {
    // An empty variable counts as unset.
    if (const char* chosen = std::getenv("KIVOZAM_PACK_CACHE"); chosen && *chosen) return chosen;
    const char* home = std::getenv("HOME");
    return (home ? Path(home) / ".cache" : std::filesystem::temp_directory_path()) / "kivozam-pack";
}

Bytes Cache::remember(const std::string& kind, BytesView input, const std::function<Bytes()>& make) const {
    const Path file = root / kind / hashOf(input);
    // A power cut can leave a renamed file empty.
    std::error_code error;
    // For a missing file the size is the largest possible number, so the error must be checked
    // too.
    if (std::filesystem::file_size(file, error) > 0 && !error) return readFile(file);
    Bytes made = make();
    writeFile(file, made);
    return made;
}

}  // namespace kz::pack
