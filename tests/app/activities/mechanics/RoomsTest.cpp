#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/house/comp/HouseCompController.h"
#include "app/activities/schoolSubjects/comp/SchoolSubjectsCompController.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

class RoomsTest : public AppTest {
protected:
    RoomsView& start(const std::string& theme, int level) {
        startGame(launch({.machine = {.edition = "english"}}), theme, "comp", level);
        auto& view = dynamic_cast<RoomsView&>(*runningGame()->aview);
        view.goodAnswer.add(&counting, [this] { ++good; });
        view.wrongAnswer.add(&counting, [this] { ++wrong; });
        return view;
    }

    static Ref<MovieClip> markedRoom(const RoomsView& view) {
        for (const auto& room : view.rooms()) {
            const DisplayObject& marker = view.marker(*room);
            if (marker.visible && marker.alpha > 0 && !marker.localBounds().isEmpty()) return room;
        }
        return nullptr;
    }

    // Carries the character over a room and holds it there.
    void carryOver(const RoomsView& view, const MovieClip& room) {
        ASSERT_TRUE(app->grab(view.character));
        app->glideTo(room.stageBounds().center(), 200ms);
    }

    void dropOn(const RoomsView& view, const MovieClip& room) {
        carryOver(view, room);
        app->release();
        app->wait(100ms);
    }

    void dropWhileTheMarkerFades(const RoomsView& view) {
        ASSERT_TRUE(app->waitUntil([&] { return markedRoom(view) && view.marker(*markedRoom(view)).alpha == 1; }));
        const Ref<MovieClip> room = markedRoom(view);
        carryOver(view, *room);
        ASSERT_TRUE(app->waitUntil([&] { return view.marker(*room).alpha < 0.9; }));
        app->release();
        app->wait(100ms);
    }

    Owner counting;
    int good = 0;
    int wrong = 0;
};

// The house's rooms come from the floors that the scene gives them, six different ones in each house, and a room
// named is one of the house on show.
TEST_F(RoomsTest, HousesHoldSixDifferentRoomsOfTheirFloors) {
    RoomsView& view = start("house", 2);
    const std::vector<std::string> upstairs = RoomsView::wordsOf(*view.rooms().front());
    const std::vector<std::string> downstairs = RoomsView::wordsOf(*view.rooms().back());
    for (int house = 0; house < 4; ++house) {
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
        std::set<std::string> shown;
        for (std::size_t k = 0; k < view.rooms().size(); ++k) {
            const std::string word = view.rooms()[k]->currentLabel();
            const auto& floor = k < 3 ? upstairs : downstairs;
            EXPECT_NE(std::ranges::find(floor, word), floor.end()) << word << " on the wrong floor";
            EXPECT_NE(word, "kitchen");
            shown.insert(word);
        }
        EXPECT_EQ(shown.size(), 6U);
        EXPECT_EQ(shown.count(view.target()), 1U);
        const int before = good;
        for (int found = 0; found < 6 && view.isPlaying(); ++found) {
            ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty() && view.character->handCursor; }));
            const std::string asked = view.target();
            const auto room =
                std::ranges::find_if(view.rooms(), [&](const auto& r) { return r->currentLabel() == asked; });
            dropOn(view, **room);
        }
        ASSERT_TRUE(app->waitUntil([&] { return good - before == 6; }));
    }
}

// After a drop the character rests: pressed again at once it cannot be carried, so that a room cannot count twice. In
// the house he has gone into the room, where its own figure takes the key, and he comes back at his home place.
TEST_F(RoomsTest, TheCharacterTakesNoPressesWhileItRests) {
    RoomsView& view = start("house", 3);
    const Point home = view.character->position();
    const auto asked =
        std::ranges::find_if(view.rooms(), [&](const auto& r) { return r->currentLabel() == view.target(); });
    dropOn(view, **asked);
    EXPECT_EQ(view.character->alpha, 0);
    EXPECT_EQ(view.character->position(), home);
    EXPECT_EQ((*asked)->child("character").currentLabel(), "takeKey");
    EXPECT_FALSE(app->grab(view.character) && view.character->isDragged());
    app->release();
    app->wait(2s);
    EXPECT_EQ(view.character->alpha, 1);
    EXPECT_TRUE(view.character->handCursor);
    EXPECT_TRUE(app->grab(view.character));
    app->release();
    EXPECT_EQ(wrong, 0);
}

