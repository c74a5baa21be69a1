#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/house/comp/HouseCompController.h"
#include "app/activities/mechanics/Rooms.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

class HouseCompTest : public AppTest {};

// The boy does not look as if he could be carried: a hand shows it at the start, and again while the child leaves him
// standing, but not while the child is dragging him about.
TEST_F(HouseCompTest, AHandShowsTheBoyIsCarriedAtTheStartAndAgainWhileHeIsLeftStanding) {
    startGame(launch({.machine = {.edition = "english"}}), "house", "comp", 2);
    const auto view = runningGame()->aview.as<RoomsView>();
    ASSERT_TRUE(view);
    app->wait(300ms);
    const auto* hand = Driver::find("dragHint");
    ASSERT_TRUE(hand) << "at the start of play";
    EXPECT_TRUE(view->character->stageBounds().intersects(hand->stageBounds())) << "the hand presses on the boy";
    app->wait(6s);
    ASSERT_FALSE(Driver::find("dragHint")) << "the first hand has gone by itself";
    ASSERT_TRUE(app->waitUntil([] { return Driver::find("dragHint") != nullptr; }, 5s)) << "none while he is left";
    play(*app, Skill::perfect, 10ms, true);
    EXPECT_FALSE(Driver::find("dragHint")) << "once the child carries him";
    app->wait(5s);
    EXPECT_FALSE(Driver::find("dragHint")) << "soon after the child has carried him";
}

// At level 1 the first key hangs, whole and large enough to be seen at once, in one room as the countdown ends, and
// stays there for a while as the child begins.
TEST_F(HouseCompTest, AtLevelOneTheFirstKeyIsThereWholeAsTheCountdownEnds) {
    startGame(launch({.machine = {.edition = "english", .size = Size{1334, 750}}}), "house", "comp", 1);
    const auto view = runningGame()->aview.as<RoomsView>();
    ASSERT_TRUE(view);
    const auto keysShown = [&] {
        std::vector<const DisplayObject*> shown;
        for (const auto& room : view->rooms()) {
            const DisplayObject& key = view->marker(*room);
            if (key.isShown() && key.alpha > 0.05) shown.push_back(&key);
        }
        return shown;
    };
    const auto first = keysShown();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_GT(first.front()->alpha, 0.95);
    // Its glow breathes: the largest it grows while it hangs there.
    double wide = 0, tall = 0;
    for (int frame = 0; frame < 36; ++frame) {
        ASSERT_EQ(keysShown(), first) << frame;
        EXPECT_GT(first.front()->alpha, 0.95) << frame;
        wide = std::max(wide, first.front()->stageBounds().width);
        tall = std::max(tall, first.front()->stageBounds().height);
        app->wait(40ms);
    }
    EXPECT_GE(wide, 45);
    EXPECT_GE(tall, 100);
}

