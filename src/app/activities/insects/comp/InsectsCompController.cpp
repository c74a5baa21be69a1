#include "app/activities/insects/comp/InsectsCompController.h"

#include <algorithm>

#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds nextTargetAfterGoodAnswer = 1100ms;

// The place of an insect, from 0.
int zoneOf(const std::string& insect) {
    const auto& zones = InsectsCompModel::zones;
    const auto zone =
        std::ranges::find_if(zones, [&](const auto& keys) { return std::ranges::find(keys, insect) != keys.end(); });
    if (zone == zones.end()) throw std::out_of_range("No place for the insect " + insect);
    return static_cast<int>(zone - zones.begin());
}

}  // namespace

const std::array<std::vector<std::string>, 4> InsectsCompModel::zones = {{
    {"worm", "ant", "ladybug"},
    {"spider", "bee", "dragonfly"},
    {"snail", "fly", "scorpion", "mosquito"},
    {"caterpillar", "grasshopper", "butterfly"},
}};

InsectsCompModel::InsectsCompModel() : spots(*this, insectSpots, level) {
    for (const auto& keys : zones) zonesLeft.emplace_back(keys);
    spots.arrived.add(this, [this](int zone, bool) { setNewInsect(zone); });
    spots.left.add(this, &InsectsCompModel::insectLeft);
}

void InsectsCompModel::setNewInsect(int zone) {
    const auto place = static_cast<std::size_t>(zone);
    shown.at(place) = zonesLeft.at(place).draw();
    insectOnStage.push_back(shown[place]);
    newInsectToShow.dispatch(shown[place]);
}

void InsectsCompModel::insectLeft(int zone) {
    const std::string insect = std::exchange(shown.at(static_cast<std::size_t>(zone)), "");
    std::erase(insectOnStage, insect);
    hideInsect.dispatch(insect);
}

void InsectsCompModel::removeInsect(const std::string& insect) {
    if (std::ranges::find(insectOnStage, insect) == insectOnStage.end()) return;
    std::erase(insectOnStage, insect);
    const int zone = zoneOf(insect);
    shown.at(static_cast<std::size_t>(zone)).clear();
    spots.find(zone);
    spots.cleared(zone);
}

void InsectsCompModel::setNewItem() {
    if (!insectOnStage.empty()) announce(Random::pick(insectOnStage));
}

InsectsCompView::InsectsCompView() : character(ui->child("character")), line(make<Shape>()) {
    startSounds(1, {"drag", "happy", "unhappy"});
    MovieClip& netClip = ui->child("net");
    ui->addChildAt(line, ui->indexOf(netClip));
    net.emplace(*this, drag, netClip, *line, insectsNet);
    net->wanted = [this](const DisplayObject& thing) { return level == 1 || thing.name == "insect_" + target(); };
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

MovieClip& InsectsCompView::insect(const std::string& key) const {
    return ui->child("zone" + std::to_string(zoneOf(key) + 1) + ".insect_" + key);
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
        if (level == 1) {
            wordToSay = key;
        } else {
            removeInsect.dispatch(wanted);
        }
    } else {
        onWrongAnswer(clip);
        react("wrongAnswer", "unhappy");
    }
}

void InsectsCompView::react(const char* label, const char* sound) {
    SoundManager::play(sound);
    character.gotoAndPlay(label);
    // Until Amanda is done, neither her mouth nor the net: she has it back in her hand only then.
    hideMouth();
    net->tool->setOpacity(0);
    line->visible = false;
}

void InsectsCompView::backInHand() {
    showMouth();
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
    model->newInsectToShow.add(this, [this](const std::string& key) { view->showInsect(key); });
    model->newItem.add(this, [this](const std::string& key) { view->updateNewItem(key); });
    view->removeInsect.add(this, [this](const std::string& key) { model->removeInsect(key); });
    model->hideInsect.add(this, [this](const std::string& key) { view->hideInsect(key); });
    // At level 1 the first insects come during the countdown; at levels 2 and 3 four are there when it ends.
    model->start();
}

void InsectsCompController::startDisplayingItems() {
    // One request per good answer, however close two come.
    view->goodAnswer.add(this, [this] { after(nextTargetAfterGoodAnswer, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
