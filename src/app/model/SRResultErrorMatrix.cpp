/*
 * Decides whether a wrongly heard word still counts as the right one, and collects the hypotheses
 * that did not. Both work on upper-case texts: a fixed table lists, per target, what is accepted
 * in its place, and a log shared by the whole program gathers the rejected hypotheses. The log
 * grows with each call until it is cleared or exchanged, and sending it does not empty it.
 */
#include "app/model/SRResultErrorMatrix.h"

#include <algorithm>
#include <span>

#include "app/model/api/APIManager.h"
#include "app/model/dataschemes/UserData.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

// Applies to each call, not to the entry: a word rejected three times can gather up to fifteen
// hypotheses.
constexpr std::size_t mostHypothesesLogged = 5;

// clang-format off
const std::map<std::string, std::vector<const char*>> confusions{
    {"APRICOT", {"PEAR", "COCONUT"}}, {"BELT", {"HAT"}}, {"BIRD", {"PARROT", "DOG"}}, {"DOG", {"CAT"}},
    {"DOLL", {"GAME"}}, {"FOUR", {"EIGHT", "TWELVE"}}, {"GLASSES", {"HAT"}}, {"GREY", {"RED"}},
    {"GLOBE", {"DOLL", "BEAR"}}, {"HAMSTER", {"CAT"}}, {"PANTS", {"SUIT"}}, {"PARROT", {"RAT", "CAT"}},
    {"PURPLE", {"BROWN"}}, {"RED", {"BROWN"}}, {"PUPPET", {"KITE", "BOOK"}}, {"SHOES", {"SUIT"}}, {"SHORTS", {"SHIRT"}},
    {"SKIRT", {"HAT"}}, {"SLIPPERS", {"SUIT"}}, {"TIE", {"HAT"}}, {"TSHIRT", {"SHIRT"}}, {"TURTLE", {"CAT"}},
    {"TWELVE", {"TEN"}}, {"WATERMELON", {"BANANA"}}, {"WHITE", {"BLACK"}}, {"UGLY", {"ANGRY", "OLD"}},
    {"CLEAN", {"THIN"}}, {"SHY", {"SAD"}}, {"DIRTY", {"THIN"}}, {"FUNNY", {"OLD"}}, {"COLD", {"HOT", "TODAY"}},
    {"STORMY", {"TODAY"}}, {"SURFBOARD", {"SKIRT"}}, {"LOBSTER", {"DOLPHIN"}}, {"OCTOPUS", {"FISH"}},
    {"SEAHORSE", {"WHALE", "SEA"}}, {"HELICOPTER", {"CAN"}}, {"BIKE", {"VAN"}}, {"TOILET", {"TOWEL"}},
    {"MARACAS", {"BASS", "DRUMS"}}, {"SCHOOLBAG", {"SCHOOL BAG", "SCHOOL", "BAG"}}, {"MIDNIGHT", {"TWELVE O CLOCK"}},
    {"TOWEL", {"SHAVER"}}, {"MIRROR", {"TOWEL"}}, {"ITALY", {"YOU SHOULD", "JAPAN", "TO YOU"}},
    {"BINOCULARS", {"KNIFE"}}, {"CUP", {"KETTLE"}}, {"TABLECLOTH", {"MAKER"}}, {"CHAIRLIFT", {"CHAIR LIFT"}},
    {"PIRATA", {"HADA"}}, {"BACON", {"PAN"}}, {"KETCHUP", {"QUESO"}},

    {"BOARD GAME", {"BLOCKS GAME"}}, {"PLAYING CARDS", {"TRAIN CHESS", "TRAIN"}},
    {"BATHING CAP", {"BEACH CAP", "HAT", "CAP"}}, {"FLIP FLOPS", {"FLIP", "FLOPS"}}, {"KILLER WHALE", {"WHALE"}},
    {"PENCIL SHARPENER", {"PENCIL", "CHALK"}}, {"PAIR OF SCISSORS", {"SCISSORS", "PAIR OF"}},
    {"ROLLER SKATES", {"ROLLER", "SKATES"}}, {"CAMPER VAN", {"CAMPER"}}, {"ALARM CLOCK", {"ALARM", "CLOCK", "BOOK"}},
    {"QUARTER TO EIGHT", {"QUARTER EIGHT", "QUARTER TO TO EIGHT"}},
    {"QUARTER TO FOUR", {"QUARTER FOUR", "QUARTER TO TO FOUR"}},
    {"QUARTER TO TWELVE", {"QUARTER TWELVE", "QUARTER TO TO TWELVE"}},
    {"NINE O CLOCK", {"NINE CLOCK", "NINE TO CLOCK"}}, {"FIVE O CLOCK", {"FIVE CLOCK", "FIVE TO CLOCK"}},
    {"ONE O CLOCK", {"ONE CLOCK", "ONE TO CLOCK"}}, {"TWO FIFTEEN", {"QUARTER PAST TWO"}},
    {"SEVEN THIRTY", {"HALF PAST SEVEN"}}, {"HALF PAST TEN", {"TEN THIRTY"}}, {"HALF PAST THREE", {"THREE THIRTY"}},
    {"QUARTER PAST ELEVEN", {"ELEVEN FIFTEEN"}}, {"QUARTER PAST SIX", {"SIX FIFTEEN"}},
    {"TO THE RIGHT OF", {"RIGHT OF"}}, {"TO THE LEFT OF", {"LEFT OF"}}, {"HOT CHOCOLATE", {"HOT SUGAR"}},
    {"THE UNITED KINGDOM", {"UNITED KINGDOM"}}, {"THE UNITED STATES", {"UNITED STATES"}}, {"WATER BOTTLE", {"BOTTLE"}},
    {"PAPA NOEL", {"HADA NOEL"}},
};
// clang-format on

}  // namespace

