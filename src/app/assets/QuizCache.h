#pragma once

#include <deque>
#include <optional>

#include "app/assets/RemoteAssetsDownloader.h"
#include "runtime/core/Timer.h"
#include "runtime/io/File.h"

namespace kz {

// Writes the video quiz's downloaded sounds and pictures to the device, one a tick, so that no frame waits for them
// all.
class QuizCache : public Owner {
public:
    using QuizFile = RemoteAssetsDownloader::QuizFile;

    QuizCache();

    // Where the copy of this address is kept; none when the address ends in no usable file name.
    static std::optional<File> fileOf(const std::string& url);

    void save(std::vector<QuizFile> files, const std::string& theme, double version, std::function<void()> callback);
    void resume();
    void pause() { timer.reset(); }

private:
    struct Batch {
        std::vector<QuizFile> files;
        std::string theme;
        double version = 0;
        std::function<void()> callback;
        bool allWritten = true;
    };

    void writeNext();

    std::deque<Batch> saveQueue;
    Timer timer{25ms};
};

}  // namespace kz
