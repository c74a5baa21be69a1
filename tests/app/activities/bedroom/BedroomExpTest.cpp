#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string_view>

#include "app/activities/ActivityController.h"
#include "app/activities/bedroom/exp/BedroomExpModel.h"
#include "app/model/ActivityContent.h"
#include "app/utils/Misc.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"
#include "support/Frames.h"
#include "support/PartsSeen.h"

namespace kz {
namespace {

class BedroomExpTest : public AppTest {};

// The shown things of the scene that stand for a word of the game, those in her thought bubble aside.
std::vector<std::string> thingsShown(const ActivityView& view) {
    const std::vector<std::string> words = ActivityContent::themeWords();
    std::vector<DisplayObject*> found;
    Misc::collectShown(
        *view.ui,
        [&](const DisplayObject& object) {
            return object.name == "bubble" || std::ranges::find(words, object.name) != words.end();
        },
        found);
    std::vector<std::string> names;
    for (const DisplayObject* thing : found) {
        if (thing->name != "bubble") names.push_back(thing->name);
    }
    std::ranges::sort(names);
    return names;
}

// The wand's star in the pose she has now.
MovieClip& wandTip(const ActivityView& view) {
    std::vector<DisplayObject*> found;
    Misc::collectShown(view.ui->child("bedroom.girl.body"), {"wandTip"}, found);
    EXPECT_EQ(found.size(), 1U);
    return dynamic_cast<MovieClip&>(*found.at(0));
}

// What stands on the desk or lies on the bed comes after it in every round, and every round brings every word once.
TEST_F(BedroomExpTest, WhatStandsOnSomethingComesAfterItInEveryRound) {
    startGame(launch({.machine = {.edition = "french"}}), "bedroom", "exp", 1);
    std::vector<std::string> words = ActivityContent::themeWords();
    std::ranges::sort(words);
    std::set<std::vector<std::string>> orders;
    const auto model = make<BedroomExpModel>();
    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> drawn;
        for (std::size_t item = 0; item < words.size(); ++item) {
            model->setNewItem();
            drawn.push_back(model->currentItem());
        }
        orders.insert(drawn);
        const auto place = [&](const char* key) { return std::ranges::find(drawn, key) - drawn.begin(); };
        for (const auto& [first, second] : BedroomExpModel::comesFirst) {
            EXPECT_LT(place(first), place(second)) << first << " " << second << " in round " << round;
        }
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, words);
    }
    EXPECT_GT(orders.size(), 10U) << "the rounds are shuffled";
}