// The hand that shows the boy being carried takes him towards the house but never over a room, whichever level: over
// one, it would show the child where to take him. Watched through the first hand and the reminder after it.
class HouseHandTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(HouseHandTest, TheHandEndsOverNoRoom) {
    startGame(launch({.machine = {.edition = "english"}}), "house", "comp", GetParam());
    const auto view = runningGame()->aview.as<RoomsView>();
    ASSERT_TRUE(view);
    int framesWithHand = 0;
    double farthest = 0;
    std::set<std::string> roomsUnderHand;
    Owner watching;
    Runtime::current().enterFrame.add(&watching, [&] {
        const DisplayObject* hand = Driver::find("dragHint");
        if (!hand || hand->alpha < 0.05) return;
        ++framesWithHand;
        const Point tip = hand->localToGlobal({0, 0});
        farthest = std::max(farthest, (tip - view->character->stageBounds().center()).length());
        for (const auto& room : view->rooms()) {
            if (room->hitTestPoint(tip)) roomsUnderHand.insert(room->currentLabel());
        }
    });
    app->wait(16s);
    EXPECT_GT(framesWithHand, 20);
    EXPECT_GT(farthest, 60) << "the hand moves him";
    EXPECT_EQ(roomsUnderHand, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, HouseHandTest, testing::Values(1, 2, 3));

// What shows in the rooms while a game is played: the boy in each room he is taken to, the keys about him and the star
// of each good answer.
struct Seen {
    std::set<std::string> rooms;
    double smallest = 1e9, largest = 0;
    int facesSeen = 0;
    std::vector<std::string> keysOnFaces;
    std::vector<std::string> starsOverRooms;
    std::set<std::string> keysAfterLevelOne;
};

// The boy in a room is a child beside its furniture, well under the room's height; neither a key nor its glow comes
// over his face, and from level 2 no key shows at all; the star of a good answer shows on the roof, crossing no floor
// or ceiling. At each shape of screen, with the key to find at level 1 and the named room at level 3, in right rooms
// and wrong ones.
class HouseRoomsTest : public AppTest, public testing::WithParamInterface<std::tuple<Size, int>> {};

TEST_P(HouseRoomsTest, TheBoyInARoomIsChildSizedAndClearOfKeysAndStars) {
    const auto [size, level] = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = size}}), "house", "comp", level);
    const auto view = runningGame()->aview.as<RoomsView>();
    ASSERT_TRUE(view);
    Seen seen;
    Owner watching;
    Runtime::current().enterFrame.add(&watching, [&] {
        for (const auto& room : view->rooms()) {
            MovieClip& boy = room->child("character");
            if (!boy.isShown() || boy.currentLabel() == "rest") continue;
            seen.rooms.insert(room->currentLabel());
            const double tall = boy.stageBounds().height / room->child("over").stageBounds().height;
            seen.smallest = std::min(seen.smallest, tall);
            seen.largest = std::max(seen.largest, tall);
            std::vector<DisplayObject*> faces;
            Misc::collectShown(boy, {"head", "face"}, faces);
            seen.facesSeen += static_cast<int>(faces.size());
            for (const auto& keyRoom : view->rooms()) {
                const DisplayObject& key = view->marker(*keyRoom);
                if (!key.isShown() || key.alpha < 0.05) continue;
                if (level > 1) seen.keysAfterLevelOne.insert(keyRoom->currentLabel());
                for (const DisplayObject* face : faces) {
                    if (key.stageBounds().intersects(face->stageBounds()))
                        seen.keysOnFaces.push_back(keyRoom->currentLabel() + " on " + room->currentLabel());
                }
            }
        }
        for (const auto& mark : view->activityInterface->get<Sprite>("marks").children()) {
            if (mark->name != "GoodAnswerUI" || mark->alpha < 0.3) continue;
            const Rect star = markMiddle(mark->stageBounds());
            for (const auto& room : view->rooms()) {
                if (star.intersects(room->child("over").stageBounds()))
                    seen.starsOverRooms.push_back(room->currentLabel());
            }
        }
    });
    EXPECT_GT(play(*app, Skill::perfect, 25s).good, 4);
    play(*app, Skill::wrong, 15s);
    EXPECT_GE(seen.rooms.size(), 6U);
    EXPECT_GT(seen.facesSeen, 0);
    // About four fifths of a door's height, jumping with his arms up included.
    EXPECT_GT(seen.smallest, 0.3);
    EXPECT_LT(seen.largest, 0.6);
    EXPECT_EQ(seen.keysAfterLevelOne, std::set<std::string>{});
    EXPECT_EQ(seen.keysOnFaces, std::vector<std::string>{});
    EXPECT_EQ(seen.starsOverRooms, std::vector<std::string>{});
}

std::string screenAndLevel(const testing::TestParamInfo<std::tuple<Size, int>>& info) {
    const Size size = std::get<0>(info.param);
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "_level" +
           std::to_string(std::get<1>(info.param));
}

