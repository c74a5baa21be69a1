/*
 * Decides which theme files are out of date and fetches them, after first obtaining the checksum
 * list they are judged by. Two long-lived services do the work: one gets and stores the list, the
 * other turns a theme into a queue of files and runs one or more loaders over it. Results go out
 * through the header's signals, and state is updated before the signal that announces it. Both
 * services hang their listeners on themselves as owners, so cancelling is what ends a try or a
 * run. Quiz media are handed on to a separate cache.
 */
#include "app/assets/RemoteAssetsDownloader.h"

#include <algorithm>
#include <deque>
#include <pugixml.hpp>

#include "app/assets/QuizCache.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/assets/ThemeFile.h"
#include "app/extensions/NetworkInfo_proxy.h"
#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/io/UrlRequest.h"

namespace kz::RemoteAssetsDownloader {
namespace {

constexpr int failuresBeforeGivingUp = 8;

// Empty for anything that is not a list, such as a store's error page in XML.
std::map<std::string, std::string> readChecksumList(const Bytes& xml) {
    std::map<std::string, std::string> checksums;
    pugi::xml_document list;
    if (!list.load_buffer(xml.data(), xml.size())) return checksums;
    // Files listed under another resolution are left out. If an address comes twice, the later
    // checksum stands, and videos are read last.
    for (const std::string& group : {ThemeFile::resolution(), std::string("videos")}) {
        for (const pugi::xml_node files : list.document_element().children(group.c_str())) {
            for (const pugi::xml_node file : files.children("file")) {
                checksums[file.attribute("url").value()] = file.attribute("checksum").value();
            }
        }
    }
    return checksums;
}

// Fetches the checksum list, again at each activation until it has one.
class ChecksumSync : public Owner {
public:
    void start(const UrlRequest::Deadline& splash) {
        // Drops the listener and the request of an earlier try, so that a new start replaces it
        // instead of running beside it.
        cancelAll();
        if (!Constants::CONTENT_DELIVERY_ENABLED && !Constants::APP_STORE_VERSION) {
            Debugger::log("[Assets] Warning: content delivery is off, using the storage directly");
        }
        const std::string url = ThemeFile::checksumListURL();
        // The packed content can be rebuilt under the same version, and reading its list costs nothing.
        if (hasListOfThisVersion() && !url.starts_with(BuiltIn::scheme)) return keepStoredList();

        // Registered before the request goes out and kept after a failure, so the next activation
        // tries again; finish() removes it.
        Runtime::current().activated.add(this, [this, splash] {
            start(splash.again());
            restartChecksumSync.dispatch();
        });
        UrlRequest::send(this, splash.limit({.url = url}), [this](const HttpResponse& response) { onList(response); });
    }

private:
    // The stored label belongs to the stored list. A new version label makes the two differ, and
    // the list is fetched again.
    static bool hasListOfThisVersion() { return UserData::lastChecksumsVersionSynced == Constants::APP_VERSION_LABEL; }

    // A failed answer counts as an empty list. Empty with a stored list of this version keeps that
    // list, which can happen when the packed one is read again; empty without one reports no
    // connection.
    void onList(const HttpResponse& response) {
        auto checksums = readChecksumList(response.ok() ? response.body : "");
        if (checksums.empty() && hasListOfThisVersion()) return keepStoredList();
        if (checksums.empty()) {
            Debugger::log("Impossible to sync checksums XML file \n" + std::to_string(response.status) + '\n' +
                          (response.ok() ? "The answer lists no files" : response.problem()));
            return noConnection.dispatch();
        }
        // List and label change together and are flushed before finish() tells the listeners.
        UserData::lastChecksumsSynced = std::move(checksums);
        UserData::lastChecksumsVersionSynced = Constants::APP_VERSION_LABEL;
        DBManager::getInstance().flushToLocalDB();
        finish("New checksums XML synced for version: " + Constants::APP_VERSION_LABEL);
    }

    void keepStoredList() { finish("Checksums file already synced"); }

    void finish(const std::string& message) {
        cancelAll();
        Debugger::log(message);
        // Set before the signal, so a listener that reads the flag finds it true.
        checksumsSynced = true;
        checksumsSyncFinished.dispatch();
    }
};

// The former copy is dealt with before the sync check, and in debug builds too, where the answer
// is then false.
bool needsDownload(const ThemeFile& file) {
    file.adoptFormerCopy();
    // Debug builds carry every theme in the application folder.
    return !Constants::isDebugBuild() && !file.isInSync();
}

bool isSlowDevice() {
    // Matches anywhere in the model string, so "iPhone3" covers "iPhone3,1".
    const auto isModel = [](const char* model) { return Text::contains(Constants::DEVICE_MODEL, model); };
    return std::ranges::any_of(std::array{"iPhone3", "iPod", "iPhone4"}, isModel);
}

// Checks one theme's files and downloads those that need it. It pauses while the app is in the background.
class ThemeDownload : public Owner {
public:
    // May finish inside this call, when the theme is included or nothing is missing, so listeners
    // must be in place beforehand. Otherwise the queue is rebuilt from what is on the device now,
    // which lets an interrupted theme go on where it stopped.
    void synch(std::string theme) {
        loaders.cancelAll();
        currentTheme = std::move(theme);
        if (SWFAssetsManager::areThemeAssetsIncluded(currentTheme)) return themeAssetsFinished.dispatch();

        queueMissingFiles();
        if (downloadQueue.empty()) {
            Debugger::log("[Assets] All assets are synced");
            if (!UserData::isThemeDownloaded(currentTheme)) UserData::addDownloadedTheme(currentTheme);
            return themeAssetsFinished.dispatch();
        }
        NetworkInfo_proxy::isConnectionAvailable() ? startRun() : giveUp();
    }

