/*
 * Keeps the phrase models of themes that were asked for, so that further recordings can be scored
 * without building them again.
 */
#include "platform/backends/sphinx/SphinxScorer.h"

namespace kz {
namespace {

// The word book asks for any theme of the edition; a few are kept.
constexpr std::size_t mostThemesKept = 12;

}  // namespace

const std::vector<PhraseModel>& SphinxScorer::modelsOf(const Phrases& phrases) {
    const auto key = std::make_pair(phrases.model.phrases, phrases.withSentences);
    if (const auto found = ready.find(key); found != ready.end()) return found->second;
    auto models = scorer.phrasesOf(phrases.model, phrases.withSentences);
    // The new models are built before the others are dropped, so an error while building leaves
    // those in place.
    if (ready.size() >= mostThemesKept) ready.clear();
    return ready.emplace(key, std::move(models)).first->second;
}

void SphinxScorer::prepare(const Phrases& phrases) {
    // Dropping the entry first makes modelsOf build the theme anew.
    ready.erase({phrases.model.phrases, phrases.withSentences});
    modelsOf(phrases);
}

std::vector<PhraseScore> SphinxScorer::score(const Utterance& recording, const std::vector<Phrases>& themes) {
    if (themes.size() == 1) return scorer.score(recording, modelsOf(themes.front()));
    std::vector<PhraseModel> all;
    // Copies are needed, because a later call of modelsOf may clear `ready` and with it the models
    // of an earlier theme.
    for (const auto& theme : themes) std::ranges::copy(modelsOf(theme), std::back_inserter(all));
    return scorer.score(recording, all);
}

}  // namespace kz
