#include "record/Demonstration.h"

#include <algorithm>

#include "app/activities/ActivityController.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/view/tutorials/TutorialSteps.h"
#include "drive/Places.h"
#include "platform/Http.h"
#include "players/Players.h"
#include "record/Camera.h"
#include "record/StandInChild.h"
#include "runtime/library/LibraryFile.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz::record {
namespace {

// Shown about 1200 pixels wide on the widest phones, which it must not have to stretch.
constexpr Size videoSize{1280, 720};
constexpr Seconds usualLength = 8s;
constexpr Seconds shortestLength = 6s;
constexpr Seconds playedLength = 12s;
// For a game whose first answer is slow to come.
constexpr Seconds extraTime = 20s;
// Long enough to see the reward.
constexpr Seconds afterAnswer = 900ms;

// The store is published after its videos are made, but the app does not launch without the store's checksum list.
// A debug build downloads nothing, so any list will do.
class UnpublishedStore : public Http {
public:
    explicit UnpublishedStore(std::shared_ptr<Http> services) : services(std::move(services)) {}

    Transfer send(HttpRequest request, Listener listener) override {
        if (!request.url.starts_with(BuiltIn::fileStore))
            return services->send(std::move(request), std::move(listener));
        listener.done({.status = 200, .body = R"(<files><videos><file url="none" checksum="none"/></videos></files>)"});
        return nullptr;
    }

private:
    std::shared_ptr<Http> services;
};

bool isAsking(const ActivityView& game) {
    return soundLibrary().isPlaying("activity-" + game.target()) || soundLibrary().isPlaying("question");
}

DriveOptions demonstrationBuild(Language language) {
    Constants::USE_FAKE_FINGER = true;
    Constants::SHOW_INSTRUCTIONS = false;
    const auto adjust = [](Platform& platform) { platform.http = std::make_shared<UnpublishedStore>(platform.http); };
    return {{.edition = std::string(editionName(language)), .size = videoSize, .adjust = adjust}, "debug"};
}

}  // namespace

Bytes Demonstration::record(const pack::Layout& content) const {
    Driver driver(demonstrationBuild(language));
    Camera camera(videoSize);
    openPlace(driver, "activities", theme);
    AccountManager::currentAccountSelected->updateTutorialCompletionStep(TutorialExpActivity::step);
    startGame(driver, theme, type, level);
    // The video plays under the instructions screen's own close button: the game's buttons would stand beside it.
    for (const char* button : {"btnQuit", "btnKivoBook"}) {
        if (DisplayObject* shown = Driver::find(button)) shown->visible = false;
    }

    const Ref<ActivityView> view = runningGame()->aview;
    std::optional<StandInChild> child;
    if (const auto speakingGame = view.as<ExpView>()) {
        const pack::Path book = content.library({language, "kivobook", theme});
        child.emplace(driver.machine().microphone(), speakingGame, LibraryFile::read(pack::readFile(book), theme));
    }
    std::vector<Seconds> goodAnswers;
    Owner counting;
    view->goodAnswer.add(&counting, [&] { goodAnswers.push_back(camera.footage.length()); });
    // The viewer must hear what is asked before seeing it answered.
    driver.hesitate = [&] { driver.waitUntil([&] { return !isAsking(*view); }); };

    camera.roll();
    play(driver, Skill::perfect, playedLength);
    if (goodAnswers.empty()) play(driver, Skill::perfect, extraTime);
    if (Driver::errors() > 0) throw std::runtime_error("uncaught errors:\n" + driver.errorTexts());
    if (goodAnswers.empty()) throw std::runtime_error("the player gave no good answer in time");
    camera.footage.endAt(bestEnd(goodAnswers));
    return camera.footage.encode();
}

Seconds bestEnd(const std::vector<Seconds>& goodAnswers) {
    const auto oddness = [](Seconds answer) { return std::chrono::abs(answer + afterAnswer - usualLength); };
    return std::max(shortestLength, std::ranges::min(goodAnswers, {}, oddness) + afterAnswer);
}

}  // namespace kz::record
