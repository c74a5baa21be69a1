#include "app/activities/insects/comp/InsectsCompController.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds nextTargetAfterGoodAnswer = 1100ms;

// The insects of the scene are named so.
constexpr std::string_view insectPrefix = "insect_";

}  // namespace

void InsectsCompModel::setNewItem() {
    if (!insectsOnStage().empty()) announce(Random::pick(insectsOnStage()));
}

InsectsCompView::InsectsCompView() : character(ui->child("character")), line(make<Shape>()) {
    startSounds(1, {"drag", "happy", "unhappy"});
    MovieClip& netClip = ui->child("net");
    ui->addChildAt(line, ui->indexOf(netClip));
    net.emplace(*this, drag, netClip, *line, insectsNet);
    net->wanted = [this](const DisplayObject& thing) {
        return level == 1 || thing.name == std::string(insectPrefix) + target();
    };
    net->grabbed = [] { SoundManager::play("drag"); };
    net->markChanged = [](DisplayObject& thing, bool marked) {
        auto& clip = dynamic_cast<MovieClip&>(thing);
        marked ? clip.gotoAndStop(1) : clip.gotoAndStop("stopped");
    };
    net->caught = [this](DisplayObject& thing, bool good) { caught(thing, good); };

    character.setTouchEnabled(false);
    character.on("FIRST_FRAME").add(this, &InsectsCompView::backInHand);
    addMouthForLipSync({330, 415});
}

MovieClip& InsectsCompView::place(std::size_t index) const {
    return ui->child("zone" + std::to_string(index + 1));
}

std::vector<std::vector<std::string>> InsectsCompView::insectsByPlace() const {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::vector<std::string>> places;
    for (std::size_t index = 0; index < insectSpots.firstArrivals.size(); ++index) {
        auto& insects = places.emplace_back();
        for (const auto& child : place(index).children()) {
            if (!child->name.starts_with(insectPrefix)) continue;
            const std::string key = child->name.substr(insectPrefix.size());
            if (std::ranges::find(words, key) != words.end()) insects.push_back(key);
        }
    }
    return places;
}

MovieClip& InsectsCompView::insect(const std::string& key) const {
    const std::string name = std::string(insectPrefix) + key;
    for (std::size_t index = 0; index < insectSpots.firstArrivals.size(); ++index) {
        if (auto* found = place(index).find<MovieClip>(name)) return *found;
    }
    throw std::out_of_range("No place for the insect " + key);
}

void InsectsCompView::showInsect(const std::string& key) {
    MovieClip& clip = insect(key);
    leaving[key].cancelAll();
    clip.gotoAndPlay("apparition");
    clip.setOpacity(1);
    net->offer(clip);
}

void InsectsCompView::hideInsect(const std::string& key) {
    MovieClip& clip = insect(key);
    if (!clip.isShown()) return;
    net->withdraw(clip);
    clip.gotoAndPlay("disparition");
    clip.on("complete").addOnce(&leaving[key], [&clip] { clip.setOpacity(0); });
}

void InsectsCompView::onCountdownFinished() {
    net->judging = true;
}

void InsectsCompView::caught(DisplayObject& thing, bool good) {
    auto& clip = dynamic_cast<MovieClip&>(thing);
    const std::string key = clip.name.substr(clip.name.find('_') + 1);
    if (good) {
        const std::string wanted = target();
        onGoodAnswer(clip);
        react("goodAnswer", "happy");
        net->withdraw(clip);
        clip.setOpacity(0);
        // At level 1 any insect is good: the one caught is the one that goes.
        if (level == 1) wordToSay = key;
        removeInsect.dispatch(level == 1 ? key : wanted);
    } else {
        onWrongAnswer(clip);
        react("wrongAnswer", "unhappy");
    }
}

void InsectsCompView::react(const char* label, const char* sound) {
    SoundManager::play(sound);
    character.gotoAndPlay(label);
    // Until Amanda is done, neither her mouth nor the net on its line, which would hang in the air as her arms move:
    // she holds a net of her own meanwhile, and has the one on its line back in her hand only then.
    hideMouth();
    net->tool->setOpacity(0);
    line->visible = false;
    showHeldNet(true);
}

void InsectsCompView::showHeldNet(bool shown) {
    // Wherever the pose now on draws her hand, hidden or not.
    const auto visit = [shown](const auto& self, DisplayObject& at) -> void {
        if (at.name == "heldNet") at.visible = shown;
        if (auto* sprite = dynamic_cast<Sprite*>(&at)) {
            for (const auto& child : sprite->children()) self(self, *child);
        }
    };
    visit(visit, character);
}

void InsectsCompView::backInHand() {
    showMouth();
    showHeldNet(false);
    net->tool->setOpacity(1);
    line->visible = true;
    // Said with her own mouth, which her glad face would hide.
    if (!wordToSay.empty()) sayWord(std::exchange(wordToSay, ""));
}

void InsectsCompView::finish() {
    net->judging = false;
    wordToSay.clear();
}

InsectsCompController::InsectsCompController() {
    model->places.setPlaces(view->insectsByPlace());
    model->places.arrived.add(this, [this](const std::string& key, int) { view->showInsect(key); });
    model->newItem.add(this, [this](const std::string& key) { view->updateNewItem(key); });
    view->removeInsect.add(this, [this](const std::string& key) { model->removeInsect(key); });
    model->places.left.add(this, [this](const std::string& key, int) {
        if (!key.empty()) view->hideInsect(key);
    });
    // At level 1 the first insects come during the countdown; at levels 2 and 3 four are there when it ends.
    model->start();
}

void InsectsCompController::startDisplayingItems() {
    // One request per good answer, however close two come.
    view->goodAnswer.add(this, [this] { after(nextTargetAfterGoodAnswer, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
