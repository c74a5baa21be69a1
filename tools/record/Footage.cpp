/*
 * Cuts recorded scenes and sound to length and has ffmpeg make an MP4 file of them. The pictures
 * are painted one at a time and piped to its standard input, while the sound goes through a
 * temporary file. `endAt` is what makes both equally long, so it belongs before `encode`, which
 * does not compare them.
 */
#include "record/Footage.h"

#include <QProcess>

#include "pack/audio/Studio.h"
#include "platform/AudioOutput.h"
#include "platform/backends/qt/painting/Canvas.h"

namespace kz::record {
namespace {

constexpr int channels = 2;
// Counts the values of both channels: with a `soundRate` of 44100 it would be 2 * 44100 / 30 =
// 2940, and the fade below, 0.3 seconds long, 26460.
constexpr std::size_t samplesPerPicture = channels * soundRate / Footage::picturesPerSecond;
constexpr std::size_t fadeSamples = channels * soundRate * 3 / 10;

// The app seeks by decoding on from the key frame before, so those are at most two seconds apart. One thread gives the
// same bytes on every machine, and the other cores have videos of their own to make.
constexpr const char* encoding =
    "-c:v libx264 -preset veryfast -crf 24 -g 60 -threads 1 -pix_fmt yuv420p -c:a aac -aac_coder fast -b:a 80k "
    "-bitexact -movflags +faststart";

QStringList ffmpegArguments(Size size, const pack::Path& sound, const pack::Path& output) {
    const QString inputs = QString(
                               "-v error -filter_threads 1 -f rawvideo -pix_fmt bgr0 -s %1x%2 -r %3 -i - "
                               "-f s16le -ac %4 -ar %5 -i")
                               .arg(size.width)
                               .arg(size.height)
                               .arg(Footage::picturesPerSecond)
                               .arg(channels)
                               .arg(soundRate);
    // The paths are added after the splitting, so a space in one of them does not break it in two.
    return inputs.split(' ') << sound.c_str() << QString(encoding).split(' ') << output.c_str();
}

}  // namespace

void Footage::endAt(Seconds end) {
    // An end of 2.5 seconds keeps 75 pictures. A later end than the footage has adds none.
    pictures.resize(std::min<std::size_t>(pictures.size(), nearest(end.count() * picturesPerSecond)));
    // This may also lengthen the sound, with silence.
    sound.resize(pictures.size() * samplesPerPicture);
    // Runs backwards from the last sample, which is multiplied by 0, up to nearly full volume at
    // the start of the fade. Sound shorter than the fade begins already lowered.
    for (std::size_t fromEnd = 0; fromEnd < std::min(fadeSamples, sound.size()); ++fromEnd) {
        std::int16_t& sample = sound[sound.size() - 1 - fromEnd];
        sample = static_cast<std::int16_t>(sample * static_cast<double>(fromEnd) / fadeSamples);
    }
}

Bytes Footage::encode() const {
    audio::Studio studio;
    const pack::Path soundFile =
        studio.newFile(".raw", {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof sound[0]});
    const pack::Path output = studio.newFile(".mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", ffmpegArguments(size, soundFile, output));
    if (!ffmpeg.waitForStarted(-1)) throw std::runtime_error("cannot run ffmpeg");

    Canvas canvas;
    QImage image(size.width, size.height, pixelFormat);
    for (const Scene& picture : pictures) {
        // If ffmpeg gives up early, the rest is not painted, and its exit code is reported below.
        if (ffmpeg.state() != QProcess::Running) break;
        // When the canvas has nothing to update, the image still holds the picture before. It is
        // written again all the same, as each picture stands for 1/30 of a second.
        if (!canvas.update(picture, image.size()).empty()) canvas.repaint(image);
        ffmpeg.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        // Waits until the pipe has taken the picture, so that unpainted speed differences do not
        // pile up raw pictures in memory.
        while (ffmpeg.bytesToWrite() > 0 && ffmpeg.waitForBytesWritten(-1)) {
        }
    }
    // The end of its input tells ffmpeg that no more pictures come; without it, the wait below
    // would not end.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(-1);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        throw std::runtime_error("ffmpeg failed: " + ffmpeg.readAllStandardError().toStdString());
    }
    return pack::readFile(output);
}

}  // namespace kz::record
