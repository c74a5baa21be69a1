#include "app/activities/prepositions/comp/PrepositionsCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::pos;

// The plot of column c and row r, in design units of the decor: the island's top plot, then a step down to the
// right for each column and down to the left for each row.
constexpr Point origin{687, -24};
constexpr Point columnStep{230, 150};
constexpr Point rowStep{-230, 150};
// The cottages stand on the four plots in the middle.
constexpr std::array<std::array<int, 2>, PrepositionsCompView::houseCount> housePlots{{{1, 1}, {2, 1}, {1, 2}, {2, 2}}};
// Where Selena stands at each cottage: beside its yard, where she hides no other cottage's cat, and at the top one
// low enough that her head stays on the screen as she jumps for joy.
constexpr std::array<Point, PrepositionsCompView::houseCount> standAt{
    {{807, 268}, {1037, 366}, {337, 366}, {520, 686}}};
constexpr Point start{900, 211};
constexpr std::array<int, 2> startPlot{1, 0};
// The frame of the plain plot, the only one bare enough for Selena to wait on.
constexpr int plainFrame = 1;
constexpr Seconds nameAfter = 500ms;
// The drop zone of a yard is a square of this side; the mark of an answer there comes beside this point from its
// middle: the front corner of the yard, below the cat and its box wherever the cat sits.
constexpr double hitTestZoneSize = 300;
constexpr Point markAt{0, 170};
// Selena's scale, and where her mouth lies in her head.
constexpr double selenaScale = 0.5;
constexpr Point mouthInHead{0, 36};

constexpr Point plot(int column, int row) {
    return {origin.x + columnStep.x * column + rowStep.x * row, origin.y + columnStep.y * column + rowStep.y * row};
}

}  // namespace

PrepositionsCompModel::PrepositionsCompModel() : pool(ActivityContent::themeWords()) {
    additionalRepeatDelay = 2s;
}

void PrepositionsCompModel::getNewItem() {
    announce(pool.draw());
}

PrepositionsCompView::PrepositionsCompView()
    : DropView(Aim::thing, Pick::first), character(ui->child("char")), tileContainer(make<Sprite>()) {
    startSounds(0.5, {"drag", "pop_house", "selena_happy", "selena_happy_voice", "selena_unhappy_voice", "brake",
                      "scooter_loop_v2"});
    ui->addChild(tileContainer);
    character.visible = false;
    character.stop();
    // On her face as she bobs on the scooter, is lifted and driven.
    mouthOnHead.emplace(*this, character, addMouthForLipSync({}, selenaScale), mouthInHead);
}

void PrepositionsCompView::init() {
    newItemNeeded.dispatch();
    character.visible = true;
    character.gotoAndPlay("scootArret");
}

void PrepositionsCompView::startMotor() {
    isMotorSoundPlaying = true;
    if (!paused) SoundManager::play("scooter_loop_v2", true);
}

void PrepositionsCompView::stopMotor() {
    isMotorSoundPlaying = false;
    SoundManager::stopPlaying("scooter_loop_v2");
}

void PrepositionsCompView::addNewItem(const std::string& key) {
    offer(character);
    startMotor();
    currentTarget = key;
    // The target and three other words, the target at any of the four yards. A cat to the left of its box and one to
    // its right are both beside it at first sight, so no village shows both.
    const auto& words = ActivityContent::themeWords();
    std::vector<std::string> shown{key};
    const auto besideTaken = [this, &shown](const std::string& word) {
        return standsBeside(word) &&
               std::ranges::any_of(shown, [this](const std::string& other) { return standsBeside(other); });
    };
    while (std::ssize(shown) < houseCount) {
        const std::string& word = words.at(Random::index(words.size()));
        if (std::ranges::find(shown, word) == shown.end() && !besideTaken(word))
            shown.insert(shown.begin() + Random::index(shown.size() + 1), word);
    }
    buildVillage(shown);
    if (level > 1) after(nameAfter, [key] { sayWord(key); });
}

void PrepositionsCompView::buildVillage(const std::vector<std::string>& words) {
    houseList.clear();
    sitterList.clear();
    zones.clear();
    std::array<std::array<Ref<MovieClip>, mapSize>, mapSize> tileMapInfo;
    for (int i = 0; i < houseCount; ++i) {
        const Ref<MovieClip> house = getClip("anim_house");
        MovieClip& houses = house->child("houses");
        houses.gotoAndStop(words.at(i));
        houses.child("rollOverClip").visible = false;
        const bool cat = level > 1 || words.at(i) == target();
        const Ref<MovieClip> sitter = getClip(cat ? "cat" : "trap");
        sitter->gotoAndStop(words.at(i));
        houses.addChild(sitter);
        sitterList.push_back(sitter);
        tileMapInfo.at(housePlots.at(i)[0]).at(housePlots.at(i)[1]) = house;
        houseList.push_back(house);
        zones.emplace_back(houses.child("hitTestZone"));
        house->gotoAndPlay(1);
    }
    SoundManager::play("pop_house");
    for (auto& column : tileMapInfo) {
        for (auto& tile : column) {
            if (tile) continue;
            tile = getClip("random_tile");
            // Selena waits on the plot at the top right: a pond there would be under her, trees or a field would
            // stand over her, and flowers would stick out around her head.
            const bool waitingPlot = &tile == &tileMapInfo.at(startPlot[0]).at(startPlot[1]);
            if (waitingPlot) {
                tile->gotoAndStop(plainFrame);
            } else {
                tile->gotoAndStop(1 + Random::index(tile->totalFrames()));
            }
        }
    }
    // Back to front: the plots of each diagonal of the island, the nearer ones last, so that what stands on a plot
    // (a tree, a cat and its box) comes over the plots behind it and under those in front.
    const Ref<MovieClip> selena = character;
    tileContainer->removeChildren();
    tiles.clear();
    for (int depth = 0; depth <= 2 * (mapSize - 1); ++depth) {
        for (int column = 0; column < mapSize; ++column) {
            const int row = depth - column;
            if (row < 0 || row >= mapSize) continue;
            const Ref<MovieClip>& tile = tileMapInfo.at(column).at(row);
            tile->setPosition(pos(plot(column, row)));
            tile->touchable = false;
            tile->touchChildren = false;
            tileContainer->addChild(tile);
            tiles.push_back({tile, depth});
        }
    }
    standAtFoot(start);
}

