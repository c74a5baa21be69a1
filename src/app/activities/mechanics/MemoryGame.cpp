/*
 * Deals a memory game of six pairs on a board and plays it set after set. The controller joins
 * model and view by signals: the model draws the words, the view deals two cards for each, and
 * once the last pair is taken the view asks the model for the next set. A press on a card goes
 * through turnCard, which keeps the cards being compared in firstCard and secondCard: secondCard
 * is set only while firstCard is, and both are emptied together when the pair is taken or turned
 * back.
 */
#include "app/activities/mechanics/MemoryGame.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/activities/mechanics/WordPicture.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr int pairsPerSet = 6;
constexpr int cardsPerRow = 4;
constexpr double columnGap = 8;
constexpr int errorsBeforeHint = 2;
constexpr Seconds faceUpTime = 1s;
// The time a card takes to turn over: the answer is marked, and the character reacts, once the second card shows
// what it is.
constexpr Seconds turnTime = 220ms;
// 2 * 6 / 4 = 3. The division drops a remainder: 7 pairs would still give 3 rows, and the last two
// cards would lie in a fourth that the fit on the board leaves out.
constexpr int rows = 2 * pairsPerSet / cardsPerRow;
// Between the cards and the edges of the surface, in design units.
constexpr double surfaceMargin = 12;

}  // namespace

MemoryModel::MemoryModel(const MemoryRules& rules) : itemsLeft(ActivityContent::themeWords()), monster(rules.monster) {}

void MemoryModel::createCardSet() {
    if (!monster) return newCardSet.dispatch(itemsLeft.drawDistinct(pairsPerSet));
    // The monster takes a word's place, and that word stays in the pool for a later set.
    std::vector<std::string> set = itemsLeft.drawDistinct(pairsPerSet - 1);
    // Five words are drawn, so an index from 0 to 5 puts the monster before one of them or after
    // the last.
    set.insert(set.begin() + Random::index(pairsPerSet), monster);
    newCardSet.dispatch(set);
}

MemoryView::MemoryView(const MemoryRules& rules) : rules(rules), cards(make<Sprite>()) {
    cards->name = "cards";
    // Over the board, under whatever stands in front of it.
    ui->addChildAt(cards, ui->indexOf(ui->child("board")) + 1);
    layCards();
    std::vector<std::string> effects{"flipCardSound"};
    for (int voice = 1; rules.monster && voice <= rules.monsterVoices; ++voice) {
        effects.push_back("bouh_v" + std::to_string(voice));
    }
    startSounds(rules.ambianceVolume, effects);
}

Ref<DisplayObject> MemoryView::face(const std::string& word, MemoryCard::Kind kind) const {
    const bool isSound = kind == MemoryCard::Kind::sound;
    if (!rules.icons) {
        if (isSound) throw std::logic_error("A memory game of word-book faces has no card that only says its word");
        return fittedWordPicture(word, rules.wordBookFace);
    }
    auto icon = getClip(rules.icons);
    icon->gotoAndStop(isSound ? "sound" : word);
    return icon;
}

bool MemoryView::isMonster(const MemoryCard& card) const {
    return rules.monster && card.word == rules.monster;
}

void layOnBoard(Sprite& cards, const MovieClip& decor, Rect card, int rows, double rowGap) {
    const double width = cardsPerRow * card.width + (cardsPerRow - 1) * columnGap;
    const double height = rows * card.height + (rows - 1) * rowGap;
    const Rect surface = decor.child("board.surface").boundsIn(decor);
    const double margin = ResolutionTools::posX(surfaceMargin);
    // With a card of 100 by 120, three rows and gaps of 8, the cards take 424 by 376; on a surface
    // of 400 by 400 with a margin of 12, the scale is min(1, 376 / 424, 376 / 376), about 0.89.
    const double scale = std::min({1.0, (surface.width - 2 * margin) / width, (surface.height - 2 * margin) / height});
    cards.setScale(scale);
    cards.x = surface.center().x - width * scale / 2 - card.x * scale;
    cards.y = surface.center().y - height * scale / 2 - card.y * scale;
}

Point placeOnBoard(int index, Rect card, double rowGap) {
    const auto [row, column] = std::div(index, cardsPerRow);
    return {column * (card.width + columnGap), row * (card.height + rowGap)};
}

void MemoryView::layCards() {
    layOnBoard(*cards, *ui, getClip("card")->localBounds(), rows, rules.rowGap);
}

