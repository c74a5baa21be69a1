#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/music/comp/MusicCompController.h"
#include "app/assets/ThemeFile.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "drive/Driver.h"
#include "drive/Sounds.h"
#include "players/Players.h"
#include "runtime/io/File.h"
#include "runtime/io/UrlRequest.h"
#include "runtime/library/LibraryFile.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

// A group is seven different instruments, the piano, the drums and the harp before the others; the pool gives every
// instrument before any comes back.
class MusicCompModelTest : public RuntimeTest {};

TEST_F(MusicCompModelTest, GroupsSeatTheFrontInstrumentsFirstAndRunThroughThePool) {
    const std::vector<std::string> vocabulary{
        "accordion", "cello", "double_bass", "drums",    "flute",    "french_horn", "guitar", "harmonica", "harp",
        "maracas",   "piano", "saxophone",   "triangle", "trombone", "trumpet",     "tuba",   "violin"};
    std::vector<std::string> pool = vocabulary;
    std::vector<std::string> firstTwo;
    for (int group = 0; group < 30; ++group) {
        const auto keys = MusicCompModel::drawGroup(pool, vocabulary);
        ASSERT_EQ(keys.size(), 7U);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 7U);
        const auto isFront = [](const std::string& key) { return key == "piano" || key == "drums" || key == "harp"; };
        EXPECT_TRUE(std::ranges::is_partitioned(keys, isFront)) << group;
        if (group < 2) firstTwo.insert(firstTwo.end(), keys.begin(), keys.end());
    }
    EXPECT_EQ(std::set<std::string>(firstTwo.begin(), firstTwo.end()).size(), 14U);
}

class MusicGamesTest : public AppTest {
protected:
    // The sounds of a game's library, decoded.
    static std::map<std::string, Utterance> soundsOf(const std::string& type) {
        const ThemeFile library = ThemeFile::library("music", type);
        const File included =
            File::application(Constants::APP_ID + "/localAssets/includedAssets/HD/music/" + library.name());
        const File file = included.exists() ? included : File(UrlRequest::localFile(library.url()).value());
        std::map<std::string, Utterance> decoded;
        for (const auto& [name, bytes] : LibraryFile::read(file.read(), library.name()).sounds) {
            decoded.emplace(name, decodeSound(*bytes, name));
        }
        return decoded;
    }
};

// The art that play waits for: the parts of all the instruments, started together, stay in step, as the hall's own
// music does with them, since they are of one length; and every instrument has its seat's clip, its music and, in the
// concert, its musician and both of its tunes.
TEST_F(MusicGamesTest, TheInstrumentsPartsAreOfOneLength) {
    startGame(launch({.machine = {.edition = "english"}}), "music", "comp", 1);
    const auto comp = soundsOf("comp");
    const std::size_t length = comp.at("music_comp_ambiance").samples.size();
    EXPECT_GT(length, 44100U * 4);
    const Ref<MovieClip> score = ActivityView::getClip("score");
    for (const auto& key : ActivityContent::themeWords()) {
        EXPECT_EQ(comp.at("music_comp_right_" + key).samples.size(), length) << key;
        const Ref<MovieClip> instrument = ActivityView::getClip(key);
        EXPECT_TRUE(instrument->hasLabel("over") && instrument->hasLabel("play")) << key;
        EXPECT_GT(instrument->child("activeZone").width(), 0) << key;
        EXPECT_TRUE(score->hasLabel(key)) << key;
    }
    const auto exp = soundsOf("exp");
    for (const auto& key : ActivityContent::themeWords()) {
        EXPECT_TRUE(exp.contains("music_exp_right_" + key) && exp.contains("music_exp_wrong_" + key)) << key;
    }
}

// Each instrument that gets its music is heard alone at once and with the others 1.5 s later; those not played yet
// stay silent.
TEST_F(MusicGamesTest, AnInstrumentPlaysAloneThenJoinsTheOthers) {
    startGame(launch({.machine = {.edition = "english"}}), "music", "comp", 1);
    const auto volumeOf = [](const std::string& key) {
        const auto channel = soundLibrary().channel("right_" + key);
        return channel ? channel->volume() : -1.0;
    };
    const auto words = ActivityContent::themeWords();
    for (const auto& key : words) EXPECT_EQ(volumeOf(key), 0) << key;
    std::string played;
    const Seconds until = now() + 10s;
    while (played.empty() && now() < until) {
        play(*app, Skill::perfect, 100ms);
        for (const auto& key : words) {
            if (volumeOf(key) > 0.99) played = key;
        }
    }
    ASSERT_FALSE(played.empty());
    app->wait(1600ms);
    EXPECT_NEAR(volumeOf(played), 0.3, 0.01);
    const auto heard = std::ranges::count_if(words, [&](const auto& key) { return volumeOf(key) > 0; });
    EXPECT_EQ(heard, AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers());
}

// A sheet put on an instrument that is not its own has the cross on that instrument, so that the child sees which one
// took it, and not in the air beside it nor on the sheet, which is back in its place.
TEST_F(MusicGamesTest, TheCrossOfAWrongSheetIsOnTheInstrument) {
    startGame(launch({.machine = {.edition = "english"}}), "music", "comp", 2);
    auto& view = dynamic_cast<MusicCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.isPlaying() && !view.things.empty(); }, 5s));
    const Ref<DisplayObject> sheet = view.things.front();
    const auto other =
        std::ranges::find_if(view.zones, [&](const auto& zone) { return zone->parent()->name != sheet->name; });
    ASSERT_NE(other, view.zones.end());
    const Sprite& instrument = *(*other)->parent();
    const Rect picture = instrument.get<DisplayObject>("picture").stageBounds();
    const Rect home = sheet->stageBounds();
    app->drag(*Driver::touchPoint(sheet), (*other)->stageBounds().center(), 300ms);
    app->wait(100ms);
    const DisplayObject* cross = shownCross(view);
    ASSERT_TRUE(cross);
    const Rect middle = markMiddle(cross->stageBounds());
    EXPECT_TRUE(middle.intersects(picture)) << instrument.name;
    EXPECT_FALSE(middle.intersects(home));
}

}  // namespace
}  // namespace kz
