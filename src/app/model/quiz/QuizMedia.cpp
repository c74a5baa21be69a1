/*
 * Fetches a named set of quiz files through a bulk loader and writes them to the device's cache.
 * The factories fill the item list, load gets the files from the cache or the web, and save stores
 * them before success is reported. The item ids tie it together: picture and registerSounds use
 * them to find what the loader already holds.
 */
#include "app/model/quiz/QuizMedia.h"

#include <algorithm>

#include "app/assets/RemoteAssetsDownloader.h"
#include "app/model/dataschemes/UserData.h"
#include "app/model/quiz/VideoQuizModel.h"
#include "app/sound/CustomSoundLoadingItem.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"
#include "runtime/io/BulkLoader.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {

std::unique_ptr<QuizMedia> QuizMedia::covers() {
    auto media = std::make_unique<QuizMedia>("videoquizthemes");
    for (const auto& theme : VideoQuizModel::getThemes()) media->items.push_back({theme.id, theme.cover, "image"});
    return media;
}

std::unique_ptr<QuizMedia> QuizMedia::ofTheme(const std::string& theme) {
    auto media = std::make_unique<QuizMedia>(theme);
    const auto words = VideoQuizModel::getWords(theme);
    // The addresses come one for each word and in the order of getWords, so a running index tells
    // which word each belongs to. The loop for the pictures relies on the same order.
    for (std::size_t word = 0; const std::string& url : VideoQuizModel::getSounds(theme)) {
        media->items.push_back({soundId(words[word++]), url, CustomSoundLoadingItem::type});
    }
    for (std::size_t word = 0; const std::string& url : VideoQuizModel::getVignettes(theme)) {
        media->items.push_back({pictureId(words[word++]), url, "image"});
    }
    return media;
}

// Each version has a loader of its own, or files that are still in memory would be cached as those of a newer one.
QuizMedia::QuizMedia(std::string cacheKey)
    : key(std::move(cacheKey)),
      version(VideoQuizModel::getVersion()),
      bulk(BulkLoader::named(key + ' ' + Text::fromNumber(version))) {}

bool QuizMedia::isLoaded() const {
    // A set without items counts as loaded.
    return std::ranges::all_of(items, [this](const Item& item) { return bulk.findLoaded(item.id) != nullptr; });
}

bool QuizMedia::isCached() const {
    return UserData::isQuizThemeDownloaded(key, version);
}

void QuizMedia::load(const std::function<void(bool)>& done) {
    const bool fromCache = isCached();
    for (const Item& item : items) {
        // The id is the same whichever source is used, so later lookups need not know where a file
        // came from.
        bulk.add(fromCache ? RemoteAssetsDownloader::getQuizFileURL(item.url) : item.url, item.id, item.type);
    }
    bulk.completed.add(this, [this, done] {
        cancelAll();
        save(done);
    });
    // Both listeners are cleared before anything else happens, because a retry calls load again,
    // which adds them anew.
    bulk.failed.add(this, [this, done, fromCache](const std::string& reason) {
        cancelAll();
        Debugger::log(reason);
        if (!fromCache) return done(false);
        // A cached file is gone or damaged, or the quiz file has gained one without a new version.
        UserData::downloadedQuizTheme.erase(key);
        // With the cache record erased, the second pass goes to the original addresses. A failure
        // there ends in done(false), so there is only one retry.
        load(done);
    });
    bulk.start();
}

void QuizMedia::save(const std::function<void(bool)>& done) {
    std::vector<RemoteAssetsDownloader::QuizFile> files;
    // Runs only after the loader has completed, which is why each item's content can be taken
    // without a check. Files are stored under their original address, the one that load turns into
    // a cache address.
    for (const Item& item : items) files.push_back({item.url, *bulk.get(item.id).content});
    RemoteAssetsDownloader::saveQuizFilesLocally(std::move(files), key, version, guard([done] { done(true); }));
}

std::optional<BitmapData> QuizMedia::picture(const std::string& id) const {
    const auto* image = bulk.findLoaded<ImageLoadingItem>(id);
    return image ? std::optional(image->picture) : std::nullopt;
}

void QuizMedia::registerSounds() const {
    for (const Item& item : items) {
        const auto* loaded = bulk.findLoaded<CustomSoundLoadingItem>(item.id);
        if (loaded && !soundLibrary().has(item.id)) soundLibrary().add(item.id, loaded->sound);
    }
}

}  // namespace kz
