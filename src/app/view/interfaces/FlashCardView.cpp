/*
 * Runs a self-playing show of a theme's words on a card that drops in from above and leaves the
 * same way. Control moves along a chain of tween callbacks: slideIn leads to playFromTitle, the
 * title card leads to showNextWord, and that alternates with showWord until the queue of keys is
 * empty. The end title then offers a replay, which refills the queue and starts the chain again.
 * Every step belongs to the owner named show, so closing it in slideOut cuts the chain wherever it
 * stands. Pictures and captions have a layer each, and emptyCard clears both before the next card
 * is built.
 */
#include "app/view/interfaces/FlashCardView.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/kzlayout/styles.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/languages/TranslationManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

using namespace ResolutionTools;

namespace {

// In design units.
constexpr int TEXT_TRANSLATION_OFFSET = 10;
// Used whole between logo and title, halved between a picture and its word, and one and a half
// times to lift the picture off the centre.
constexpr int IMAGE_MARGIN = 30;

constexpr const char* music = "flashcard";
constexpr double musicVolume = 0.25;
constexpr Seconds titleHold = 2600ms;
// Counted from the moment the word has faded in. A word card thus lasts 500 + 300 + 3630 + 300 =
// 4730 ms before the next one is built.
constexpr Seconds wordHold = 3630ms;
constexpr Seconds wordFade = 300ms;
// The frames after this one are the backgrounds for words, so the title must stay the first.
constexpr int titleFrame = 1;
constexpr Color ink = 0x5A4636;
constexpr Color titleColor = 0x6339C4;

// The sizes are in design units. The title is in the app's rounded face, like every heading; the word in the face
// made for reading.
Ref<TextField> makeCaption(const std::string& text, Point box, int fontSize, const std::string& font) {
    auto caption = make<TextField>(
        TextFormat{.font = font, .size = 1.0 * posY(fontSize), .color = ink, .bold = true, .align = TextAlign::center});
    caption->setSize(posX(box.x), posY(box.y));
    caption->setShrinkToFit(true);
    caption->setText(text);
    // Both callers fade the caption in, so it has to start transparent.
    caption->alpha = 0;
    center(caption);
    return caption;
}

}  // namespace

FlashCardView::FlashCardView() {
    // Building waits until the view is on the display, and addOnce keeps a later re-adding from
    // building it all twice.
    on(Event::addedToStage).addOnce(this, &FlashCardView::slideIn);
}

void FlashCardView::slideIn() {
    theme = AccountManager::currentThemeSelected;
    addChild(global::getMCInterface("DarkBackground"));
    addChild(card = global::getMCInterface("flashcardBackground"));
    pictureLayer = add<Sprite>();
    textLayer = add<Sprite>();
    startMusic();

    card->gotoAndStop(titleFrame);
    center(card);
    closeButton = global::getMCInterface("BtnClosePopUp");
    closeButton->name = "btnClose";
    closeButton->visible = false;
    // Worked out from the card's resting place, so this must come before the card is moved above
    // the screen.
    closeButton->setPosition({card->x + card->width() - closeButton->width() / 2, card->y - closeButton->height() / 4});
    addChild(closeButton);
    closeButton->on(Event::click).add(this, &FlashCardView::slideOut);
    // Kept while the card leaves, so that a second press does not reach the menu under it.
    AndroidHelper::instance().onBackAndroid(this).add(this, &FlashCardView::slideOut);

    // Reads the resting height and lifts the card out of sight in one step: a card 700 high
    // resting at 40 goes to -700 and slides back to 40.
    const double restY = std::exchange(card->y, -card->height());
    show.tween(card, 300ms).y(restY).then([this] { playFromTitle(); });
    show.tween(card->child("whiteCache"), 300ms).delay(300ms).alpha(0).ease(Ease::cubicOut);
}

void FlashCardView::startMusic() {
    // Stopping first keeps a replay from laying a second copy over music that still runs. Playing
    // again also restores the volume, which the last word faded to 0.
    SoundManager::stop(music);
    SoundManager::play(music, true, musicVolume);
}

void FlashCardView::playFromTitle() {
    const auto& words = ActivityContent::getThemeVocabularyList(theme);
    // A fresh copy for each run, because showNextWord uses the queue up.
    vocabularyWordLeft.assign(words.begin(), words.end());
    showTitle(500ms, [this] {
        const auto fadeOut = [this](DisplayObject& part) {
            return show.tween(part, 500ms).delay(titleHold).alpha(0).ease(Ease::cubicIn);
        };
        // Index 0 is the logo here and the title below, since showTitle has just emptied both
        // layers and added one child to each. The two fades run for the same time, so only one of
        // them carries the chain on.
        fadeOut(pictureLayer->childAt(0));
        fadeOut(textLayer->childAt(0)).then([this] { showNextWord(); });
    });
}