// A rejected answer fails the girl's wand, and her wish stays on show to be named.
TEST_F(BedroomExpTest, ARejectedAnswerFailsTheWandAndKeepsTheWish) {
    startGame(launch(), "bedroom", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    const std::string wished = view->target();
    app->takeSounds();
    play(*app, Skill::wrong, 1500ms);
    EXPECT_THAT(app->takeSounds(), testing::Contains("wandWrong"));
    EXPECT_EQ(wandTip(*view).currentLabel(), "fizzle");
    EXPECT_EQ(view->ui->child("bedroom.girl.body").currentLabel(), "wrongAnswer");
    EXPECT_EQ(view->target(), wished);
    EXPECT_EQ(view->ui->child("bedroom.girl.bubble").alpha, 1);
    EXPECT_EQ(view->ui->child("bedroom." + wished).alpha, 0) << "only a good answer brings it into the room";
}

// The room starts bare of its things, none of them even faded, and each named one comes into it whole and stays there
// alone of its word, so that the room fills up with what the child has named.
TEST_F(BedroomExpTest, TheRoomFillsUpWithWhatIsNamedAndShowsNothingElseOfItsWords) {
    startGame(launch({.machine = {.edition = "english"}}), "bedroom", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    EXPECT_THAT(thingsShown(*view), testing::IsEmpty());
    std::vector<std::string> named;
    for (int answer = 0; answer < 3; ++answer) {
        named.push_back(view->target());
        playToNextWord(*app, Skill::perfect);
        EXPECT_EQ(view->ui->child("bedroom." + named.back()).alpha, 1) << named.back();
        std::vector<std::string> expected = named;
        std::ranges::sort(expected);
        EXPECT_EQ(thingsShown(*view), expected);
    }
    EXPECT_EQ(wandTip(*view).currentLabel(), "rest");
}

// What stands or lies on another thing of the room, and may overlap it there: on the bed and on its blanket, on the
// desk.
constexpr std::pair<std::string_view, std::string_view> restsOn[] = {
    {"blanket", "bed"},    {"pillow", "bed"},         {"tablet", "bed"}, {"cuddly_toy", "bed"},
    {"tablet", "blanket"}, {"cuddly_toy", "blanket"}, {"lamp", "desk"},  {"computer", "desk"},
};

// Each thing of the room in its place, as the box around what it draws, in the units in which the scene is drawn (half
// those of the running app).
constexpr double appUnits = 2;

Rect inSceneUnits(const Rect& box) {
    return {box.x / appUnits, box.y / appUnits, box.width / appUnits, box.height / appUnits};
}

std::map<std::string, Rect> placesInRoom(const ActivityView& view) {
    constexpr double wideLeft = -151;  // the left edge of the widest screen, in the scene
    const Matrix onSheet = view.ui->stageMatrix().inverted().then(Matrix::translation({-wideLeft * appUnits, 0}));
    std::map<std::string, Rect> places;
    for (const std::string& word : ActivityContent::themeWords()) {
        MovieClip& thing = view.ui->child("bedroom." + word);
        thing.setOpacity(1);
        BitmapData sheet(static_cast<int>(1665 * appUnits), static_cast<int>(768 * appUnits));
        sheet.draw(&thing, thing.stageMatrix().then(onSheet));
        const Rect drawn = inSceneUnits(sheet.opaqueBounds());
        places[word] = {drawn.x + wideLeft, drawn.y, drawn.width, drawn.height};
    }
    return places;
}

// Every thing of the room has a place of its own that a 4:3 screen shows, below the bunting, and overlaps no other
// thing but the one it stands or lies on: the bed does not run into the desk nor the music player over the drawers.
TEST_F(BedroomExpTest, EachThingHasItsOwnPlaceInTheRoom) {
    startGame(launch({.machine = {.edition = "english"}}), "bedroom", "exp", 1);
    const std::map<std::string, Rect> places = placesInRoom(*runningGame()->aview);
    constexpr Rect narrowScreen{170, 130, 1023, 638};  // what 4:3 shows of the scene, under the bunting
    for (const auto& [word, place] : places) {
        EXPECT_FALSE(place.isEmpty()) << word;
        EXPECT_EQ(place.intersected(narrowScreen), place) << word << " is out of a 4:3 screen";
    }
    const auto rests = [](const std::string& one, const std::string& other) {
        return std::ranges::any_of(restsOn, [&](const auto& pair) {
            return (pair.first == one && pair.second == other) || (pair.first == other && pair.second == one);
        });
    };
    for (auto one = places.begin(); one != places.end(); ++one) {
        for (auto other = std::next(one); other != places.end(); ++other) {
            if (rests(one->first, other->first)) continue;
            EXPECT_FALSE(one->second.intersects(other->second)) << one->first << " overlaps " << other->first;
        }
    }
    // The bed is longer than she is tall, and its things lie on it.
    const Rect girl =
        inSceneUnits(runningGame()->aview->ui->child("bedroom.girl.body").boundsIn(*runningGame()->aview->ui));
    EXPECT_GT(places.at("bed").width, girl.height);
    for (const char* onBed : {"pillow", "blanket", "tablet", "cuddly_toy"}) {
        EXPECT_LT(places.at(onBed).bottom(), places.at("bed").bottom()) << onBed;
        EXPECT_GE(places.at(onBed).x, places.at("bed").x) << onBed;
        EXPECT_LE(places.at(onBed).right(), places.at("bed").right()) << onBed;
    }
}

// Her arms and the wand in her hand are seen in every frame of her glad and her sorry poses: waved high or hanging,
// none of them goes behind her head, her long hair or her body.
TEST_F(BedroomExpTest, HerArmsAndWandAreSeenInEveryFrameOfHerReactions) {
    startGame(launch({.machine = {.edition = "english"}}), "bedroom", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    MovieClip& girl = view->ui->child("bedroom.girl.body");
    constexpr int poseFrames = 61;
    for (const char* pose : {"goodAnswer", "wrongAnswer"}) {
        girl.gotoAndPlay(pose);
        for (int frame = 0; frame < poseFrames; ++frame) {
            const std::vector<PartSeen> parts = partsSeen(girl, {"arm", "hand"});
            ASSERT_EQ(parts.size(), 3U) << pose << " frame " << frame;
            for (const PartSeen& part : parts) {
                EXPECT_GT(part.seen, part.alone / 4)
                    << pose << " frame " << frame << ": the " << part.part->name << " is hidden";
            }
            runFrames(1);
        }
    }
}

}  // namespace
}  // namespace kz
