#pragma once

#include <vector>

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/PhraseList.h"
#include "platform/Recognizer.h"

namespace kz {

// Stands in for the English edition's speech-verification service, with the on-device recogniser. It takes a multipart
// form with a WAVE "file" and the "category" that should be said in it, and answers with scores from 0 to 100.
class SpeechVerificationService : public Http {
public:
    SpeechVerificationService(std::shared_ptr<Files> files, std::shared_ptr<Recognizer> recognizer);

    [[nodiscard]] Transfer send(HttpRequest request, Listener listener) override;

private:
    struct Theme {
        SpeechModel model;
        PhraseList phrases;
    };

    // A request does not name its theme, so the rivals of a text are the phrases of every theme that has it.
    std::vector<SpeechModel> themesWith(const std::string& text);
    void readThemes();

    std::shared_ptr<Files> files;
    std::shared_ptr<Recognizer> recognizer;
    std::vector<Theme> themes;
};

}  // namespace kz
