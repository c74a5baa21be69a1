/*
 * Cuts the text and the recording out of a posted form, picks the speech models whose phrases fit
 * the text and hands all three to the recogniser. Its callback turns the verdict into JSON for the
 * listener. The themes are read at the first valid request and kept for later ones.
 */
#include "services/SpeechVerificationService.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/WaveFile.h"

namespace kz {
namespace {

using nlohmann::json;

constexpr int statusOk = 200;
constexpr int statusBadRequest = 400;

// Returns a view into `body`, which must outlive it. The first line of the body serves as the
// boundary, and a part without a boundary after it is not found.
std::optional<BytesView> formField(BytesView body, const std::string& name) {
    const std::string delimiter = "\r\n" + std::string(body.substr(0, body.find("\r\n")));
    constexpr BytesView emptyLine = "\r\n\r\n";
    // Skipping only the line break leaves the next boundary at the front, so each part starts
    // alike.
    for (std::size_t end = 0; (end = body.find(delimiter)) != BytesView::npos; body.remove_prefix(end + 2)) {
        const BytesView part = body.substr(0, end);
        const std::size_t headersEnd = part.find(emptyLine);
        // The leading `; ` keeps `filename="file"` from passing for `name="file"`, and the name
        // must stand before the blank line, not in the content.
        if (headersEnd != BytesView::npos && part.find("; name=\"" + name + '"') < headersEnd) {
            return part.substr(headersEnd + emptyLine.size());
        }
    }
    return std::nullopt;
}

HttpResponse answer(int status, const json& document) {
    // The text comes from the request: with `replace`, invalid UTF-8 in it does not make `dump`
    // throw.
    return {status, document.dump(-1, ' ', false, json::error_handler_t::replace)};
}

HttpResponse answerFor(const std::string& category, const Verification& verification) {
    json words = json::array();
    for (const auto& word : verification.words) {
        words.push_back({{"word", word.text}, {"quality_score", std::round(word.score)}});
    }
    const json result{
        {"category", category}, {"hypothesis_score", std::round(verification.score)}, {"word_breakdown", words}};
    return answer(statusOk, {{"results", json::array({result})}});
}

}  // namespace

SpeechVerificationService::SpeechVerificationService(std::shared_ptr<Files> files,
                                                     std::shared_ptr<Recognizer> recognizer)
    : files(std::move(files)), recognizer(std::move(recognizer)) {}

Http::Transfer SpeechVerificationService::send(HttpRequest request, Listener listener) {
    const auto category = formField(request.body, "category");
    const auto file = formField(request.body, "file");
    if (request.method != "POST" || !category || !file) {
        listener.done(answer(statusBadRequest, {{"error", "A form with a category and a file must be posted."}}));
        return {};
    }

    // A damaged recording or a missing model scores 0: it is still a verdict, so that nothing passes unheard.
    const std::string text(*category);
    // The callback owns a copy of the text, as `category` views a body that ends with this call.
    recognizer->verify(themesWith(text), readWaveFile(*file).value_or(Utterance()), text,
                       [text, done = std::move(listener.done)](const Verification& verification) {
                           done(answerFor(text, verification));
                       });
    return {};
}

std::vector<SpeechModel> SpeechVerificationService::themesWith(const std::string& text) {
    if (themes.empty()) readThemes();
    std::map<int, std::vector<SpeechModel>> byExtraWords;
    for (const auto& theme : themes) {
        if (const auto match = theme.phrases.find(text)) byExtraWords[match->extraWords].push_back(theme.model);
    }
    // The map is sorted, so its first entry has the fewest extra words: matches with 2, 0 and 0
    // give the two models with 0.
    return byExtraWords.empty() ? std::vector<SpeechModel>() : byExtraWords.begin()->second;
}

void SpeechVerificationService::readThemes() {
    const auto appFolder = files->folder(Folder::application);
    std::error_code missing;
    std::set<std::filesystem::path> lists;
    // The set gives a fixed order, which directory iteration does not promise. With the error
    // code, a missing folder yields no entries instead of throwing, and `themes` stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(appFolder / "dictionaries", missing)) {
        lists.insert(entry);
    }
    for (const auto& list : lists) {
        auto model = SpeechModel::shipped(appFolder, "en", list.stem().string(), 1);
        model.workFolder = files->folder(Folder::cache);
        themes.push_back({model, PhraseList::read(list)});
    }
}

}  // namespace kz
