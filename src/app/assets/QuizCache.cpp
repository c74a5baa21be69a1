/*
 * Queues batches of downloaded quiz files and writes them to storage from a timer. Saving filters
 * a batch and starts the timer; each tick writes one file of the oldest batch, and the batch's
 * last tick records the theme, if all its files were written, and calls back. The timer must not
 * run on an empty queue, because a tick takes the front batch unchecked.
 */
#include "app/assets/QuizCache.h"

#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

bool write(const QuizCache::QuizFile& download) {
    try {
        const std::optional<File> target = QuizCache::fileOf(download.url);
        if (!target) throw std::runtime_error("No usable file name in " + download.url);
        target->write(download.content);
        return true;
    } catch (const std::runtime_error& error) {
        Debugger::log(std::string("RemoteADL: ") + error.what());
        return false;
    }
}

void callBack(const std::function<void()>& callback) {
    callback ? callback() : Debugger::log("RemoteADL: No callback for saveQuizFilesLocally");
}

}  // namespace

QuizCache::QuizCache() {
    timer.ticked.add(this, &QuizCache::writeNext);
}

// "a/b/cat.mp3" gives "cat.mp3". Without a slash, npos + 1 wraps to 0 and the whole text is the
// name.
std::optional<File> QuizCache::fileOf(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) return std::nullopt;
    return File::storage(Constants::APP_ID + "/remoteassets/quiz/" + name);
}

void QuizCache::save(std::vector<QuizFile> files, const std::string& theme, double version,
                     std::function<void()> callback) {
    std::erase_if(files, [](const QuizFile& file) {
        return !Text::contains(file.url, ".mp3") && !Text::contains(file.url, ".png");
    });
    if (files.empty() || UserData::isQuizThemeDownloaded(theme, version)) return callBack(callback);
    saveQueue.push_back({std::move(files), theme, version, std::move(callback)});
    resume();
}

void QuizCache::resume() {
    if (!saveQueue.empty()) timer.start();
}

void QuizCache::writeNext() {
    Batch& batch = saveQueue.front();
    // A failed write keeps the theme from being recorded, but the batch's other files are still
    // written.
    if (!write(batch.files.back())) batch.allWritten = false;
    batch.files.pop_back();
    if (!batch.files.empty()) return;

    // The batch leaves the queue before its callback runs, so the callback can save another;
    // pausing after it would stop the timer that save had just started.
    const Batch done = std::move(batch);
    saveQueue.pop_front();
    if (saveQueue.empty()) pause();
    if (done.allWritten) UserData::addDownloadedQuizTheme(done.theme, done.version);
    callBack(done.callback);
}

}  // namespace kz
