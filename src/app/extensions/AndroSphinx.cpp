#include "app/extensions/AndroSphinx.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/utils/Debugger.h"
#include "app/utils/Misc.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"

namespace kz {
namespace {

namespace fs = std::filesystem;
using namespace AndroSphinxEvent;

constexpr double silenceLevel = 200;
constexpr double loudestLevel = 2200;

// Each file is replaced in one step, because the recogniser may still be reading the older copy.
void copyAll(const fs::path& source, const fs::path& destination) {
    if (!fs::is_directory(source)) return File(destination).write(File(source).read());
    for (const auto& entry : fs::directory_iterator(source)) copyAll(entry, destination / entry.path().filename());
}

// What follows the maker's name, which starts the app's own folders on a device.
std::string shortened(const fs::path& path) {
    constexpr std::string_view maker = "larko.";
    const std::string text = path.string();
    const auto found = std::search(text.begin(), text.end(), maker.begin(), maker.end(), [](char letter, char wanted) {
        return std::tolower(static_cast<unsigned char>(letter)) == wanted;
    });
    return found == text.end() ? text : std::string(found + std::ssize(maker), text.end());
}

}  // namespace

AndroSphinx& AndroSphinx::getInstance() {
    struct Instance : AndroSphinx {};
    return Runtime::current().service<Instance>();
}

bool AndroSphinx::isSupported() {
    return Text::contains(platform().device->osDescription(), "Linux");
}

void AndroSphinx::requestDeviceInfo() {
    if (checkSupport()) reportLater(DEVICE_INFO_RECEIVED, Misc::getDeviceDescription());
}

// The recogniser needs nothing until it gets its first model.
void AndroSphinx::initSREngine() {
    checkSupport();
}

void AndroSphinx::generateLanguageModel(const std::string& theme, const std::string& acousticModelName,
                                        const std::string& level) {
    if (!checkSupport()) return;
    const Files& files = *platform().files;
    const fs::path cache = files.folder(Folder::cache) / ANDROSPHINX_FOLDERNAME;
    const auto shipped =
        SpeechModel::shipped(files.folder(Folder::application), acousticModelName, theme, std::stoi(level));
    if (const auto missing = shipped.missingFile()) return reportLater(ERROR, "Missing " + missing->string());

    auto copy = SpeechModel::shipped(cache, acousticModelName, theme, shipped.level);
    copy.acousticModel = cache / acousticModelName;
    copy.dictionary = cache / (theme + ".dic");
    // Made by the recogniser, for the owner only.
    copy.workFolder = cache / ANDROSPHINX_RAW_SUBFOLDERNAME;
    transfer(shipped.phrases, copy.phrases);
    transfer(shipped.languageModel, copy.languageModel);
    transfer(shipped.acousticModel, copy.acousticModel);
    transfer(shipped.dictionary, copy.dictionary);
    // The phoneme network's spelling of the phrases, which the recogniser reads beside the dictionary.
    auto phonemes = shipped.dictionary;
    auto phonemesCopy = copy.dictionary;
    transfer(phonemes.replace_extension(".ipa"), phonemesCopy.replace_extension(".ipa"));

    log("raw path:" + shortened(copy.workFolder));
    log("dic path:" + shortened(copy.phrases));
    log("arpa path:" + shortened(copy.languageModel));
    log("acousticModel path:" + shortened(copy.acousticModel));
    log("acousticDic path:" + shortened(copy.dictionary));
    loadModel(copy);
}

// A failed copy does not stop the request: an older copy may serve, and without one the engine reports an error.
void AndroSphinx::transfer(const fs::path& source, const fs::path& destination) {
    try {
        copyAll(source, destination);
    } catch (const std::system_error& error) {
        log("transfer :  ERROR " + std::string(error.what()) + " " + shortened(source) + " " + shortened(destination));
    }
}

void AndroSphinx::startListening() {
    if (!checkSupport()) return;
    inputLevel = 0;
    beginTurn();
}

void AndroSphinx::stopListening() {
    if (checkSupport()) finishTurn();
}

void AndroSphinx::onStatus(const std::string& code, const std::string& level) {
    on(code).dispatch(level);
    if (code == LEVEL_CHANGE) inputLevel = std::stoi(level);
    if (code == DEVICE_INFO_RECEIVED) deviceDescription = level;
    // This engine starts its loop by itself.
    if (code == LM_GENERATED) onStatus(SR_LOOP_INITIATED, "");
}

void AndroSphinx::onInputLevel(double level) {
    onStatus(LEVEL_CHANGE, std::to_string(nearest(std::lerp(silenceLevel, loudestLevel, level / 100))));
}

bool AndroSphinx::checkSupport() {
    if (!isSupported()) log("is not supported on this platform");
    return isSupported();
}

void AndroSphinx::log(const std::string& message) {
    const std::string line = "AndroSphinxANE: " + message;
    logText += line + '\n';
    if (on(LOG).listenerCount() > 0) {
        on(LOG).dispatch(line);
    } else {
        Debugger::log(line);
    }
}

}  // namespace kz
