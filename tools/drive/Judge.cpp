/*
 * Plays recordings into the app's speech recognition and tells whether a given word would have
 * been accepted. The constructor starts the recognition loop for a theme and level, `listen` plays
 * one recording and keeps what was heard, and `verdictOn` compares that with a word, so `listen`
 * has to come first. One hearing can be judged against several words. The loop and the selected
 * theme are state shared with the app, which the destructor puts back.
 */
#include "drive/Judge.h"

#include "app/controller/MicrophoneManager.h"
#include "app/model/SpokenAnswer.h"
#include "app/model/account/AccountManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/AndrosphinxValidator.h"
#include "platform/VoiceDetector.h"

namespace kz {
namespace {

constexpr int defaultStrictness = 1;
constexpr Seconds longestWait = 60s;
// After the end of the file, the speech button's time limit is taken to run out.
constexpr Seconds timeLimitAfterSound = 2s;

// Takes the place of the speech button on a game's screen: its `startListening` signal opens a
// turn, and the display calls do nothing.
class UnseenButton : public SpeechButton {
public:
    void showPushToTalkMode() override {}
    void showAnalyzingMode() override {}
    void showGoodResult() override {}
    void showWrongResult(bool /*useTryAgain*/) override {}
    void dispose() override {}
};

const Catalogue::Topic& topicOf(const std::string& theme) {
    const auto* topic = Catalogue::find(languageOf(Constants::APP_ID), theme);
    if (!topic) throw std::runtime_error("This edition has no theme " + theme);
    return *topic;
}

Seconds lengthOf(const Utterance& sound, std::size_t samples) {
    return Seconds(static_cast<double>(samples) / sound.rate);
}

Seconds endOfSpeechIn(const Utterance& sound) {
    VoiceDetector detector(sound.rate);
    detector.hear(sound.samples);
    const auto voice = detector.voice();
    // `end` is a sample index, turned into time by the rate. Where no voice is detected, the end
    // of the recording counts as the end of speech.
    return lengthOf(sound, voice ? voice->end : sound.samples.size());
}

}  // namespace

void say(Driver& driver, const Utterance& sound) {
    driver.machine().voice().sayRecording(sound);
    driver.wait(lengthOf(sound, sound.samples.size()));
}

Judge::Judge(Driver& driver, const std::string& theme, int level)
    : driver(driver), topic(topicOf(theme)), level(level), button(make<UnseenButton>()) {
    // `loopWasRunning` was read when the members were initialised, before this call changes the
    // answer.
    KivoSREngineManager::startSRLoop(theme, level);
    if (!driver.waitUntil([] { return KivoSREngineManager::isReady; }, longestWait)) {
        throw std::runtime_error("The recognition loop did not start");
    }
    // Done only after the loop is ready: if the constructor throws, the destructor does not run,
    // and the app's selected theme must still be its own.
    selectedTheme = std::exchange(AccountManager::currentThemeSelected, theme);
    KivoSREngineManager::useTrainingSoundTool(button);
}

Judge::~Judge() {
    KivoSREngineManager::disposeTrainingSoundTool();
    AccountManager::currentThemeSelected = selectedTheme;
    if (loopWasRunning) {
        KivoSREngineManager::startSRLoop(selectedTheme, AccountManager::currentActivityLevel);
    } else {
        KivoSREngineManager::stopSRLoop();
        MicrophoneManager::stopMicrophone();
    }
}

void Judge::listen(const Utterance& sound) {
    // Taken before playing starts, as the offset counts from now. If speech ends 1.2 s into the
    // recording and the result comes at 1.5 s, the delay is 0.3 s; a result before the end of
    // speech gives 0.
    const Seconds speechEnd = now() + endOfSpeechIn(sound);
    bool isOver = false;
    // Declared after `isOver`, so it is destroyed first and the listener goes before the local
    // variables it refers to.
    Owner turn;
    KivoSREngineManager::resultReceived.addOnce(&turn, [&](const Hypotheses& hypotheses) {
        heard = hypotheses;
        hearingDelay = Constants::USE_SOAPBOX ? 0s : std::max<Seconds>(now() - speechEnd, 0s);
        isOver = true;
    });
    turn.after(lengthOf(sound, sound.samples.size()) + timeLimitAfterSound, &KivoSREngineManager::forceStopRecording);
    button->startListening.dispatch();
    say(driver, sound);
    if (!driver.waitUntil([&] { return isOver; }, longestWait)) throw std::runtime_error("The turn did not end");
}

Judge::Verdict Judge::verdictOn(const std::string& key) {
    const Catalogue::Word* word = topic.find(key);
    if (!word) throw std::runtime_error(topic.key + " has no word " + key);
    // Only level 3 puts the word into the topic's sentence pattern.
    const std::string expected = SpokenAnswer::expectedText(word->target, level == 3 ? topic.pattern : "");
    if (!Constants::USE_SOAPBOX) {
        Verdict verdict{.delay = hearingDelay};
        AndrosphinxValidator::validateSRResult(expected, heard, [&] { verdict.accepted = true; }, {});
        return verdict;
    }

    const Seconds sent = now();
    // Empty means that no answer has come yet. An answer without a result sets it to false, which
    // ends the wait as a rejection, not as an error. The score has to be above the pass mark; an
    // equal one is rejected.
    std::optional<bool> accepted;
    Owner request;
    APIManager::getInstance().soapboxResultReceived.addOnce(&request, [&](const auto& result) {
        const int passMark = Constants::SOAPBOX_SCORE_DIFFICULTY_THRESHOLDS[defaultStrictness];
        accepted = result && SpokenAnswer::score(*result, key, level) > passMark;
    });
    APIManager::getInstance().sendRecoToSoapbox(expected);
    if (!driver.waitUntil([&] { return accepted.has_value(); }, longestWait)) {
        throw std::runtime_error("No verification");
    }
    return {*accepted, now() - sent};
}

}  // namespace kz
