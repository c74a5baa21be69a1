#pragma once

#include <filesystem>

#include "app/extensions/SpeechEngine.h"

namespace kz {

// The speech engine of Android devices and the desktop. It reads its model from copies in the cache folder.
class AndroSphinx : public SpeechEngine {
public:
    static constexpr const char* ANDROSPHINX_FOLDERNAME = "Androsphinx";
    static constexpr const char* ANDROSPHINX_RAW_SUBFOLDERNAME = "raw";

    static AndroSphinx& getInstance();
    static bool isSupported();

    // The description that DEVICE_INFO_RECEIVED brought; empty until `requestDeviceInfo` has been answered.
    static std::string getDeviceInfo() { return getInstance().deviceDescription; }
    void requestDeviceInfo();

    void initSREngine();
    // `acousticModelName` is "es", "fr" or "en". Answers with LM_GENERATED and SR_LOOP_INITIATED, or with ERROR.
    void generateLanguageModel(const std::string& theme, const std::string& acousticModelName,
                               const std::string& level) override;

    void startListening() override;
    // The turn still ends with its RESULT.
    void stopListening();

    // 200 for silence, 2200 at the loudest; 0 until the turn's first report.
    [[nodiscard]] int getMicLevel() const { return inputLevel; }
    [[nodiscard]] const std::string& getANELog() const { return logText; }

protected:
    AndroSphinx() = default;

private:
    void onStatus(const std::string& code, const std::string& level) override;
    void onInputLevel(double level) override;

    bool checkSupport();
    void transfer(const std::filesystem::path& source, const std::filesystem::path& destination);
    void log(const std::string& message);

    int inputLevel = 0;
    std::string deviceDescription;
    std::string logText;
};

}  // namespace kz
