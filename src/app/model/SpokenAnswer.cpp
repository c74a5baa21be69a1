/*
 * Builds the text the child has to say and reduces the service's result to one score.
 */
#include "app/model/SpokenAnswer.h"

#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"

namespace kz::SpokenAnswer {

std::string expectedText(const std::string& target, const std::string& sentenceModel) {
    // "conejillo_de_indias" becomes "CONEJILLO DE INDIAS".
    const std::string word = Text::replaceAll(Text::upper(target), "_", " ");
    const std::string text = sentenceModel.empty() ? word : Text::replaceFirst(sentenceModel, "{word}", word);
    return Constants::USE_SOAPBOX ? Text::lower(text) : text;
}

int score(const SoapboxResult& result, const std::string& key, int level) {
    int total = toInt(result.hypothesis_score);
    if (level != 3) return total;
    for (const auto& entry : result.word_breakdown) {
        if (entry.word != key) continue;
        Debugger::log("Score on voc word is " + Text::fromNumber(entry.quality_score));
        // A sentence at 80 and a word at 60 give 70. Each further matching entry is averaged in
        // again, so later ones weigh more.
        total = toInt(total + entry.quality_score) / 2;
    }
    return total;
}

}  // namespace kz::SpokenAnswer
