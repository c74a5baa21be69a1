#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

// A listening scene whose character says the word asked, and the name of the part of them that the lip-sync mouth
// lies on.
struct Speaker {
    const char* theme;
    Size screen;
    const char* face = "head";
};

void PrintTo(const Speaker& speaker, std::ostream* out) {
    *out << speaker.theme << '_' << speaker.screen.width << 'x' << speaker.screen.height;
}

std::vector<Speaker> speakers() {
    std::vector<Speaker> all;
    for (const Speaker& scene : std::initializer_list<Speaker>{{"city"},
                                                               {"vegetables"},
                                                               {"hobbies"},
                                                               {"winterClothes"},
                                                               {"hairdresser"},
                                                               {"numbers020"},
                                                               {"prepositions"},
                                                               {"space"},
                                                               {"nature"},
                                                               {"beach"}}) {
        for (const Size screen : {Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}}) {
            all.push_back({scene.theme, screen, scene.face});
        }
    }
    return all;
}

class ListeningMouthTest : public AppTest, public testing::WithParamInterface<Speaker> {};

// Through good answers, wrong ones and a wait at level 3, wherever the character goes and however they move, the
// lip-sync mouth they say the words with is on their face whenever it is shown: it may lag a frame behind a move, no
// more. And it is shown for most of the game, not hidden for good.
TEST_P(ListeningMouthTest, TheMouthStaysOnTheSpeakersFace) {
    const Speaker& speaker = GetParam();
    launch({.machine = {.edition = "english", .size = speaker.screen}});
    startGame(*app, speaker.theme, "comp", 3);
    const ActivityView& view = *runningGame()->aview;
    constexpr int framesNotSeen = 1;
    int shown = 0, frames = 0, inARow = 0;
    for (const auto& [skill, time] : {std::pair{Skill::perfect, 6s}, {Skill::wrong, 4s}, {Skill::idle, 8s}}) {
        for (const Seconds end = now() + time; now() < end && view.isPlaying();) {
            play(*app, skill, Seconds(1.0 / framesPerSecond));
            ++frames;
            std::vector<DisplayObject*> faces;
            Misc::collectShown(*view.activityView, {speaker.face}, faces);
            bool off = false;
            for (const auto& mouth : mouthsOf(view)) {
                if (!mouth->isShown()) continue;
                ++shown;
                const Point at = mouth->stageBounds().center();
                off = std::ranges::none_of(faces,
                                           [&](const DisplayObject* face) { return face->stageBounds().contains(at); });
            }
            inARow = off ? inARow + 1 : 0;
            ASSERT_LE(inARow, framesNotSeen) << "the mouth is off the face at " << now().count() << " s";
        }
    }
    EXPECT_GT(shown, frames / 2) << "the mouth is hidden most of the time";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ListeningMouthTest, testing::ValuesIn(speakers()), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
