#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kz {

// Decides whether a recognition result says the target: word by word, in order, blind to accents and extra words.
class AndrosphinxValidator {
public:
    using Callback = std::function<void()>;

    // Calls one of the callbacks, if it is given, before it returns. A rejection goes to the wrong-recognition log.
    static void validateSRResult(const std::string& itemToFind, const std::vector<std::string>& results,
                                 const Callback& callbackOK, const Callback& callbackNOK);
    // The same; 1 when the result is accepted and 0.3 when it is not.
    static double SpeechRecognitionScore(const std::string& itemToFind, const std::vector<std::string>& results,
                                         const Callback& callbackOK = {}, const Callback& callbackNOK = {});
};

}  // namespace kz
