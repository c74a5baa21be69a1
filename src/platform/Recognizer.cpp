/*
 * Builds the paths of one theme's speech files and names the first that is absent.
 */
#include "platform/Recognizer.h"

namespace kz {

SpeechModel SpeechModel::shipped(const std::filesystem::path& appFolder, const std::string& language,
                                 const std::string& theme, int level) {
    const auto models = appFolder / "acousticModelAndroid";
    // The work folder is not among these and stays empty.
    return {
        .phrases = appFolder / "dictionaries" / (theme + ".txt"),
        .languageModel = models / "arpa" / (theme + ".arpa"),
        .acousticModel = models / language,
        .dictionary = models / "arpa" / (theme + ".dic"),
        .level = level,
    };
}

std::optional<std::filesystem::path> SpeechModel::missingFile() const {
    for (const auto& path : {phrases, languageModel, acousticModel, dictionary}) {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing.
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return path;
    }
    return std::nullopt;
}

}  // namespace kz
