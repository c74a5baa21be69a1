/*
 * Plays one turn of a speaking game as a child would: it takes the target word from the view,
 * touches the speech button, waits until the button is past "repeat" and, if it is then
 * "listening", says the answer and waits for the listening to end.
 */
#include "players/SpeakingPlayer.h"

#include <algorithm>

#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "catalogue/Catalogue.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

std::string answerTo(const std::string& key, int level, bool right) {
    const auto& words = Catalogue::find(languageOf(Constants::APP_ID), AccountManager::currentThemeSelected)->words;
    const auto asked = static_cast<std::size_t>(std::ranges::find(words, key, &Catalogue::Word::key) - words.begin());
    // The wrong answer lies half the list further on, wrapping round: of 10 words, index 7 gives
    // (7 + 5) % 10 = 2. For a right answer, at() throws if the key is not in the theme.
    const Catalogue::Word& word = words.at(right ? asked : (asked + words.size() / 2) % words.size());
    return Text::replaceAll(Text::lower(level == 3 ? word.sentence : word.phrase), ",", "");
}

}  // namespace

void playSpeaking(Driver& driver, ExpView& view, bool right) {
    SoundToolView& button = *view.soundTool;
    const std::string key = view.target();
    if (key.empty() || !button.takesTaps()) return;
    // Time to see what is shown.
    driver.wait(400ms);
    if (!driver.touch(button)) return driver.tap(Point{5, 5});
    driver.waitUntil([&] { return button.state() != "repeat"; });
    if (button.state() != "listening") return;
    driver.wait(200ms);
    driver.say(answerTo(key, view.level, right));
    driver.waitUntil([&] { return button.state() != "listening"; });
}

}  // namespace kz