// Serves as both the opening and the end card. The callback runs once the title has faded in, and
// decides which of the two it is: fade out and go on to the words, or offer a replay.
void FlashCardView::showTitle(Seconds delay, std::function<void()> shown) {
    emptyCard();
    card->gotoAndStop(titleFrame);
    closeButton->visible = true;

    const auto title =
        makeCaption(Text::upper(TranslationManager::getThemeTranslation(theme)), {700, 60}, 54, styles::FONT_CAFFE);
    title->name = "title";
    title->setTextColor(titleColor);
    // The outline keeps it readable on the dark cover of the end card.
    title->setOutline(posX(5), 0xFFFFFF);
    const auto logo = global::getMCInterface("flashcardVideoLogo");
    center(logo);
    logo->alpha = 0;
    // Title and logo share the centre at first, then move apart. At a scale of 1, with a logo 200
    // high and the title at 350, the title goes to 450 and the logo to 450 - 200 - 30 = 220.
    title->y += logo->height() / 2;
    logo->y = title->y - logo->height() - posY(IMAGE_MARGIN);
    pictureLayer->addChild(logo);
    textLayer->addChild(title);

    show.tween(logo, 800ms).delay(delay).alpha(1).ease(Ease::cubicOut);
    show.tween(title, 800ms).delay(delay).alpha(1).ease(Ease::cubicOut).then(std::move(shown));
    AnalyticsManager::logEvent("Flashcard", {{"Theme", theme}});
}

void FlashCardView::showNextWord() {
    if (vocabularyWordLeft.empty()) return showTitle(200ms, [this] { offerReplay(); });
    // One key left means the last word is about to show, so the 3 s fade ends while its card is
    // still up.
    if (vocabularyWordLeft.size() == 1) SoundManager::fadeTo(music, 0, 3s);
    // showWord gets a reference into the queue, so the key may be removed only after the call. The
    // callback that plays the voice holds its own copy.
    showWord(vocabularyWordLeft.front());
    vocabularyWordLeft.pop_front();
}

void FlashCardView::showWord(const std::string& key) {
    emptyCard();
    turnToAnotherBackground();

    const auto picture = SWFAssetsManager::getImage(theme + "_big_" + key);
    center(picture);
    picture->y -= posY(1.5 * IMAGE_MARGIN);
    picture->alpha = 0;
    pictureLayer->addChild(picture);
    show.tween(picture, wordFade).alpha(1);

    const auto word = makeCaption(Text::capitalized(TranslationManager::getSpelling(theme, key)), {500, 80}, 35,
                                  styles::getFontName("playtime"));
    // The word drifts downwards through this height: it enters 10 design units above, rests here,
    // and leaves 10 below.
    const double restY = picture->y + picture->height() + posY(IMAGE_MARGIN / 2.0);
    const double slide = posY(TEXT_TRANSLATION_OFFSET);
    word->name = "word";
    word->y = restY - slide;
    textLayer->addChild(word);

    const auto leave = [=, this] {
        show.tween(picture, wordFade).alpha(0);
        show.tween(word, wordFade).alpha(0).y(restY + slide).then([this] { showNextWord(); });
    };
    show.tween(word, wordFade)
        .delay(500ms)
        .alpha(1)
        .y(restY)
        .ease(Ease::cubicOut)
        .onStart([key] { SoundManager::play("kivobook-" + key); })
        .then([this, leave] { show.after(wordHold, leave); });
}

void FlashCardView::turnToAnotherBackground() {
    std::vector<int> others;
    // Leaves out the title frame and the current one: with 4 frames and the card on 3, the choice
    // is 2 or 4. The clip needs at least 3 frames, or nothing is left to pick for a second word.
    for (int frame = titleFrame + 1; frame <= card->totalFrames(); ++frame) {
        if (frame != card->currentFrame()) others.push_back(frame);
    }
    card->gotoAndStop(Random::pick(others));
}

void FlashCardView::offerReplay() {
    const auto cover = global::getMCInterface("flashcardDarkBG");
    cover->setPosition(card->position());
    // In the picture layer the cover hides the logo but stays under the title, which is in the
    // layer above.
    pictureLayer->addChild(cover);

    replayButton = global::getMCInterface("flashcardVideoReplayBtn");
    replayButton->name = "btnReplay";
    center(replayButton);
    addChild(replayButton);
    // Bound to the show, so a press no longer counts once the card is leaving. The button itself
    // stays until showTitle empties the card.
    replayButton->on(Event::click).addOnce(&show, [this, cover] {
        cover->removeFromParent();
        startMusic();
        show.after(300ms, [this] { playFromTitle(); });
    });
}

void FlashCardView::emptyCard() {
    pictureLayer->removeChildren();
    textLayer->removeChildren();
    removeChild(std::exchange(replayButton, nullptr));
}

void FlashCardView::slideOut() {
    // A closed show doubles as the sign that the card is already leaving, so a second press
    // changes nothing.
    if (show.isClosed()) return;
    show.close();
    emptyCard();
    closeButton->visible = false;
    // These tweens belong to the view, because the show's owner has just been closed. The white
    // layer covers the card in 500 ms, then the card leaves, and the view is disposed of after 900
    // ms.
    tween(card->child("whiteCache"), 500ms).alpha(1).ease(Ease::cubicIn);
    tween(card, 400ms).delay(500ms).y(-card->height()).ease(Ease::quadIn).then([this] { dispose(); });
}

void FlashCardView::onDispose() {
    // Covers a disposal that did not come through slideOut.
    show.close();
    backSignal.dispatch();
    SoundManager::stop(music);
}

}  // namespace kz
