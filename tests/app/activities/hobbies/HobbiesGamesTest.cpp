#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/hobbies/comp/HobbiesCompController.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class HobbiesCompModelTest : public RuntimeTest {
protected:
    void start(int level) {
        AccountManager::currentThemeSelected = "hobbies";
        AccountManager::currentActivityLevel = level;
        model = make<HobbiesCompModel>();
        model->newPhotoSet.add(this, [this](const std::vector<std::string>& keys) { sets.push_back(keys); });
        model->newItem.add(this, [this](const std::string& key) { targets.push_back(key); });
        model->init();
    }

    Ref<HobbiesCompModel> model;
    std::vector<std::vector<std::string>> sets;
    std::vector<std::string> targets;
};

// Every photo of a set is asked for once; the fourth good answer deals the next set, whose first photo is asked for
// a second later. Four sets show each of the sixteen hobbies once.
TEST_F(HobbiesCompModelTest, FourAnswersEndASetAndFourSetsShowEveryHobbyOnce) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        sets.clear();
        targets.clear();
        start(level);
        model->setNewPhotoSet();
        model->setNewItem();
        std::set<std::string> shown;
        for (int set = 0; set < 4; ++set) {
            ASSERT_EQ(std::ssize(sets), set + 1);
            for (int answer = 1; answer < 4; ++answer) model->setNewItem();
            EXPECT_THAT(targets, UnorderedElementsAreArray(sets.back()));
            shown.insert(sets.back().begin(), sets.back().end());
            targets.clear();
            model->setNewItem();
            EXPECT_EQ(std::ssize(sets), set + 2);
            runFor(990ms);
            EXPECT_THAT(targets, IsEmpty());
            runFor(20ms);
            EXPECT_EQ(targets.size(), 1U);
        }
        EXPECT_EQ(shown.size(), 16U);
    }
}

class HobbiesGamesTest : public AppTest {
protected:
    ActivityView& start(const char* type, int level) {
        startGame(launch({.machine = {.edition = "english"}}), "hobbies", type, level);
        ActivityView& view = *runningGame()->aview;
        view.goodAnswer.add(&counting, [this] { ++good; });
        view.wrongAnswer.add(&counting, [this] { ++wrong; });
        return view;
    }

    void dropOn(MovieClip& photo, MovieClip& place) {
        ASSERT_TRUE(app->grab(Ref<DisplayObject>(photo)));
        app->glideTo(place.stageBounds().center(), 300ms);
        app->release();
        app->wait(600ms);
    }

    Owner counting;
    int good = 0;
    int wrong = 0;
};

// The album's page has turned: its end shows the page and clears the album of the last set.
void expectPageTurned(const ActivityView& view) {
    EXPECT_TRUE(view.ui->child(view.level == 1 ? "album.page1" : "album.page2").visible);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(view.ui->child("album.photoBook" + std::to_string(i)).visible);
}

MovieClip& photoShowing(const ActivityView& view, const std::string& key, bool showing = true) {
    for (int i = 0; i < 4; ++i) {
        MovieClip& photo = view.ui->child("photo" + std::to_string(i));
        if (photo.isShown() && (photo.currentLabel() == key) == showing) return photo;
    }
    throw std::runtime_error("no photo on the table");
}

// From level 2 the photo asked for goes onto any free place, and a filled place takes no other photo of the set.
TEST_F(HobbiesGamesTest, TheNamedPhotoGoesOntoAnyFreePlace) {
    ActivityView& view = start("comp", 2);
    expectPageTurned(view);
    // Before the photos of a set fade in, 0.7 s after it, so that no photo is put into a page that is still turning.
    MovieClip& anim = view.ui->child("album.anim");
    for (const char* label : {"anim_niv1", "anim_niv2"}) {
        bool turned = false;
        anim.on("ANIM_END").addOnce(&counting, [&] { turned = true; });
        anim.gotoAndPlay(label);
        app->wait(650ms);
        EXPECT_TRUE(turned) << label;
    }
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    app->wait(1s);
    MovieClip& place = view.ui->child("album.hover3");

    dropOn(photoShowing(view, view.target(), false), view.ui->child("album.hover0"));
    EXPECT_EQ(wrong, 1);
    const std::string asked = view.target();
    dropOn(photoShowing(view, asked), place);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(view.ui->child("album.photoBook3").currentLabel(), asked);
    EXPECT_TRUE(view.ui->child("album.photoBook3").visible);

    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    app->wait(300ms);
    for (const bool asked : {false, true}) dropOn(photoShowing(view, view.target(), asked), place);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(place.currentFrame(), 1);
}

