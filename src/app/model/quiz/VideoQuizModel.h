#pragma once

#include <string>
#include <vector>

#include "runtime/core/Signal.h"

// The quiz file of the file store, which lists the stories with their words and says where their media are.
// An address in it is a web address or a path in the store; any other comes out empty, and so fails to load.
namespace kz::VideoQuizModel {

struct ThemeRecord {
    std::string title, id, cover, type;

    [[nodiscard]] bool isComingSoon() const { return type == "comingsoon"; }
};

inline bool loadingComplete = false;
inline Signal<> loadingCompleted;

// Fetches the file anew. If that fails, nothing follows.
void loadXml();

// Not a number when the file gives none, so that nothing counts as cached.
double getVersion();
std::vector<ThemeRecord> getThemes();
std::vector<std::string> getWords(const std::string& theme);
// One address for each of the words.
std::vector<std::string> getSounds(const std::string& theme);
std::vector<std::string> getVignettes(const std::string& theme);
std::string getVideo(const std::string& theme);
std::string getCover(const std::string& theme);

}  // namespace kz::VideoQuizModel
