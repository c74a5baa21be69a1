#include "app/activities/alphabet/comp/AlphabetCompController.h"

#include <algorithm>
#include <map>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int lettersOnBoard = 6;
constexpr Seconds bubbleComes = 300ms;
constexpr Seconds bubbleGoes = 200ms;
// Between the filled word leaving and the next one coming.
constexpr Seconds bubbleGap = 100ms;
constexpr Seconds tileComes = 300ms;
constexpr Seconds latestTile = 500ms;
constexpr Seconds tilesGo = 200ms;
constexpr double restingTiles = 0.4;
constexpr Seconds happyAfter = 500ms;
constexpr Seconds nextWordAfter = 2700ms;

// The writer, as the decor places him.
constexpr Point writerFeet{300, 716};
constexpr double writerScale = 1.2;

std::string letterOf(const DisplayObject& tile) {
    return dynamic_cast<const Sprite&>(tile).textField("letter").text();
}

}  // namespace

std::vector<SpelledWord> spelledWords(const MovieClip& drawings) {
    std::vector<SpelledWord> words;
    for (const std::string& label : drawings.labels()) {
        const std::size_t digits = label.find_last_not_of("0123456789") + 1;
        if (digits == 0 || digits == label.size()) continue;
        const std::string word = label.substr(0, digits);
        auto found = std::ranges::find(words, word, &SpelledWord::word);
        if (found == words.end()) found = words.insert(words.end(), {word, {}});
        found->askable.push_back(std::stoi(label.substr(digits)));
    }
    return words;
}

AlphabetCompModel::AlphabetCompModel(std::vector<SpelledWord> words) : words(std::move(words)) {}

void AlphabetCompModel::getNewWord() {
    if (wordsLeft.empty()) wordsLeft = words;
    const SpelledWord spelled = Random::take(wordsLeft);
    const int place = Random::pick(spelled.askable);
    const std::string wanted = Text::slice(spelled.word, place, 1);
    std::vector<std::string> letters{wanted};
    const auto& alphabet = ActivityContent::themeWords();
    while (std::ssize(letters) < lettersOnBoard) {
        const std::string& other = Random::pick(alphabet);
        if (std::ranges::find(letters, other) == letters.end()) letters.push_back(other);
    }
    newWord.dispatch(spelled.word, place, letters);
    announce(wanted);
}

void AlphabetCompModel::letterSelected(const std::string& letter) {
    letter == currentItem() ? letterValidated.dispatch() : letterUnvalidated.dispatch();
}

AlphabetCompView::AlphabetCompView()
    : DropView(Aim::thing), bubble(ui->child("bubble")), writer(ui->child("char")), board(ui->child("letterCont")) {
    startSounds(1, {"drop", "drag", "writer_happy", "writer_unhappy"});
    bubble.setOpacity(0);
    bubble.touchable = false;
    bubble.child("bubbleOver").visible = false;
    bubble.child("completeWords").visible = false;
    zones = {bubble.child("hitZone"), writer.child("hitZone")};
    for (const auto& tile : board.children()) tile->setOpacity(0);
    // His face is his own while he reacts: the mouth comes each time he is back at rest.
    mouth.emplace(*this, writer, EventMouthRules{.at = mouthOfPerson(writerFeet, writerScale), .scale = writerScale});
}

void AlphabetCompView::setNewWord(const std::string& word, int place, const std::vector<std::string>& letters) {
    shownWord = word;
    shownPlace = place;
    MovieClip& drawing = bubble.child("completeWords");
    TextField& text = bubble.textField("word");
    if (level == 1) {
        drawing.gotoAndStop(word + std::to_string(place));
        drawing.visible = true;
        text.setText("");
    } else {
        drawing.visible = false;
        text.setText(Text::slice(word, 0, place) + "_" + Text::slice(word, place + 1));
    }
    bubble.alpha = 0;
    tween(bubble, bubbleComes).alpha(1);

    std::vector<std::string> dealt = letters;
    for (int index = 0; index < lettersOnBoard && index < board.numChildren(); ++index) {
        const Ref<DisplayObject> tile = board.childAt(index);
        dynamic_cast<Sprite&>(*tile).textField("letter").setText(Random::take(dealt));
        tile->setOpacity(0);
        // A tile is picked up only once it is all there.
        tween(tile, tileComes).delay(Seconds(Random::between(0.0, latestTile.count()))).alpha(1).then([this, tile] {
            offer(tile);
        });
    }
}

bool AlphabetCompView::fits(const DisplayObject& tile, const DisplayObject&) const {
    return letterOf(tile) == target();
}

void AlphabetCompView::pickedUp(DisplayObject& tile) {
    SoundManager::play("drag", false, 0.5);
    sayPicked(letterOf(tile));
}

void AlphabetCompView::hoverChanged(DisplayObject&, bool hovered) {
    bubble.child("bubbleOver").visible = hovered;
    hovering = hovered;
    if (hovered) return writer.gotoAndStop("over");
    // Not at once: a letter let go here is judged first, and the writer's reaction takes the place of his rest, whose
    // event would bring the mouth back over it.
    later([this] {
        if (!hovering && writer.currentLabel() == "over") writer.gotoAndStop("idle");
    });
}

void AlphabetCompView::droppedRight(DisplayObject& tile, DisplayObject&) {
    judge(tile);
}

void AlphabetCompView::droppedWrong(DisplayObject& tile, DisplayObject&) {
    judge(tile);
}

void AlphabetCompView::judge(DisplayObject& tile) {
    SoundManager::play("drop", false, 0.5);
    letterSelected.dispatch(letterOf(tile));
}

void AlphabetCompView::validateLetter() {
    onGoodAnswer(bubble);
    react(writer, "goodAnswer");
    withdrawAll();
    // The word, whole now, stays in the bubble while he is glad, and the letters rest on the board, pale, until the
    // next word deals its own: the scene is never empty between two words.
    if (level > 1) bubble.textField("word").setText(shownWord);
    tween(bubble, bubbleGoes).delay(nextWordAfter - bubbleGoes - bubbleGap).alpha(0);
    bubble.child("bubbleOver").visible = false;
    after(happyAfter, [] { SoundManager::play("writer_happy"); });
    for (const auto& tile : board.children()) tween(tile, tilesGo).alpha(restingTiles);
    after(nextWordAfter, [this] { newWordNeeded.dispatch(); });
}

void AlphabetCompView::unvalidateLetter() {
    // Only the writer answers a wrong letter, at every level: no mark, no sound of the game's, no mistake booked, and
    // the word stays until its letter comes.
    react(writer, "wrongAnswer", "writer_unhappy");
    bubble.child("bubbleOver").visible = false;
}

void AlphabetCompView::finish() {
    withdrawAll();
}

AlphabetCompController::AlphabetCompController(const Ref<AlphabetCompView>& view)
    : GameController(view, make<AlphabetCompModel>(spelledWords(view->ui->child("bubble.completeWords")))) {
    view->letterSelected.add(model.get(), &AlphabetCompModel::letterSelected);
    view->newWordNeeded.add(model.get(), &AlphabetCompModel::getNewWord);
    model->letterValidated.add(view.get(), &AlphabetCompView::validateLetter);
    model->letterUnvalidated.add(view.get(), &AlphabetCompView::unvalidateLetter);
    model->newWord.add(view.get(), &AlphabetCompView::setNewWord);
}

void AlphabetCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &AlphabetCompView::updateNewItem);
    model->getNewWord();
}

}  // namespace kz
