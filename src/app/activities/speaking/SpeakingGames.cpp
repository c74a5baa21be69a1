#include "app/activities/speaking/SpeakingGames.h"

#include "app/activities/speaking/ExpController.h"

namespace kz {
namespace {

template <class View, class Model = ExpModel>
Ref<ActivityController> build(const ExpDelays& delays) {
    const auto view = make<View>();
    return make<ExpController>(view, make<Model>(), delays);
}

struct SpeakingGame {
    std::string_view theme;
    Ref<ActivityController> (*build)(const ExpDelays&);
    ExpDelays delays;
};

// A speaking game is its view, its art and a row here.
const std::vector<SpeakingGame> speakingGames = {
};

}  // namespace

Ref<ActivityController> buildSpeakingGame(const std::string& theme) {
    const auto game = std::ranges::find(speakingGames, theme, &SpeakingGame::theme);
    if (game == speakingGames.end()) throw std::logic_error("Game controller undefined for " + theme);
    return game->build(game->delays);
}

}  // namespace kz
