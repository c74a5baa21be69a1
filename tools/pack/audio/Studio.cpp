/*
 * Runs outside programs and passes sound through ffmpeg by way of numbered files in a temporary
 * folder. Decoding and encoding share one conversion routine and differ in the format options on
 * each side; samples travel as headerless floats. The file counter is plain, so one Studio belongs
 * to one thread at a time.
 */
#include "pack/audio/Studio.h"

#include <QProcess>
#include <cstdlib>
#include <cstring>

namespace kz::audio {
namespace {

// Raw data has no header, so ffmpeg must be told the same format when it reads samples as when it
// writes them: one channel of 32-bit little-endian floats.
std::vector<std::string> rawFormat() {
    return {"-f", "f32le", "-ac", "1", "-ar", std::to_string(sampleRate)};
}

}  // namespace

Studio::Studio() {
    std::string name = std::filesystem::temp_directory_path() / "kivozam-sounds-XXXXXX";
    // mkdtemp replaces the X's in place, so the name is the real folder only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    folder = name;
}

Studio::~Studio() {
    // The overload with an error code keeps a failed clean-up from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Bytes Studio::run(const Arguments& command) {
    QStringList arguments;
    for (const std::string& word : command) arguments << QString::fromStdString(word);
    // The first word is the program, so the command must not be empty.
    const QString program = arguments.takeFirst();

    QProcess process;
    process.start(program, arguments);
    // A program that reads its input sees the end at once instead of waiting for ever.
    process.closeWriteChannel();
    // There is no time limit, so false means that the program could not be started.
    if (!process.waitForFinished(-1)) throw std::runtime_error("cannot run " + command.front());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error(command.front() + " failed: " + process.readAllStandardError().toStdString());
    }
    return process.readAllStandardOutput().toStdString();
}

pack::Path Studio::newFile(std::string_view extension) {
    return folder / (std::to_string(++fileCount) + std::string(extension));
}

pack::Path Studio::newFile(std::string_view extension, BytesView contents) {
    pack::Path file = newFile(extension);
    pack::writeFile(file, contents);
    return file;
}

std::vector<Samples> Studio::decode(const std::vector<pack::Path>& files) {
    std::vector<Samples> sounds;
    for (const Bytes& raw : convert(files, {}, rawFormat())) {
        // Bytes beyond the last whole float are dropped: 10 bytes give 2 samples.
        Samples& sound = sounds.emplace_back(raw.size() / sizeof(float));
        if (!sound.empty()) std::memcpy(sound.data(), raw.data(), sound.size() * sizeof(float));
    }
    return sounds;
}

std::vector<Bytes> Studio::encodeMp3(const std::vector<Samples>& sounds) {
    std::vector<pack::Path> files;
    files.reserve(sounds.size());
    for (const Samples& sound : sounds) {
        files.push_back(newFile(".raw", {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)}));
    }
    // Into a file, ffmpeg notes the encoder's delay and padding, which lets a decoder give back the exact length.
    return convert(files, rawFormat(), {"-f", "mp3", "-c:a", "libmp3lame", "-q:a", "5", "-id3v2_version", "0"});
}

// One ffmpeg run converts all files, and result i belongs to file i. It needs at least one file,
// as ffmpeg refuses a command without outputs.
std::vector<Bytes> Studio::convert(const std::vector<pack::Path>& files, const Arguments& from, const Arguments& to) {
    Arguments command{"ffmpeg", "-nostdin", "-v", "error", "-filter_threads", "1"};
    for (const pack::Path& file : files) {
        command.insert(command.end(), from.begin(), from.end());
        command.insert(command.end(), {"-i", std::filesystem::absolute(file)});
    }
    std::vector<pack::Path> outputs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        command.insert(command.end(), to.begin(), to.end());
        // "2:a:0" is the first audio stream of the third input. Without the map, ffmpeg would
        // choose a stream from among all inputs for each output.
        command.insert(command.end(), {"-map", std::to_string(i) + ":a:0", outputs.emplace_back(newFile(".out"))});
    }
    run(command);

    std::vector<Bytes> results;
    results.reserve(outputs.size());
    for (const pack::Path& output : outputs) results.push_back(pack::readFile(output));
    return results;
}

}  // namespace kz::audio