// Works in one direction. For "BIRD" the hypothesis "A PARROT" passes, as the row lists "PARROT",
// but for "PARROT" the hypothesis "BIRD" fails. A row does not list its own target, so an exact
// answer has to be recognised elsewhere.
bool SRResultErrorMatrix::validateWithErrorMatrix(const std::string& word, const std::string& hypothesis) {
    const auto row = confusions.find(word);
    // A word without a row has no accepted substitutes, so the answer is false.
    return row != confusions.end() &&
           std::ranges::any_of(row->second, [&](const auto& accepted) { return Text::contains(hypothesis, accepted); });
}

void SRResultErrorMatrix::addToWrongRecognitionMatrix(const std::string& currentWord,
                                                      const std::vector<std::string>& hypothesis) {
    // Creates the entry on a word's first rejection, even when the list of hypotheses is empty.
    std::string& entry = wrongRecognitions[currentWord];
    // The minimum is needed because asking a span for more elements than it has is undefined.
    for (const auto& text : std::span(hypothesis).first(std::min(hypothesis.size(), mostHypothesesLogged))) {
        // "CAT" followed by "HAT" and "BAT" becomes "CAT-HAT-BAT". The separator is left out only
        // while the entry is empty.
        entry += entry.empty() ? text : "-" + text;
    }
}

void SRResultErrorMatrix::initWrongRecognitionMatrix() {
    wrongRecognitions.clear();
}

// Lets a caller put the running log aside, passing an empty one, and restore it later with a
// second call.
SRResultErrorMatrix::Log SRResultErrorMatrix::exchangeWrongRecognitionMatrix(Log other) {
    return std::exchange(wrongRecognitions, std::move(other));
}

void SRResultErrorMatrix::syncWrongRecognitionMatrix(const std::string& activity) {
    // The log goes out with the user's id. A caller that wants to start afresh must clear it with
    // initWrongRecognitionMatrix.
    APIManager::getInstance().updateSRErrorMatrix(wrongRecognitions, activity, UserData::stringID);
}

}  // namespace kz