// The boy glad or sorry in a room stands wholly inside its opening in the house's front, a little off its posts, floor
// and ceiling, in every room that may show there and through the whole of either face, at each shape of screen.
class HouseBoyInsideTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(HouseBoyInsideTest, TheBoyInARoomIsNeverCutByItsWalls) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "house", "comp", 3);
    const auto view = runningGame()->aview.as<HouseCompView>();
    ASSERT_TRUE(view);
    // The opening is 204 of the scene's units wide and high; the room's lit frame, 236 of its own at 0.92 of the scene.
    constexpr double openingInFrame = 204.0 / (236 * 0.92);
    std::set<std::string> cut;
    int checked = 0;
    for (const auto& room : view->rooms()) {
        for (const std::string& word : RoomsView::wordsOf(*room)) {
            room->gotoAndStop(word);
            const Rect frame = room->child("over").stageBounds();
            const double margin = 0.02 * frame.width;
            const Rect inside{frame.center().x - frame.width * openingInFrame / 2 + margin,
                              frame.center().y - frame.height * openingInFrame / 2 + margin,
                              frame.width * openingInFrame - 2 * margin, frame.height * openingInFrame - 2 * margin};
            MovieClip& boy = room->child("character");
            for (const char* face : {"takeKey", "wrong1"}) {
                view->standIn(*room, face);
                for (int frameNo = 0; frameNo < 30; ++frameNo) {
                    const Rect shown = boy.stageBounds();
                    ++checked;
                    if (shown.x < inside.x || shown.y < inside.y || shown.x + shown.width > inside.x + inside.width ||
                        shown.y + shown.height > inside.y + inside.height) {
                        cut.insert(word + " " + face + " " + std::to_string(int(shown.x - inside.x)) + "," +
                                   std::to_string(int(inside.x + inside.width - shown.x - shown.width)) + "," +
                                   std::to_string(int(shown.y - inside.y)) + "," +
                                   std::to_string(int(inside.y + inside.height - shown.y - shown.height)));
                        break;
                    }
                    app->wait(40ms);
                }
            }
            boy.gotoAndStop("rest");
        }
    }
    EXPECT_GT(checked, 2000);
    EXPECT_EQ(cut, std::set<std::string>{});
}

// At level 1 the key of the room found shines on its hook while the boy is glad there: in every room that may show
// there, neither the key nor its glow, through the whole of its breathing and of his jumping, comes over his face.
TEST_F(HouseCompTest, InEveryRoomTheKeyShinesClearOfTheGladBoysFace) {
    startGame(launch({.machine = {.edition = "english", .size = Size{1334, 750}}}), "house", "comp", 1);
    const auto view = runningGame()->aview.as<HouseCompView>();
    ASSERT_TRUE(view);
    const std::vector<std::string> up = RoomsView::wordsOf(*view->rooms().front());
    const std::vector<std::string> down = RoomsView::wordsOf(*view->rooms().back());
    ASSERT_GE(up.size(), 3U);
    ASSERT_GE(down.size(), 3U);
    std::set<std::string> onFace;
    std::set<std::string> checked;
    // Each word comes to one room of its floor in turn, as a house of three.
    for (std::size_t turn = 0; turn < std::max(up.size(), down.size()); ++turn) {
        const auto three = [&](const std::vector<std::string>& words) {
            std::vector<std::string> chosen;
            for (std::size_t k = 0; k < 3; ++k) chosen.push_back(words.at((turn + k) % words.size()));
            return chosen;
        };
        view->updateHouse(three(up), three(down));
        for (const auto& room : view->rooms()) {
            DisplayObject& key = view->marker(*room);
            key.visible = true;
            key.setOpacity(1);
            view->standIn(*room, "takeKey");
            checked.insert(room->currentLabel());
            for (int frame = 0; frame < 40; ++frame) {
                std::vector<DisplayObject*> faces;
                Misc::collectShown(room->child("character"), {"head", "face"}, faces);
                for (const DisplayObject* face : faces) {
                    if (key.stageBounds().intersects(face->stageBounds())) onFace.insert(room->currentLabel());
                }
                app->wait(40ms);
            }
            room->child("character").gotoAndStop("rest");
        }
    }
    EXPECT_EQ(checked.size(), up.size() + down.size());
    EXPECT_EQ(onFace, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseBoyInsideTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, HouseRoomsTest,
                         testing::Combine(testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                                          testing::Values(1, 3)),
                         screenAndLevel);

}  // namespace
}  // namespace kz
