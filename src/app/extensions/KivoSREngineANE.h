#pragma once

#include "app/extensions/SpeechEngine.h"

namespace kz {

// The speech engine of iOS devices. Elsewhere its operations answer at once, with fixed values or a log line.
class KivoSREngineANE : public SpeechEngine {
public:
    static KivoSREngineANE& getInstance();
    static bool isSupported();

    void initSREngine();
    // `acousticModelName` is "AcousticModelSpanish", "AcousticModelFrench" or "AcousticModelEnglish".
    void generateLanguageModel(const std::string& theme, const std::string& acousticModelName,
                               const std::string& level) override;
    void startSpeechRecognitionLoop();
    void stopSpeechRecognitionLoop();

    void startListening() override;
    // Unlike Android's, this ends the turn without a result.
    void stopListening();

    // In decibels, from -113 for silence to -50.
    [[nodiscard]] int getMicLevel() const;
    [[nodiscard]] std::string getInterfaceOrientation() const;
    // Answers with MICROPHONE_PERMISSION_STATUS, "true" when recording is allowed. Asks the user the first time.
    void checkMicrophonePermission();
    void showNativeRateAppPopUp();

protected:
    KivoSREngineANE() = default;

private:
    void onStatus(const std::string& code, const std::string& level) override;
    void onInputLevel(double level) override { inputLevel = level; }

    double inputLevel = 0;
};

}  // namespace kz