// A photo taken from the table is lifted as it lay there, at its own tilt, each of the four at another.
TEST_F(HobbiesGamesTest, APhotoTakenKeepsItsTilt) {
    ActivityView& view = start("comp", 2);
    app->wait(1500ms);
    std::set<long> tilts;
    for (int i = 0; i < 4; ++i) {
        MovieClip& photo = view.ui->child("photo" + std::to_string(i));
        ASSERT_TRUE(app->grab(Ref<DisplayObject>(photo)));
        const auto& lifted = dynamic_cast<const MovieClip&>(*view.ui->children().back());
        ASSERT_EQ(lifted.name, photo.name);
        const auto turnOf = [](const DisplayObject& shown) {
            const Point along = shown.localToGlobal({100, 0}) - shown.localToGlobal({0, 0});
            return std::atan2(along.y, along.x) * 180 / std::numbers::pi;
        };
        EXPECT_NEAR(turnOf(lifted.child("tilt")), turnOf(photo), 1e-6) << photo.name;
        tilts.insert(std::lround(turnOf(photo)));
        app->release();
        app->wait(600ms);
    }
    EXPECT_EQ(tilts.size(), 4U);
}

// At level 1 a photo goes onto the place that shows it; elsewhere it is wrong and comes back.
TEST_F(HobbiesGamesTest, AtLevelOneAPhotoGoesWhereItsPictureIs) {
    ActivityView& view = start("comp", 1);
    expectPageTurned(view);
    app->wait(1s);
    MovieClip& place = view.ui->child("album.hover1");
    const std::string wanted = place.child("icon").currentLabel();
    MovieClip& other = photoShowing(view, wanted, false);
    const Point home = other.position();
    dropOn(other, place);
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(other.isShown());
    EXPECT_EQ(other.position(), home);
    MovieClip& right = photoShowing(view, wanted);
    dropOn(right, place);
    EXPECT_EQ(good, 1);
    EXPECT_FALSE(right.isShown());
    EXPECT_EQ(place.child("icon").alpha, 0);
}

// Timothy's mouth is back as soon as he takes the next photo, his head keeping still as he lifts it, and at level 3
// the question comes once the photo is up. The first one goes up during the countdown: the mouth is there as play
// starts, and the question is asked then, not over the countdown.
TEST_F(HobbiesGamesTest, TheMouthComesWithThePhotoAndTheQuestionWhenItIsUp) {
    const ActivityView& view = start("exp", 3);
    EXPECT_TRUE(Driver::find("mouth"));
    std::vector<std::string> heard = app->takeSounds();
    for (const Skill skill : {Skill::perfect, Skill::idle}) {
        EXPECT_TRUE(Driver::find("mouth")) << "no mouth as he lifts the photo";
        EXPECT_TRUE(app->waitUntil(
            [&] {
                std::ranges::copy(app->takeSounds(), std::back_inserter(heard));
                return std::ranges::find(heard, "question") != heard.end();
            },
            2s));
        EXPECT_EQ(view.ui->child("character.photo").currentLabel(), view.target());
        const std::string before = view.target();
        while (view.isPlaying() && view.target() == before) play(*app, skill, 100ms);
        EXPECT_FALSE(Driver::find("mouth"));
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty() && view.target() != before; }, 3s));
        app->takeSounds();
        heard.clear();
    }
}

}  // namespace
}  // namespace kz