// Level 1: the room of the marker is the answer only while the marker shows. In the house a drop while the key fades
// still takes it; at school the teacher's fade no longer counts, and a drop during the wait before she comes is wrong.
TEST_F(RoomsTest, TheKeysRoomCountsUntilTheKeyHasFaded) {
    RoomsView& view = start("house", 1);
    dropWhileTheMarkerFades(view);
    EXPECT_EQ(wrong, 0);
    app->wait(600ms);
    EXPECT_EQ(good, 1);
}

static long shownKeys(const RoomsView& view) {
    return std::ranges::count_if(view.rooms(), [&](const auto& room) {
        const DisplayObject& key = view.marker(*room);
        return key.isShown() && key.alpha > 0 && !key.localBounds().isEmpty();
    });
}

// Level 1: the key is there as play starts, and a wrong room shows the boy, sorry, standing within that room, but no
// key of its own, so that the one key to find stays alone in the house. From level 2 no room shows a key at all.
TEST_F(RoomsTest, OnlyTheRoomToFindShowsAKey) {
    RoomsView& view = start("house", 1);
    ASSERT_TRUE(markedRoom(view));
    EXPECT_EQ(view.marker(*markedRoom(view)).alpha, 1);
    const Ref<MovieClip> keyRoom = markedRoom(view);
    const auto other = std::ranges::find_if(view.rooms(), [&](const auto& room) { return room != keyRoom; });
    dropOn(view, **other);
    EXPECT_EQ(wrong, 1);
    const auto& entered = (*other)->child("character");
    EXPECT_TRUE(entered.isShown() && entered.alpha > 0);
    EXPECT_EQ(entered.currentLabel(), "wrong1");
    const Rect boy = entered.stageBounds(), room = (*other)->stageBounds();
    EXPECT_TRUE(room.contains(boy.center()));
    // On the floor: his feet in the room's lower part.
    EXPECT_GT(boy.y + boy.height, room.y + room.height * 0.7);
    EXPECT_LE(shownKeys(view), 1);
}

TEST_F(RoomsTest, NoRoomShowsAKeyOnceTheRoomIsNamed) {
    RoomsView& named = start("house", 3);
    ASSERT_TRUE(app->waitUntil([&] { return named.isPlaying(); }));
    app->wait(2s);
    EXPECT_EQ(shownKeys(named), 0);
}

TEST_F(RoomsTest, TheTeachersRoomCountsOnlyWhileSheIsThere) {
    RoomsView& view = start("schoolSubjects", 1);
    dropWhileTheMarkerFades(view);
    EXPECT_EQ(wrong, 1);
    // A new target, and a drop on its room before its teacher has come.
    ASSERT_TRUE(app->waitUntil([&] { return !markedRoom(view) && view.character->handCursor; }));
    const auto target =
        std::ranges::find_if(view.rooms(), [&](const auto& r) { return r->currentLabel() == view.target(); });
    carryOver(view, **target);
    const bool early = !markedRoom(view);
    app->release();
    app->wait(600ms);
    if (early) {
        EXPECT_EQ(wrong, 2);
    }
    EXPECT_EQ(good, 0);
}

// At school the yard is always the last room, and the pupil stays in a room found until the next set.
TEST_F(RoomsTest, TheYardIsTheLastRoomAndThePupilStaysWhereFound) {
    RoomsView& view = start("schoolSubjects", 2);
    const Point home = view.character->position();
    for (int set = 0; set < 6; ++set) {
        for (std::size_t k = 0; k + 1 < view.rooms().size(); ++k) EXPECT_NE(view.rooms()[k]->currentLabel(), "recess");
        for (int found = 0; found < 5; ++found) {
            ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty() && view.character->handCursor; }));
            const auto room =
                std::ranges::find_if(view.rooms(), [&](const auto& r) { return r->currentLabel() == view.target(); });
            dropOn(view, **room);
            if (found < 4) {
                // The pupil is seen in the room, not gone from it.
                EXPECT_EQ(view.character->alpha, 1);
                EXPECT_NE(view.character->x, home.x);
                EXPECT_TRUE((*room)->stageBounds().contains(view.character->stageBounds().center()));
            }
        }
        ASSERT_TRUE(app->waitUntil([&] { return view.character->x == home.x && view.character->y == home.y; }));
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kz
