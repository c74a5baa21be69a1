/*
 * Plays the pet's screen from the outside, with taps, drags, speech and waits on a simulated
 * device, and compares what is shown with the pet's own values. The fixture's app pointer holds
 * the running app; visit, enter and give bring it into a state, watch reports the animations that
 * have played, and pet() reads and sets the model behind the screen. Checks of what survives a
 * restart run the earlier life in another process over the same data folder. Two parameterised
 * suites repeat their checks over editions and systems and over screen shapes.
 */
#include <cmath>

#include <fstream>
#include <regex>
#include <set>

#include "app/assets/SWFAssetsManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/model/SRResultErrorMatrix.h"
#include "app/model/kivospace/StoreConstants.h"
#include "app/sprites/Button.h"
#include "app/utils/Misc.h"
#include "app/view/kivospace/KivoArt.h"
#include "players/Players.h"
#include "runtime/core/Random.h"
#include "support/Folders.h"
#include "support/PetTest.h"

namespace kz {
namespace {

TEST_F(PetTest, AChildRaisesAKivoAndFindsItSadAfterThreeDays) {
    const TestFolder home;
    const auto& folder = home.path();
    // Runs whole in the child process of the ASSERT_EXIT below, so what reaches the second half of
    // the test goes through the files in folder. Failed expectations in a child do not reach the
    // parent's result, which is why the exit code is made from HasFailure.
    const auto firstDay = [&] {
        startGame(launch({.machine = {.dataHome = folder}}), "colors", "comp", 2);
        const int chilis = 50 + play(*app, Skill::perfect).chilis;
        openPlace(*app, "pet");
        // Four taps crack the shell and a fifth, after the loop, hatches it. The early second tap
        // of each round must not count: if it did, the label would already have passed crack1 at
        // the end of the first round. Until the hatching, xp holds -1.
        for (int cracks = 1; cracks <= 4; ++cracks) {
            app->tap("eggClip");
            // Too soon, while the shell is still cracking.
            app->tap(middleOf("eggClip"));
            app->wait(500ms);
            EXPECT_EQ(shown("eggSteps").currentLabel(), "crack" + std::to_string(cracks));
        }
        EXPECT_EQ(pet().xp, -1);
        app->tap("eggClip");
        app->waitUntil([] { return isShown("soundTool"); });
        EXPECT_EQ(watch(), Animations{"salutation"});
        EXPECT_GT(chilis, 50);
        EXPECT_EQ(textOf("moneyCounter.textField"), std::to_string(chilis));

        toggleShop();
        give("soup");
        EXPECT_EQ(watch().at(0), "eat");
        give("soup");
        EXPECT_EQ(watch(), Animations{"enoughFood"});
        give("water");
        EXPECT_EQ(watch().at(0), "drink");
        give("potionRobotFilter");
        EXPECT_EQ(watch(), (Animations{"drink", "takePotion"}));
        EXPECT_NEAR(shown("hungerGauge.maskClip").scaleY, 0.98, 1e-6);
        EXPECT_EQ(pet().chiliCounter, chilis - 30);
        app->tap("btnQuit");
        EXPECT_EQ(app->errorTexts(), "");
        // As if the battery had run out.
        std::_Exit(HasFailure() ? 1 : 0);
    };
    ASSERT_EXIT(firstDay(), testing::ExitedWithCode(0), "");

    // 73 hours are three days and one hour. The folder is the same, so the pet found here is the
    // one the child process left.
    openPlace(launch({.machine = {.startTime = HeadlessOptions().startTime + 73h, .dataHome = folder}}), "pet");
    app->wait(9s);
    EXPECT_EQ(pet().xp, 30);
    EXPECT_EQ(animation(), "sleep");
    EXPECT_FALSE(isShown("potionGauge"));
    app->tap("kivo");
    EXPECT_EQ(watch(), (Animations{"jump", "salutation"}));
    EXPECT_EQ(shown("anim.mouth").currentLabel(), "sad");
    EXPECT_EQ(shown("socialGauge.color").currentLabel(), "red");
    answer(true);
    watch();
    EXPECT_EQ(shown("anim.mouth").currentLabel(), "normal");

    EXPECT_EQ(app->errorTexts(), "");
    // The app belongs to the fixture and would otherwise outlive home, the local folder that holds
    // its data.
    app.reset();
}

TEST_F(PetTest, AnEggLeftAloneHatchesOnTheNextVisit) {
    openPlace(launch(), "pet");
    app->tap("btnQuit");
    enter();
    EXPECT_EQ(pet().xp, 0);
    EXPECT_EQ(pet().evolutionTime.size(), 1U);
}

TEST_F(PetTest, GrowsThroughEveryStageEvenWhenInterrupted) {
    visit(150, 500);
    toggleShop();
    give("soup");
    // This tap comes before the meal has been watched to its end and must not close the shop, as
    // the check on storeTab shows. The outfit is still babyEgg here, because it changes with the
    // growth and not with the food.
    app->tap("btnStore");
    EXPECT_EQ(outfit(), "babyEgg");
    EXPECT_EQ(watch(), (Animations{"eat", "growth"}));
    EXPECT_EQ(outfit(), "baby");
    EXPECT_TRUE(Driver::touchPoint(shown("storeTab"))) << "the shop stays open for a growth";

    // From 995 xp this one potion is enough for the next growth, which waits until drink and
    // takePotion are through. The gauge is then within 0.01 of full, so the growth has used up
    // next to none of the potion's time.
    pet().xp = 995;
    give("potionLowPitch");
    EXPECT_EQ(watch(), (Animations{"drink", "takePotion", "growth"}));
    EXPECT_NEAR(shown("potionGauge.maskClip").scaleY, 1, 0.01);

    pet().xp = 1995;
    give("eggs");
    // Sound signals sent by hand break into the meal. The growth waiting behind it must still
    // play, and watch finds no eat before it.
    MicrophoneManager::soundDetected.dispatch();
    MicrophoneManager::endOfSoundDetected.dispatch();
    EXPECT_EQ(watch(), Animations{"growth"});
    EXPECT_EQ(outfit(), "adult");
    EXPECT_EQ(shown("kivo").scaleX, 1);
    EXPECT_EQ(pet().evolutionTime.size(), 4U);
}

// The app may end at any moment of a growth: once it has been shown, while it waits behind a meal, or halfway through.
TEST_F(PetTest, KeepsEachGrowthThroughARestart) {
    const TestFolder home;
    const auto& folder = home.path();
    const DriveOptions onThisDevice{.machine = {.dataHome = folder}};
    struct Growth {
        int xp;
        const char* food;
        const char* endsDuring;
    };
    constexpr Growth growths[] = {{150, "soup", "idle"}, {995, "yogurt", "eat"}, {1995, "potionLowPitch", "growth"}};
    // Each run finds what the one before it left, and grows the pet once more.
    const auto findsStage = [&](std::size_t stage) {
        openPlace(launch(onThisDevice), "sections");
        // The stage is read before the pet's screen is entered, so it shows what the earlier run
        // kept and not something made up for on entering. A size of stage + 1 also shows that no
        // growth was recorded twice.
        EXPECT_EQ(pet().getStageIndex(), stage);
        EXPECT_EQ(pet().evolutionTime.size(), stage + 1);
        enter();
        EXPECT_EQ(outfit(), MyKivoConstants::STAGES.at(stage));
        EXPECT_EQ(shown("kivo").scaleX, MyKivoConstants::SCALES_BY_STAGE.at(stage));
    };
    for (std::size_t stage = 0; stage < std::size(growths); ++stage) {
        const Growth& growth = growths[stage];
        SCOPED_TRACE("growing to stage " + std::to_string(stage + 1));
        ASSERT_NO_FATAL_FAILURE(inEarlierProcess([&] {
            if (stage == 0) {
                openPlace(launch(onThisDevice), "sections");
            } else {
                findsStage(stage);
                app->tap("btnQuit");
            }
            pet().xp = growth.xp;
            pet().chiliCounter = 100;
            pet().updateLastVisit();
            enter();
            toggleShop();
            give(growth.food);
            // Both halves are needed. Idle also holds before the meal, so the raised stage tells
            // the two apart. The stage is raised before the growth is seen: in the second row
            // getStageIndex() gives 2 while the animation is still eat.
            EXPECT_TRUE(
                app->waitUntil([&] { return animation() == growth.endsDuring && pet().getStageIndex() > stage; }, 20s));
            if (animation() == "growth") app->wait(500ms);
            EXPECT_EQ(app->errorTexts(), "");
        }));
    }
    findsStage(3);
    EXPECT_EQ(pet().chiliCounter, 100 - StoreConstants::PRICE_BY_ITEM.at("potionLowPitch"));
    app.reset();
}

TEST_F(PetTest, SellsOnlyWhatTheChilisCover) {
    visit(0, 54);
    toggleShop();
    EXPECT_FALSE(isShown("cheese.lock"));
    // The milk takes 20 of the 54 chilis and leaves 34, too few for the cheese, whose lock
    // appears. The apple is dropped away from the pet and stays unsold, so the counter still reads
    // 34. Later the potion takes 10 and the second milk 20, which leaves 4, and the water takes
    // nothing.
    give("milk");
    EXPECT_TRUE(isShown("cheese.lock"));
    give("cheese");
    app->drag(reach("apple"), {1200, 200});
    EXPECT_EQ(pet().chiliCounter, 34);
    EXPECT_TRUE(isShown("apple.itemToGive"));
    // A potion in between makes the same drink welcome again.
    give("potionHighPitch");
    give("milk");
    give("water");
    EXPECT_EQ(pet().chiliCounter, 4);
    EXPECT_EQ(pet().hunger, 100);
}

TEST_F(PetTest, APotionChangesTheEchoForThirtySeconds) {
    visit(0, 50);
    const Seconds ownVoice = echoOfASong();
    toggleShop();
    give("potionLowPitch");
    // Waving another bottle cuts the potion's effect short.
    ASSERT_TRUE(waitFor("takePotion"));
    app->drag(reach("potionHighPitch"), {1200, 200});
    EXPECT_EQ(animation(), "idle");
    ASSERT_TRUE(app->waitUntil([] { return isShown("potionGauge"); }, 6s));
    const Seconds start = now();
    EXPECT_NEAR(echoOfASong() / ownVoice, 1.4 / 0.75, 0.1);

    // The potion's time must run on while the screen is left. The clock was read when the gauge
    // appeared, and the gauge has to vanish about 30 seconds later, with the quitting and entering
    // in between.
    app->tap("btnQuit");
    enter();
    EXPECT_TRUE(app->waitUntil([] { return !isShown("potionGauge"); }, 30s));
    EXPECT_NEAR((now() - start).count(), 30, 1.1);
    EXPECT_NEAR(echoOfASong() / ownVoice, 1, 0.1);
    EXPECT_EQ(pet().social, 83);
    EXPECT_EQ(AccountManager::currentAccountSelected->myKivoSessionSummaries.back().kivoRepetition, 3);
}

TEST_F(PetTest, APotionThatRunsOutDoesNotEndTheNextOne) {
    visit(0, 50);
    toggleShop();
    give("potionLowPitch");
    watch();
    // After 29 seconds the first potion has about a second left. The 10 seconds after the second
    // one carry the clock past the end of the first, which must leave potionRobotFilter in place.
    app->wait(29s);
    give("potionRobotFilter");
    app->wait(10s);
    EXPECT_EQ(pet().getLastPotion(), "potionRobotFilter");
}

TEST_F(PetTest, LaughsLouderTheLongerItIsTickled) {
    visit(0, 0);
    const Point belly = middleOf("foodCollider");
    // Calls touch once a frame, for at most 600 frames, and notes each animation that differs from
    // the last one noted, passing over idle. The leading idle gives back() something to read from
    // the start and is cut off again on return.
    const auto tickle = [&](const std::function<void(int)>& touch) {
        Animations seen{"idle"};
        for (int frame = 0; frame < 600 && seen.back() != "love"; ++frame) {
            touch(frame);
            app->wait(0s);
            if (seen.back() != animation() && animation() != "idle") seen.push_back(animation());
        }
        return Animations(seen.begin() + 1, seen.end());
    };
    const auto tapping = [&](int frame) {
        if (frame % 6 == 0) app->window().tap(belly);
    };
    EXPECT_EQ(tickle(tapping), (Animations{"jump", "smallLaugh", "laugh", "loudLaugh", "love"}));
    watch();
    app->window().press(belly);
    EXPECT_EQ(tickle([&](int frame) {
                  app->window().move(belly + Point{40 * std::sin(frame), 0});
              }),
              (Animations{"smallLaugh", "laugh", "loudLaugh", "love"}));
}

TEST_F(PetTest, ReturnsToTheScreenItWasOpenedFrom) {
    visit(0, 0);
    for (const char* place : {"themes", "activities"}) {
        openPlace(*app, place, "colors");
        const std::string origin = Driver::screen();
        app->tap("avatar");
        app->waitForScreen("MyKivoSpaceView");
        app->wait(2s);
        app->back();
        EXPECT_EQ(Driver::screen(), origin);
    }

    openPlace(*app, "sections");
    app->machine().device().recording = Authorisation::denied;
    app->tap("btnMyKivoSection");
    app->wait(1s);
    EXPECT_FALSE(isShown("hud"));
    EXPECT_TRUE(isShown("btnMyKivoSection"));
}

TEST_F(PetTest, LeavesASpeakingGamesScoreScreenAsItFoundIt) {
    visit(0, 0);
    startGame(*app, "toys", "exp", 3);
    play(*app, Skill::wrong);
    const auto gamesLog = SRResultErrorMatrix::exchangeWrongRecognitionMatrix({});
    // The call swaps the log for its argument and hands back the old one, so a plain read empties
    // it and the log has to be put back. The later read inside the pet's screen is not put back,
    // so the final comparison holds only if leaving that screen restores the game's log.
    SRResultErrorMatrix::exchangeWrongRecognitionMatrix(gamesLog);
    ASSERT_FALSE(gamesLog.empty());

    app->tap("btnRewards");
    app->wait(3s);
    answer(false);
    EXPECT_EQ(SRResultErrorMatrix::exchangeWrongRecognitionMatrix({}).size(), 1U);
    app->back();
    EXPECT_EQ(Driver::screen(), "ScoresView");
    EXPECT_EQ(SRResultErrorMatrix::exchangeWrongRecognitionMatrix({}), gamesLog);
    EXPECT_EQ(SWFAssetsManager::currentKivobookSWF(), "toys-kivobook");

    app->tap("btnReplay");
    EXPECT_GT(play(*app, Skill::perfect, 25s).good, 0);
}

TEST_F(PetTest, EveryAnimationHasItsPartsAndReportsOnItsFrames) {
    // For each animation, the signals heard while it plays through once, each followed by its
    // frame number and a space. Drink thus sends liquidAppeared on frame 15, strawAppeared on 52
    // and complete on 120. An empty string means that none of the signals listened for below is
    // sent.
    const std::map<std::string, std::string> reports{
        {"idle", "complete 280 "},
        {"salutation", "complete 56 "},
        {"sleep", "complete 240 "},
        {"jump", "complete 37 "},
        {"smallLaugh", "complete 49 "},
        {"laugh", "complete 70 "},
        {"loudLaugh", "complete 92 "},
        {"love", "complete 120 "},
        {"eat", "complete 50 "},
        {"drink", "liquidAppeared 15 strawAppeared 52 complete 120 "},
        {"takePotion", "potionSkeleton 10 potionEffectEnded 46 complete 54 "},
        {"growth", "eyesChanged 6 eyesChanged 41 eyesChanged 90 eyesChanged 120 evolutionComplete 120 complete 132 "},
        {"enoughFood", "complete 60 "},
        {"yummy", "complete 79 "},
        {"thanks", "complete 80 "},
        {"fart", "eyesChanged 70 complete 74 "},
        {"fulfilment", "complete 95 "},
        {"foodRollOver", ""},
        {"showSign", "signAppeared 16 signAppeared 25 "},
        {"hideSign", "signAppeared 14 complete 37 "},
        {"wordHappy", "complete 96 "},
        {"wordUnhappy", "complete 104 "},
        {"startListening", ""},
        {"playback", ""},
        {"stopListening", "complete 15 "},
    };
    openPlace(launch(), "sections");
    for (const auto& [label, expected] : reports) {
        const auto figure = KivoArt::create("MyKivoSpaceAvatar");
        figure->gotoAndStop(label);
        stage().addChild(figure);
        MovieClip& anim = figure->child("anim");
        std::string heard;
        for (const char* name : {"complete", "liquidAppeared", "strawAppeared", "potionSkeleton", "potionEffectEnded",
                                 "eyesChanged", "evolutionComplete", "signAppeared"}) {
            // The inner brackets make a std::string first, as a const char* cannot be added to a
            // literal. The name is captured by value because it changes with each round, while the
            // listeners share heard, which keeps their reports in order.
            anim.on(name).add(figure.get(),
                              [&, name] { heard += name + (" " + std::to_string(anim.currentFrame())) + " "; });
        }
        for (int frame = anim.totalFrames(); frame > 0; --frame) app->wait(0s);
        EXPECT_EQ(heard, expected) << label;
        for (const char* part : {"clothes", "leftShoulder", "rightShoulder", "leftEar.ear", "rightEar.ear", "eyes",
                                 "mouth", "personalItemsBack", "personalItemsFront"}) {
            EXPECT_TRUE(anim.find(part)) << label << " " << part;
        }
        figure->removeFromParent();
    }
}

struct Handset {
    const char* edition;
    Os os;
    const char* mode = "app-store";
};

// The speech paths differ by edition and system.
class PetOnEachDeviceTest : public PetTest, public testing::WithParamInterface<Handset> {
protected:
    static DriveOptions device() {
        return {.machine = {.edition = GetParam().edition, .os = GetParam().os}, .mode = GetParam().mode};
    }
};

TEST_P(PetOnEachDeviceTest, PlaysTheWordGameAndEchoesAfterwards) {
    visit(0, 0, device());
    // From 50, the first echo adds 1 and the three answers 40 between them, which gives the 0.91
    // on the gauge. The last echo adds 1 more, for 92.
    pet().social = 50;
    echoOfASong();
    std::set<std::string> asked;
    for (const bool rightly : {true, false, true}) {
        asked.insert(KivoSREngineManager::currentWord);
        answer(rightly);
        EXPECT_EQ(watch(), (Animations{"hideSign", rightly ? "wordHappy" : "wordUnhappy"}));
    }
    EXPECT_EQ(asked.size(), 3U);
    EXPECT_NEAR(shown("socialGauge.maskClip").scaleY, 0.91, 1e-6);
    echoOfASong();
    EXPECT_EQ(pet().social, 92);
}

TEST_P(PetOnEachDeviceTest, NothingSticksAfterRandomPlay) {
    visit(120, 2500, device());
    for (int move = 0; move < 500; ++move) {
        if (Driver::screen() != "MyKivoSpaceView") enter();
        // Of 14 equal chances, 0 to 6 are moves made for the pet's screen, with the food drag
        // taking two of them, and the other seven go to moveAtRandom. A move may lead off the
        // screen, so each round first makes sure of being on it.
        switch (Random::index(14)) {
            case 0: app->tap(middleOf("btnStore")); break;
            // The speech button is put away while the shop is open.
            case 1:
                if (isShown("soundTool")) app->tap(middleOf("soundTool"));
                break;
            case 2: app->machine().voice().say(askedPhrase()); break;
            case 3: app->setActive(Random::index(4) > 0), app->setActive(true); break;
            case 4: app->wait(1s); break;
            case 5:
            case 6: app->drag({Random::between(50, 300), Random::between(130, 700)}, middleOf("foodCollider")); break;
            default: moveAtRandom(*app);
        }
    }
    if (Driver::screen() != "MyKivoSpaceView") enter();
    // The speech button is back once the shop has slid away.
    app->wait(1s);
    // From here the leftovers of the random moves are cleared in order: the shop is closed, a
    // speech button still listening gets something to hear, and a sign still held up gets its
    // answer. The exact checks below need a pet at rest.
    if (Driver::touchPoint(shown("storeTab"))) toggleShop();
    app->wait(5s);
    if (speechButton().state() == "listening") app->machine().voice().say("blah");
    app->wait(10s);
    if (animation() == "showSign") answer(true);
    watch();
    EXPECT_GT(pet().xp, 160);
    EXPECT_EQ(outfit(), pet().getStage());

    if (!Driver::touchPoint(shown("storeTab"))) toggleShop();
    const int chilis = pet().chiliCounter;
    give("potionHighPitch");
    EXPECT_EQ(pet().chiliCounter, chilis - 10);
    watch();
    toggleShop();
    answer(true);
    watch();
    echoOfASong();
}

TEST_P(PetOnEachDeviceTest, CanBeLeftAtAnyMoment) {
    visit(150, 5000, device());
    app->tap("btnQuit");
    // Leaves the pet after the given time and listens for anything that comes late. The first
    // takeSounds discards what was heard until then, so the second one tells of the 7 seconds
    // after leaving. A failed ASSERT ends this lambda alone, and the loops go on.
    const auto leaveAfter = [&](Seconds time) {
        app->wait(time);
        app->tap("btnQuit");
        app->takeSounds();
        app->wait(7s);
        ASSERT_EQ(Driver::screen(), "SectionSelectionView");
        EXPECT_EQ(app->takeSounds(), std::vector<std::string>()) << time.count();
        EXPECT_FALSE(KivoSREngineManager::isReady) << time.count();
        EXPECT_FALSE(app->machine().microphone().isOpen()) << time.count();
    };
    // Leaves after 0, 1, 2, 3, 4, 17 and 30 frames, then after each further one up to 47, so the
    // steps are finest right after the tap and from frame 30 on.
    for (int frames = 0; frames < 48; frames += frames < 4 || frames > 28 ? 1 : 13) {
        app->tap("btnMyKivoSection");
        leaveAfter(frames * 1s / 60.0);
    }
    for (Seconds time = 0s; time < 4s; time += 450ms) {
        enter();
        app->tap("soundTool");
        app->waitUntil([] { return speechButton().state() == "listening"; });
        app->machine().voice().say(askedPhrase());
        leaveAfter(time);
        pet().xp = 155;
        enter();
        toggleShop();
        give("potionLowPitch");
        leaveAfter(time);
    }
}

// The things drawn in the pet's room, in the room picture's own units: the pictures that stand in it, as its file
// places them (those inside a group that moves them, in the window, are the window's own).
std::vector<std::pair<std::string, Rect>> roomThings() {
    std::ifstream file(sourceFolder() / "content/pet/room.svg");
    // The two spaces at the start keep out images nested deeper, in a group. An image with
    // fractions in its numbers, or with its attributes in another order, is passed over. The re
    // delimiter is needed because the pattern itself contains a bracket followed by a quote, which
    // would end a plain raw string.
    const std::regex image(R"re(^  <image href="([^"]+)" x="(-?\d+)" y="(-?\d+)" width="(\d+)" height="(\d+)")re");
    std::vector<std::pair<std::string, Rect>> things;
    std::smatch found;
    for (std::string line; std::getline(file, line);) {
        if (!std::regex_search(line, found, image)) continue;
        things.push_back(
            {found[1], {std::stod(found[2]), std::stod(found[3]), std::stod(found[4]), std::stod(found[5])}});
    }
    return things;
}

class PetRoomTest : public PetTest, public testing::WithParamInterface<Size> {};

// The buttons over the room, the shop's and the speech ones, hide nothing that stands in it, with the shop closed or
// open, on every screen shape: what the open shop covers is wholly under its panel.
TEST_P(PetRoomTest, ItsButtonsHideNothingInTheRoom) {
    visit(0, 0, {.machine = {.edition = "english", .size = GetParam()}});
    const auto things = roomThings();
    // roomThings gives an empty list when its file cannot be opened, and the loops below would
    // then check nothing and pass.
    ASSERT_GT(things.size(), 5U);
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    for (const bool open : {false, true}) {
        if (open) toggleShop();
        app->wait(1s);
        const Rect picture = shown("room").childAt(0).stageBounds();
        // The panel's own ground, without the shop button that stands beside it.
        const Rect panel = shown("storeUI").childAt(0).stageBounds();
        std::vector<DisplayObject*> buttons;
        Misc::collectShown(
            stage(),
            [](const DisplayObject& object) {
                return dynamic_cast<const Button*>(&object) || dynamic_cast<const SoundToolView*>(&object);
            },
            buttons);
        for (const auto& [name, box] : things) {
            // The picture's file is 1785 by 768.
            const double across = picture.width / 1785;
            const double down = picture.height / 768;
            // Turns the box from the file's units into stage units. With a picture drawn 3570
            // wide, across is 2, and a thing at x 100 lies 200 to the right of the picture's left
            // edge.
            const Rect thing{picture.x + box.x * across, picture.y + box.y * down, box.width * across,
                             box.height * down};
            // A picture fills its box but for a little room round it.
            const Rect drawn = thing.grown(-0.08 * thing.width);
            // The screen's edges and the open panel cut nothing in two.
            const bool whollyOn =
                drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= screen.right() && drawn.bottom() <= screen.bottom();
            const bool underPanel = open && drawn.right() <= panel.right();
            EXPECT_TRUE(whollyOn || underPanel || !drawn.intersects(screen)) << name << " is cut by the screen's edge";
            if (open) {
                EXPECT_FALSE(drawn.intersects(panel) && drawn.right() > panel.right()) << name << " is cut by the shop";
            }
            // What the panel covers whole, or what this screen does not reach, is not to be seen.
            if (!drawn.intersects(screen) || underPanel) continue;
            for (const DisplayObject* button : buttons) {
                if (Misc::shownOpacity(*button) < 0.1) continue;
                const Rect control = Misc::drawnBounds(*button);
                if (control.intersects(panel) && open && control.right() <= panel.right()) continue;
                EXPECT_FALSE(control.intersects(drawn))
                    << button->name << " hides " << name << (open ? " with the shop open" : "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PetRoomTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The names of the parameters have to differ, and they are built from edition and system alone:
// english_android and english_ios do, but a second handset with the same pair would clash even
// with another mode.
INSTANTIATE_TEST_SUITE_P(, PetOnEachDeviceTest,
                         testing::Values(Handset{"spanish", Os::android}, Handset{"french", Os::ios},
                                         Handset{"english", Os::android}, Handset{"english", Os::ios, "debug"}),
                         [](const auto& info) {
                             return info.param.edition + std::string(info.param.os == Os::ios ? "_ios" : "_android");
                         });

}  // namespace
}  // namespace kz