void MemoryView::updateCardSet(const std::vector<std::string>& words) {
    using enum MemoryCard::Kind;
    pairsLeft = static_cast<int>(words.size());
    errors.clear();
    cards->removeChildren();
    // The layer was faded to 0 when the last set was won.
    cards->setOpacity(1);

    std::vector<Ref<MemoryCard>> deck;
    for (const std::string& word : words) {
        const bool twoPictures = level == 1 || (rules.monster && word == rules.monster);
        for (const auto kind : {image, twoPictures ? image2 : sound}) {
            deck.push_back(make<MemoryCard>(getClip("card"), face(word, kind), word, kind, rules.rectoVerso));
        }
    }
    for (const auto& card : Random::shuffled(std::move(deck))) {
        // The count of cards laid so far is the index of this one: the seventh gets 6, which is
        // row 1, column 2.
        card->setPosition(placeOnBoard(cards->numChildren(), card->localBounds(), rules.rowGap));
        card->on(Event::click).add(this, [this, turned = card.get()] { turnCard(*turned); });
        cards->addChild(card);
    }
}

void MemoryView::turnCard(MemoryCard& card) {
    // A third press while a wrong pair still shows turns that pair back at once and begins a new
    // attempt; as firstCard is then empty, the press may even be on one of those two cards.
    if (secondCard) turnBack();
    if (firstCard == &card) return;

    SoundManager::play("flipCardSound");
    card.clickCard();
    if (isMonster(card)) {
        SoundManager::play("bouh_v" + std::to_string(1 + Random::index(rules.monsterVoices)));
    } else {
        if (level == 1 || card.isSoundCard) sayWord(card.word);
        if (level == 2 && errors[card.word] >= errorsBeforeHint) openKivoBubble(card.word, !card.isSoundCard);
    }

    (firstCard ? secondCard : firstCard) = card;
    if (!secondCard) return;
    attemptEnded.dispatch(isMonster(*firstCard) ? std::string() : firstCard->word);
    firstCard->word == card.word ? takePair() : rejectPair();
}

void MemoryView::takePair() {
    onGoodAnswer(*secondCard, turnTime);
    // Emptying both slots now lets the next pair be turned while these two cards still show and
    // fade.
    for (const Ref<MemoryCard>& card : {std::exchange(firstCard, nullptr), std::exchange(secondCard, nullptr)}) {
        card->touchable = false;
        card->celebrate();
        tween(card, 200ms).delay(faceUpTime).alpha(0).then([card] { card->removeFromParent(); });
    }
    // A character with the lip-sync mouth shows their own glad or sorry one meanwhile.
    after(turnTime, [this] { react(ui->child("character"), "goodAnswer", nullptr, personFaceTime); });
    // The layer's fade ends at 1 s, just when the last two cards would begin their own, so they go
    // with it.
    if (--pairsLeft == 0) tween(cards, 500ms).delay(500ms).alpha(0).then([this] { allCardsValidated.dispatch(); });
}

void MemoryView::rejectPair() {
    // Counted under the word of the card turned first; the second card's word gets no error.
    if (!rules.spared || firstCard->word != rules.spared) ++errors[firstCard->word];
    delayedCall(firstCard, faceUpTime, [this] { turnBack(); });
    // On a top corner of the card turned last, so that it never lands on a card left face down, nor between two
    // portraits or on the middle of one, where their faces are.
    onWrongAnswer(topCornerOf(secondCard->stageBounds()), turnTime);
    after(turnTime, [this] { react(ui->child("character"), "wrongAnswer", nullptr, personFaceTime); });
}

void MemoryView::turnBack() {
    // Ends the delayed call of rejectPair, which is tied to firstCard: left running after an early
    // press, it would come when the slots are empty or hold another attempt.
    killTweens(firstCard);
    std::exchange(firstCard, nullptr)->unclickCard();
    std::exchange(secondCard, nullptr)->unclickCard();
    disposeKivoBubble();
}

void MemoryController::startDisplayingItems() {
    // Connected before the first set is made, or that set would reach no view.
    model->newCardSet.add(view.get(), &MemoryView::updateCardSet);
    view->attemptEnded.add(model.get(), &MemoryModel::setCurrentItem);
    view->allCardsValidated.add(model.get(), &MemoryModel::createCardSet);
    model->createCardSet();
}

}  // namespace kz