void PrepositionsCompView::standAtFoot(Point foot) {
    // Selena goes in just after the plot under her foot and those behind it, and before those in front of it.
    const Point at = foot - origin;
    const double along = at.y / columnStep.y;
    const double across = at.x / columnStep.x;
    const int column = static_cast<int>(std::lround((along + across) / 2));
    const int row = static_cast<int>(std::lround((along - across) / 2));
    const int depth = std::clamp(column, 0, mapSize - 1) + std::clamp(row, 0, mapSize - 1);
    const auto behind = std::ranges::count_if(tiles, [depth](const Tile& tile) { return tile.depth <= depth; });
    tileContainer->addChildAt(character, static_cast<int>(behind));
    character.setPosition(pos(foot));
}

bool PrepositionsCompView::standsBeside(const std::string& word) const {
    const Ref<MovieClip> cat = getClip("cat");
    cat->gotoAndStop(word);
    return cat->find("beside") != nullptr;
}

Ref<DisplayObject> PrepositionsCompView::hintPicture(const std::string& word) const {
    // The cat by its box drawn close, so that in the round bubble the cat and where it is come out large.
    auto cat = getClip("hint");
    cat->gotoAndStop(word);
    return cat;
}

std::vector<std::string> PrepositionsCompView::houseWords() const {
    std::vector<std::string> words;
    for (const auto& house : houseList) words.push_back(house->child("houses").currentLabel());
    return words;
}

int PrepositionsCompView::houseOf(const DisplayObject& zone) const {
    return static_cast<int>(std::ranges::find(zones, &zone, [](const Ref<DisplayObject>& each) { return each.get(); }) -
                            zones.begin());
}

bool PrepositionsCompView::fits(const DisplayObject&, const DisplayObject& zone) const {
    return houseWords().at(houseOf(zone)) == target();
}

Ref<DisplayObject> PrepositionsCompView::reach(DisplayObject&) const {
    return character.child("reach");
}

void PrepositionsCompView::pickedUp(DisplayObject&) {
    character.gotoAndStop("drag");
    stopMotor();
    // Over the whole village while it is carried: the planes lie over the decor's origin, so it keeps its place.
    ui->addChild(character);
    SoundManager::play("drag");
}

void PrepositionsCompView::hoverChanged(DisplayObject& zone, bool hovered) {
    const int house = houseOf(zone);
    houseList.at(house)->child("houses.rollOverClip").visible = hovered;
    if (hovered) sayPicked(houseWords().at(house), false);
}

void PrepositionsCompView::standOn(int house) {
    withdraw(character);
    standAtFoot(standAt.at(house));
}

Rect PrepositionsCompView::answered(int house) const {
    // A point of the grass at the front of the plot, the mark coming beside it: the plots are diamonds, and beside the
    // yard's own box the mark would be over a cat or over the next plot.
    const Rect zone = zones.at(house)->stageBounds();
    const double unit = zone.width / hitTestZoneSize;
    const Point at = zone.center() + Point{markAt.x * unit, markAt.y * unit};
    return {at.x - 1, at.y - 1, 2, 2};
}

void PrepositionsCompView::droppedRight(DisplayObject&, DisplayObject& zone) {
    const int house = houseOf(zone);
    standOn(house);
    const Rect thing = answered(house);
    sitterList.at(house)->visible = false;
    react(character, "goodAnswer", nullptr, personFaceTime);
    SoundManager::play("selena_happy");
    SoundManager::play("selena_happy_voice");
    onGoodAnswer(thing);
    // Once she is done, she is back at the top and the next village is built.
    character.on("complete").addOnce(this, [this] {
        backToStart();
        newItemNeeded.dispatch();
    });
}

void PrepositionsCompView::droppedWrong(DisplayObject&, DisplayObject& zone) {
    const int house = houseOf(zone);
    standOn(house);
    react(character, "wrongAnswer", nullptr, personFaceTime);
    SoundManager::play("selena_unhappy_voice");
    onWrongAnswer(answered(house));
    character.on("complete").addOnce(this, [this] {
        backToStart();
        offer(character);
    });
}

void PrepositionsCompView::droppedOutside(DisplayObject&) {
    backToStart();
}

void PrepositionsCompView::backToStart() {
    // Calm again, so that she says the next word with her speaking mouth.
    character.gotoAndPlay("scootArret");
    startMotor();
    standAtFoot(start);
}

void PrepositionsCompView::pause() {
    DropView::pause();
    SoundManager::stopPlaying("scooter_loop_v2");
}

void PrepositionsCompView::resume() {
    DropView::resume();
    if (isMotorSoundPlaying) SoundManager::play("scooter_loop_v2");
}

void PrepositionsCompView::finish() {
    stopMotor();
    character.on("complete").remove(this);
    withdrawAll();
}

PrepositionsCompController::PrepositionsCompController() {
    view->newItemNeeded.add(model.get(), &PrepositionsCompModel::getNewItem);
    model->newItem.add(view.get(), &PrepositionsCompView::addNewItem);
}

void PrepositionsCompController::startDisplayingItems() {
    view->init();
}

}  // namespace kz
