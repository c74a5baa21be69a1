#pragma once

#include "pack/audio/Samples.h"
#include "pack/build/Disk.h"

namespace kz::audio {

// A temporary folder in which the outside programs do their work. It goes with all that is in it.
class Studio {
public:
    using Arguments = std::vector<std::string>;

    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    // Gives what the program printed, and throws with its complaints when it fails. No shell is involved.
    static Bytes run(const Arguments& command);

    // A name that no file here has yet.
    pack::Path newFile(std::string_view extension);
    pack::Path newFile(std::string_view extension, BytesView contents);

    // These take many sounds at once, because starting ffmpeg costs more than converting a word.
    std::vector<Samples> decode(const std::vector<pack::Path>& files);
    std::vector<Bytes> encodeMp3(const std::vector<Samples>& sounds);

private:
    std::vector<Bytes> convert(const std::vector<pack::Path>& files, const Arguments& from, const Arguments& to);

    pack::Path folder;
    int fileCount = 0;
};

}  // namespace kz::audio
