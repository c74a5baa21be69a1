#pragma once

#include <optional>

#include "runtime/core/Owner.h"
#include "runtime/display/BitmapData.h"

namespace kz {

class BulkLoader;

// Files of the quiz that are loaded and cached together: all the covers, or the sounds and pictures of one theme. They
// come from memory, else from the device's cache, else from the store. Destroying it abandons the wait for them.
class QuizMedia : public Owner {
public:
    // Of the quiz file that was read last.
    static std::unique_ptr<QuizMedia> covers();
    static std::unique_ptr<QuizMedia> ofTheme(const std::string& theme);

    static std::string soundId(const std::string& word) { return "quiz-snd-" + word; }
    static std::string pictureId(const std::string& word) { return "quiz-img-" + word; }

    explicit QuizMedia(std::string cacheKey);

    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] bool isCached() const;
    // Calls back once, on a later frame: with true when all files are in and the cache has been written.
    void load(const std::function<void(bool loaded)>& done);

    // A cover's id is that of its theme. None if it is not loaded.
    [[nodiscard]] std::optional<BitmapData> picture(const std::string& id) const;
    // Puts the loaded sounds into the sound library, except those whose ids it has.
    void registerSounds() const;

private:
    struct Item {
        std::string id, url, type;
    };

    void save(const std::function<void(bool)>& done);

    std::string key;
    double version;
    BulkLoader& bulk;
    std::vector<Item> items;
};

}  // namespace kz
