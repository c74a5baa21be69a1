#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "runtime/core/Signal.h"
#include "runtime/io/UrlRequest.h"

// Keeps the cache of theme libraries, instruction videos and quiz media in step with the file store.
namespace kz::RemoteAssetsDownloader {

// True once the store's checksum list for this version of the app is in place.
inline bool checksumsSynced = false;
inline Signal<> checksumsSyncFinished;
inline Signal<> restartChecksumSync;
// The list could not be fetched, or a theme's files could not.
inline Signal<> noConnection;
// From 0 to 100, after each file of a theme.
inline Signal<double> percentDownloadedUpdate;
inline Signal<> themeAssetsFinished;

// Fetches the list once per version, trying again at every activation until it has it. The first start waits for it
// behind the splash, so each try ends by the splash's deadline: the first try by this one, each later one as long after
// its activation.
void syncChecksums(const UrlRequest::Deadline& splash);

// Downloads what is missing or out of date of the theme's nine files. When nothing is, it finishes inside this call.
void synchThemeAssets(const std::string& theme);
void cancelDownloads();
// Despite its name: true when the library ("exp", "comp" or "kivobook") is cached and needs no download.
bool doesSWFNeedsToBeDownloaded(const std::string& theme, const std::string& type);

struct QuizFile {
    std::string url;
    Bytes content;
};
// Writes the sounds and pictures among `files`, one per tick, then calls back. The theme counts as cached at this
// version only if all of them were written. With nothing to write it calls back at once.
void saveQuizFilesLocally(std::vector<QuizFile> files, const std::string& theme, double version,
                          std::function<void()> callback);
// The address of the cached copy, whether or not there is one; empty when the URL ends in no usable file name.
std::string getQuizFileURL(const std::string& url);
void startProcessingSaveQueue();
void stopProcessingSaveQueue();

}  // namespace kz::RemoteAssetsDownloader
