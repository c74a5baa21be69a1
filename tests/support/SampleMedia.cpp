/*
 * Makes media for tests by running ffmpeg on a temporary file and reading the result back into
 * memory. sampleVideo only puts the arguments together; encodeMedia runs them and throws if the
 * command fails.
 */
#include "support/SampleMedia.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kz {

Bytes encodeMedia(const std::string& arguments, const std::string& extension) {
    // The process ID keeps test programs that run side by side out of each other's files. Calls
    // within one process share a name for each extension, so they must not overlap.
    const auto file =
        std::filesystem::temp_directory_path() / ("kivozam-" + std::to_string(::getpid()) + '.' + extension);
    const std::string command = "ffmpeg -nostdin -v error " + arguments + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    std::filesystem::remove(file);
    return content.str();
}

Bytes sampleVideo(bool indexFirst) {
    std::string arguments;
    for (const std::string color : {"red", "lime", "blue", "white"}) {
        arguments += "-f lavfi -i color=" + color + ":size=160x90:rate=30:duration=1 ";
    }
    // At 30 frames a second, a group of 45 puts key frames at 0, 1.5 and 3 s, so the colour
    // changes at 1 and 2 s fall between them.
    arguments +=
        "-f lavfi -i \"aevalsrc='0.5*cos(2*PI*441*t)*between(t,2,2.5)':sample_rate=48000:duration=4\" "
        "-filter_complex concat=n=4,noise=alls=12:allf=t -pix_fmt yuv420p -qp 8 -g 45 -sc_threshold 0 -threads 1";
    return encodeMedia(arguments + (indexFirst ? " -movflags +faststart" : ""), "mp4");
}

}  // namespace kz
