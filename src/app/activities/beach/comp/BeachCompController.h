#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/activities/KivoBubble.h"
#include "app/activities/mechanics/Scanner.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "runtime/core/Runtime.h"

namespace kz {

// The top lane low enough that the swimmer who meets it keeps his head below the buoys, well clear of the stars; the
// bottom one above the shore.
inline constexpr int beachLanes[] = {318, 396, 474, 552};
inline constexpr ScannerStrip beachStrips[] = {{"foreground", 30s}, {"background", 50s}};
inline constexpr ScannerRules beachScanner{
    .stream =
        {
            .firstLevelInterval = 1300ms,
            .interval = 1700ms,
            .decoy = "fish",
            .decoysIn = 2,
            .decoysOf = 3,
            .targetAmong = 3,
            .retry = 1s,
            // At level 1 too, the word of a floating piece is heard after each one gathered.
            .nextTargetFrom = 1,
        },
    .catcher = "char",
    .hitZone = "hitZone",
    .lanes = beachLanes,
    .things = "item",
    .decoyClip = "fish",
    .strips = beachStrips,
    .speed = 170,
    // Where the swimmer meets the top lane with his ring: his head stays below the buoys.
    .railTop = 290,
    // What drifts by passes in front of the swimmer, never hidden behind him or his ring, and what he does not gather
    // floats round him, never across his face or his chest; it stays on the sea.
    .thingsInFront = true,
    .clearOf = "body",
    // Above the foam on the shore.
    .clearFloor = 636,
    // What floats further out is smaller.
    .farScale = 0.82,
    // On the right of his ring, and up onto his arm, the hand on him rather than on the water beside him, and never
    // over his face while he speaks.
    .handGrip = Point{108, 50},
    .handRise = 60,
};

using BeachCompModel = ThemeStreamModel<beachScanner>;

// Long enough for the longest word of the theme, counted from the end of the gathered piece's fade.
inline constexpr Seconds afterGatheredWord = 1200ms;

// A swimmer gathers the rubbish that floats by among the fish.
class BeachCompView : public ScannerView {
public:
    BeachCompView() : ScannerView(beachScanner) {
        startSounds(1, {"happy", "unhappy", "swim"});
        newTargetCutsOff = true;
        // In the swimmer, so that it moves with him.
        catcher().addChild(addMouthForLipSync(Point{0, -52} - Point{Constants::IPHONEX_FORMAT_GAP, 0}, 0.5));
        Runtime::current().enterFrame.add(this, [this] { keepHintBySwimmer(); });
    }

    // Heard at every level: at level 1 it is a word to listen to, and changes nothing in what counts.
    void updateNewItem(const std::string& key) override {
        ScannerView::updateNewItem(key);
        // At level 1 it follows the word of the piece just gathered, which is heard to its end first; a piece
        // gathered meanwhile says its own word and brings another.
        if (level > 1) return;
        after(afterGatheredWord, [this, key] {
            if (target() == key) SoundManager::play("activity-" + key);
        });
    }

private:
    // The hint he says goes up and down the rail with him, its tail still at his mouth, rather than being left behind
    // where he was when it opened.
    void keepHintBySwimmer() {
        const double at = catcher().localToGlobal({}).y;
        const double moved = at - swimmerWas.value_or(at);
        swimmerWas = at;
        if (moved == 0) return;
        std::vector<DisplayObject*> hints;
        Misc::collectShown(
            *activityInterface,
            [](const DisplayObject& object) { return dynamic_cast<const KivoBubble*>(&object) != nullptr; }, hints);
        for (DisplayObject* hint : hints) {
            const Sprite* holder = hint->parent();
            if (!holder) continue;
            const Point was = holder->globalToLocal({0, 0}), now = holder->globalToLocal({0, moved});
            hint->x += now.x - was.x;
            hint->y += now.y - was.y;
        }
    }

    void celebrate(const std::string& thing) override {
        if (level == 1) sayWord(thing);
        reactAsOne("goodAnswer", "happy");
    }
    void regret(const std::string&) override { reactAsOne("wrongAnswer", "unhappy"); }
    // While he throws up his arms or shakes, he grows and turns as one picture, rather than each part of him being
    // drawn again at every size that he passes through; back at rest, he is drawn part by part again.
    void reactAsOne(const char* label, const char* sound) {
        react(catcher(), label, sound, 1s);
        catcher().child("reacting").cacheAsBitmap = true;
    }
    // A fish has a face: a mark goes beside the fish, never on one, as it does beside the swimmer's face.
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override {
        std::vector<Rect> fish;
        for (const auto& thing : stream.things) {
            if (rules.stream.isDecoy(thing->name) && thing->alpha > 0) fish.push_back(thing->stageBounds());
        }
        return fish;
    }
    void grabbed() override { SoundManager::play("swim", true); }
    void released() override { SoundManager::stop("swim"); }

    std::optional<double> swimmerWas;
};

class BeachCompController : public ScannerController<BeachCompView, BeachCompModel> {};

}  // namespace kz