    // Ends the run and its listeners but keeps currentTheme, which pause() needs to start again.
    void cancel() {
        Debugger::log("[Assets] Canceling assets sync");
        cancelAll();
        loaders.cancelAll();
        downloadQueue.clear();
    }

private:
    void queueMissingFiles() {
        downloadQueue.clear();
        for (const ThemeFile& file : ThemeFile::allOf(currentTheme)) {
            if (!needsDownload(file)) continue;
            Debugger::logMult("[Assets]", file.isVideo() ? "Video" : "Library", "missing or not synced :", file.name());
            downloadQueue.push_back(file);
        }
    }

    void startRun() {
        startedAt = now();
        // Fixed for the run, as the measure for the percentage and for the end; the queue itself
        // shrinks and grows with retries.
        filesWanted = static_cast<int>(downloadQueue.size());
        filesSaved = failures = 0;
        Runtime::current().deactivated.add(this, &ThemeDownload::pause);

        if (isSlowDevice()) Debugger::log("Slow device - downloading one asset file at a time");
        // With 5 files missing, a wide-area network gets 5 loads at once; otherwise, or on a slow
        // device, one load runs and each result starts the next.
        const int atOnce = !isSlowDevice() && NetworkInfo_proxy::isWideAreaNetwork() ? filesWanted : 1;
        for (int loader = 0; loader < atOnce; ++loader) fetchNext();
    }

    void pause() {
        // Must come before the activation listener is added, since cancel() drops this object's
        // listeners. On return, synch() checks the files afresh, so those saved and in sync are
        // not fetched again, and progress counts from the new total.
        cancel();
        Runtime::current().activated.addOnce(this, [this] { synch(currentTheme); });
    }

    void fetchNext() {
        // Nothing queued does not mean finished: other loaders may still be fetching. The end is
        // told by filesSaved.
        if (downloadQueue.empty()) return;
        // A copy, because pop_front() destroys the entry while the answer comes later and still
        // needs the file.
        const ThemeFile file = downloadQueue.front();
        downloadQueue.pop_front();
        UrlRequest::send(&loaders, {.url = file.url()}, [this, file](const HttpResponse& response) {
            // The file is written only after a good answer; a failed write is retried just like a
            // failed download.
            response.ok() && save(file, response.body) ? onSaved(file) : onFailed(file);
        });
    }

    static bool save(const ThemeFile& file, const Bytes& content) {
        try {
            // Synced, because the checksum recorded next vouches for it.
            file.cached().write(content, Durability::synced);
            return true;
        } catch (const std::system_error& error) {
            Debugger::log(std::string("[Assets] ") + error.what());
            return false;
        }
    }

    void onSaved(const ThemeFile& file) {
        UserData::updateChecksum(file.name());
        // With 4 files wanted, the first one saved gives 25 and the last 100.
        const double percent = 100.0 * ++filesSaved / filesWanted;
        Debugger::logMult("[Assets] Download finished for file:", file.name(), percent);
        percentDownloadedUpdate.dispatch(percent);
        // When all files were started at once, the queue is usually empty here and fetchNext()
        // does nothing; the last file to be saved passes on to the finish.
        if (filesSaved < filesWanted) return fetchNext();

        Debugger::logMult("[Assets] All assets downloaded.", toInt((now() - startedAt).count()));
        UserData::addDownloadedTheme(currentTheme);
        themeAssetsFinished.dispatch();
    }

    // The failed file goes to the back, so the others get their turn first. Failures are counted
    // over the whole run, not per file, and a success does not reset them: seven are retried, the
    // eighth ends the run.
    void onFailed(const ThemeFile& file) {
        Debugger::log("[Assets] Loading failed for file " + file.name());
        if (++failures == failuresBeforeGivingUp) return giveUp();
        downloadQueue.push_back(file);
        fetchNext();
    }

    void giveUp() {
        // Stops everything before the signal, so a listener can start a new sync without this call
        // then cancelling it.
        cancel();
        noConnection.dispatch();
    }

    std::string currentTheme;
    std::deque<ThemeFile> downloadQueue;
    // Owns the requests apart from the activation listeners, so synch() can drop the loads alone.
    Owner loaders;
    Seconds startedAt{};
    int filesWanted = 0;
    int filesSaved = 0;
    int failures = 0;
};

QuizCache& quizCache() {
    return Runtime::current().service<QuizCache>();
}

}  // namespace

void syncChecksums(const UrlRequest::Deadline& splash) {
    Runtime::current().service<ChecksumSync>().start(splash);
}

void synchThemeAssets(const std::string& theme) {
    Runtime::current().service<ThemeDownload>().synch(theme);
}

void cancelDownloads() {
    Runtime::current().service<ThemeDownload>().cancel();
}

bool doesSWFNeedsToBeDownloaded(const std::string& theme, const std::string& type) {
    return !needsDownload(ThemeFile::library(theme, type));
}

void saveQuizFilesLocally(std::vector<QuizFile> files, const std::string& theme, double version,
                          std::function<void()> callback) {
    quizCache().save(std::move(files), theme, version, std::move(callback));
}

std::string getQuizFileURL(const std::string& url) {
    const std::optional<File> file = QuizCache::fileOf(url);
    return file ? file->url() : "";
}

void startProcessingSaveQueue() {
    quizCache().resume();
}

void stopProcessingSaveQueue() {
    // Files not yet written stay queued, and resuming goes on with them.
    quizCache().pause();
}

}  // namespace kz::RemoteAssetsDownloader
