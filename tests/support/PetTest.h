#pragma once

#include <cmath>

#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/view/interfaces/SoundToolView.h"
#include "catalogue/Catalogue.h"
#include "support/MenuTest.h"

namespace kz {

// A test of the pet area, with the things that a child does there.
class PetTest : public MenuTest {
protected:
    using Animations = std::vector<std::string>;

    static MyKivoData& pet() { return AccountManager::currentAccountSelected->myKivoData; }
    static std::string animation() { return shown("kivo").currentLabel(); }
    static std::string outfit() { return shown("kivo.anim.clothes").currentLabel(); }
    static SoundToolView& speechButton() { return shown<SoundToolView>("soundTool"); }

    // Goes to a pet that has hatched on an earlier visit.
    void visit(int xp, int chilis, const DriveOptions& options = {}) {
        openPlace(launch(options), "sections");
        pet().xp = xp;
        pet().chiliCounter = chilis;
        pet().updateLastVisit();
        enter();
    }
    void enter() {
        openPlace(*app, "pet");
        EXPECT_TRUE(app->waitUntil([] { return isShown("soundTool"); }));
        watch();
    }

    // What the pet shows from now until it is idle again.
    Animations watch() {
        Animations seen;
        EXPECT_TRUE(app->waitUntil(
            [&] {
                if (animation() == "idle") return true;
                if (seen.empty() || seen.back() != animation()) seen.push_back(animation());
                return false;
            },
            20s))
            << animation();
        return seen;
    }
    bool waitFor(const std::string& wanted) {
        return app->waitUntil([&] { return animation() == wanted; });
    }

    void toggleShop() {
        app->tap("btnStore");
        app->wait(900ms);
    }
    // Scrolls the open shop until the item is in view.
    Point reach(const std::string& item) {
        if (!isShown("foodContainer." + item)) app->tap("storeTab");
        const auto place = [&] { return middleOf(item + ".activeZone"); };
        for (int pulls = 0; pulls < 8 && std::abs(place().y - 400) > 250; ++pulls) {
            app->drag({15, 400}, {15, place().y > 400 ? 150.0 : 650.0});
            app->wait(600ms);
        }
        return place();
    }
    void give(const std::string& item) { app->drag(reach(item), middleOf("foodCollider")); }

    // Asks for a word, and says it or something else.
    void answer(bool rightly) {
        app->tap("soundTool");
        ASSERT_TRUE(app->waitUntil([] { return speechButton().state() == "listening"; }));
        EXPECT_EQ(animation(), "showSign");
        EXPECT_TRUE(isShown("sign.picture"));
        app->machine().voice().say(rightly ? askedPhrase() : "blah");
        ASSERT_TRUE(waitFor("hideSign"));
    }
    static std::string askedPhrase() {
        const auto* theme = Catalogue::find(ActivityContent::taughtLanguage(), AccountManager::themeOfWords());
        return theme->find(KivoSREngineManager::currentWord)->phrase;
    }

    // Sings to the pet once it is quiet, and returns how long the echo lasts.
    Seconds echoOfASong() {
        app->wait(2s);
        Utterance song;
        for (int i = 0; i < song.rate; ++i) song.samples.push_back(0.4F * std::sin(0.06F * static_cast<float>(i)));
        app->machine().microphone().play(song);
        EXPECT_TRUE(waitFor("startListening"));
        EXPECT_TRUE(waitFor("playback"));
        const Seconds start = now();
        EXPECT_TRUE(app->waitUntil([] { return shown("anim.mouth").currentLabel() == "open"; }, 500ms));
        watch();
        return now() - start;
    }
};

}  // namespace kz
