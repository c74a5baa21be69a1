#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/sound/SoundLibrary.h"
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

// The finished themes, each of whose listening games may have a speaker with a lip-sync mouth.
std::vector<std::string> finishedThemes() {
    std::vector<std::string> themes;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (Catalogue::isFinished(theme.key)) themes.push_back(theme.key);
    }
    return themes;
}

// The shown heads and faces of the scene, each drawn in its own space with its eyes put back in the middle, so that
// neither a jump nor a glance counts.
std::vector<BitmapData> drawFaces(const ActivityView& view) {
    std::vector<DisplayObject*> heads;
    Misc::collectShown(*view.activityView, {"head", "face"}, heads);
    std::vector<BitmapData> drawings;
    for (DisplayObject* head : heads) {
        std::vector<std::pair<DisplayObject*, Point>> eyes;
        if (auto* sprite = dynamic_cast<Sprite*>(head)) {
            std::vector<DisplayObject*> gazes;
            Misc::collectShown(*sprite, {"gaze"}, gazes);
            for (DisplayObject* gaze : gazes) {
                eyes.emplace_back(gaze, Point{gaze->x, gaze->y});
                gaze->x = gaze->y = 0;
            }
        }
        const Rect frame = head->localBounds();
        BitmapData drawing(static_cast<int>(frame.width) + 1, static_cast<int>(frame.height) + 1);
        drawing.draw(head, Matrix::translation({-frame.x, -frame.y}));
        drawings.push_back(drawing);
        for (const auto& [gaze, at] : eyes) {
            gaze->x = at.x;
            gaze->y = at.y;
        }
    }
    return drawings;
}

bool sameFaces(const std::vector<BitmapData>& one, const std::vector<BitmapData>& other) {
    if (one.size() != other.size()) return false;
    for (std::size_t face = 0; face < one.size(); ++face) {
        const BitmapData& a = one[face];
        const BitmapData& b = other[face];
        if (a.width() != b.width() || a.height() != b.height()) return false;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
        }
        if (differing > a.width() * a.height() / 50) return false;
    }
    return true;
}

class GladWordTest : public AppTest, public testing::WithParamInterface<std::string> {};

// At level 1, the word that a good answer brings (the name of the thing taken or found) is seen said: while it is
// heard, the speaker's lip-sync mouth is shown and changes shape, though the glad face that the answer starts has a
// mouth of its own. The glad face is still seen: soon after the answer, a face of the scene differs from its rest look.
TEST_P(GladWordTest, TheWordOfAGoodAnswerIsSeenSaid) {
    launch({.machine = {.edition = "english"}});
    startGame(*app, GetParam(), "comp", 1);
    const ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return view.isPlaying(); }, 10s));
    if (mouthsOf(view).empty()) GTEST_SKIP() << "no lip-sync mouth";
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    struct Heard {
        std::string sound;
        Seconds at;
    };
    std::vector<Heard> words;
    Owner listening;
    soundLibrary().started.add(&listening, [&](const std::string& id) {
        if (id.starts_with("activity-")) words.push_back({id, now()});
    });
    int checked = 0;
    for (int answer = 0; answer < 2 && view.isPlaying(); ++answer) {
        // At rest: a while after the last answer and its word.
        app->wait(1500ms);
        const std::vector<BitmapData> rest = drawFaces(view);
        const int good = summary.goodAnswers();
        std::optional<Seconds> answered;
        std::set<std::string> heard;
        std::set<std::pair<std::string, int>> shapes;
        bool glad = false;
        Owner watch;
        // Read on every frame, from the one the answer shows on.
        Runtime::current().enterFrame.add(&watch, [&] {
            if (!answered && summary.goodAnswers() > good) answered = now();
            if (!answered) return;
            const Seconds since = now() - *answered;
            if (!glad && since >= 300ms && since <= 800ms) glad = !sameFaces(rest, drawFaces(view));
            bool said = false;
            for (const Heard& word : words) {
                const bool around = word.at >= *answered - 100ms && word.at <= *answered + 1500ms;
                // A word said without the mouth (a number only pointed at, while the mouth follows the one asked)
                // is not one to see said.
                if (!around || !soundLibrary().isPlaying(word.sound) || SoundManager::computingSound() != word.sound) {
                    continue;
                }
                heard.insert(word.sound);
                said = true;
            }
            if (!said) return;
            for (const auto& mouth : mouthsOf(view)) {
                const auto* lips = dynamic_cast<const MovieClip*>(mouth.get());
                if (lips && lips->isShown()) shapes.emplace(lips->currentLabel(), static_cast<int>(lips->scaleY * 100));
            }
        });
        for (const Seconds end = now() + 20s; now() < end && !answered && view.isPlaying();) {
            play(*app, Skill::perfect, 2s, true);
        }
        if (!answered) break;
        SCOPED_TRACE("answer at " + std::to_string(answered->count()) + " s");
        app->waitUntil([&] { return now() - *answered >= 2500ms || !view.isPlaying(); }, 5s);
        EXPECT_TRUE(glad) << "no glad face after a good answer";
        if (heard.empty()) continue;
        ++checked;
        EXPECT_GE(shapes.size(), 2u) << *heard.begin() << " is heard from a mouth that does not move";
    }
    if (checked == 0) GTEST_SKIP() << "no word said at a good answer";
}

INSTANTIATE_TEST_SUITE_P(Finished, GladWordTest, testing::ValuesIn(finishedThemes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace kz
