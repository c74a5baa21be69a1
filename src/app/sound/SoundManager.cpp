/*
 * Registers the app's sounds in the shared sound library under fixed ids and passes playback on to
 * it. Fixed and pet sounds are read from files, while the voices of a theme come from asset
 * libraries in groups, each with a load and a dispose function. A timer also measures the loudness
 * of one chosen sound and sends it out as soundComputeEvent. The load functions read the current
 * theme, activity and level, so these must be set beforehand.
 */
#include "app/sound/SoundManager.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/languages/TranslationManager.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Timer.h"
#include "runtime/io/File.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz::SoundManager {
namespace {

using namespace AccountManager;

// Id and file name.
constexpr std::pair<const char*, const char*> fixedSounds[] = {
    {goodAnswerSound, "goodObject"},
    {wrongAnswerSound, "badObject"},
    {tryAgainSound, "tryAgain"},
    {engineAnalyzingSound, "analyze"},
    {timerEndSound, "timerEnd"},
    {tapSound, "clic"},
    {backSound, "back"},
    {swipeSound, "swipe"},
    {selectSound, "open"},
    {scoreCountSound, "scoreCount"},
    {star1Sound, "star1"},
    {star2Sound, "star2"},
    {star3Sound, "star3"},
    {stampSound, "stamp"},
    {bonusSound, "bonus"},
    {themeSound, "theme"},
    {onboardingSound, "onboarding_bramo"},
    {"greetings1", "goodJob"},
    {"greetings2", "veryGood"},
    {"greetings3", "excellent"},
    {"flashcard", "littlethings"},
};

constexpr const char* petSounds[] = {
    "Drink",      "Eat",          "EggHatch", "EggMove",   "EggCrack1",   "EggCrack2", "EggCrack3", "EggCrack4",
    "Salutation", "EnoughFood",   "Fart",     "Growth",    "Fulfillment", "HideSign",  "Jauge",     "Jump",
    "Laugh",      "LoudLaugh",    "KivoPay",  "Sleep",     "TakePotion",  "Thanks",    "WordHappy", "WordUnhappy",
    "Yummy",      "FoodRollover", "OpenShop", "CloseShop", "Drag",        "Love",
};

// The ids that one loader registered, so that exactly those go again whatever is selected by then.
class SoundGroup {
public:
    void add(const std::string& id, const std::string& assetName, const std::string& library = "") {
        soundLibrary().add(id, SWFAssetsManager::getSound(assetName, library));
        ids.push_back(id);
    }
    void dispose() {
        // The list is emptied as it is taken, so a second dispose removes nothing, and the group
        // can be filled again.
        for (const std::string& id : std::exchange(ids, {})) soundLibrary().remove(id);
    }

private:
    std::vector<std::string> ids;
};

// One instance serves the whole runtime. As an Owner it also holds the subscriptions made here and
// in initSoundConstantAssets.
struct State : Owner {
    State() {
        meter.ticked.add(this, [this] {
            // The channel is looked up on each tick, since the sound may start late, end or be
            // replaced by another. Peaks of 0.6 on the left and 0.4 on the right are sent as 0.5.
            const auto channel = soundLibrary().channel(currentComputingSound);
            // One last 0 closes the mouth when the voice ends by itself.
            if (channel || wasHeard)
                soundComputeEvent.dispatch(channel ? (channel->leftPeak() + channel->rightPeak()) / 2 : 0);
            // Remembering the last tick limits the closing 0 to one: after it, silent ticks send
            // nothing until the sound is heard again.
            wasHeard = static_cast<bool>(channel);
        });
    }

    SoundGroup compVoices, expVoices, bookVoices, petVoices, activitySounds;
    std::string currentComputingSound;
    bool wasHeard = false;
    Timer meter{100ms};
};

State& state() {
    return Runtime::current().service<State>();
}

std::string activityAsset(const std::string& name) {
    // Theme "food", type "comp" and name "1_apple" would give "food_comp_1_apple", which must
    // match the name of the asset exactly.
    return currentThemeSelected + "_" + currentActivityType + "_" + name;
}

}  // namespace

void addFile(const std::string& id, const std::string& name) {
    const File file = File::application(Constants::APP_ID + "/localAssets/sounds/" + name + ".mp3");
    // The library receives a function and not the bytes, so registering a sound does not read its
    // file; that happens when the library calls the function.
    soundLibrary().add(id, [file] { return file.read(); });
}

void initSoundConstantAssets() {
    for (const auto& [id, name] : fixedSounds) addFile(id, name);
    // Only Android needs the volume turned down by hand when the app goes to the background; on
    // other platforms no listener is added.
    if (!Constants::isAndroid()) return;
    Runtime::current().deactivated.add(&state(), [] { setMasterVolume(0); });
    Runtime::current().activated.add(&state(), [] { setMasterVolume(1); });
}

void initMyKivoSpaceSoundAssets() {
    // Id and file share the prefix: "Drink" is played as "KivoGotchi_Drink" and read from
    // kivoSpace/KivoGotchi_Drink.mp3.
    for (const std::string name : petSounds) addFile("KivoGotchi_" + name, "kivoSpace/KivoGotchi_" + name);
}

void play(const std::string& id, bool loop, double volume) {
    soundLibrary().play(id, loop, volume);
}

void fadeTo(const std::string& id, double endVolume, Seconds duration, bool stopAtZero) {
    soundLibrary().fadeTo(id, endVolume, duration, stopAtZero);
}

void stop(const std::string& id) {
    // Sends the 0 whatever the id, so that the mouth closes at once and does not wait for the next
    // tick. stopPlaying ends a sound without this.
    soundComputeEvent.dispatch(0);
    stopPlaying(id);
}

void stopPlaying(const std::string& id) {
    soundLibrary().stop(id);
}

void pause(const std::string& id) {
    soundLibrary().pause(id);
}

void resume(const std::string& id) {
    soundLibrary().resume(id);
}

void setMasterVolume(double volume) {
    SoundLibrary::setMasterVolume(volume);
}

void startComputingSound(const std::string& id) {
    // Only one sound is measured at a time, and a new id takes the place of the last. This does
    // not start the sound: it has to be played under the same id for the meter to find its
    // channel.
    state().currentComputingSound = id;
    state().meter.restart();
}

const std::string& computingSound() {
    return state().currentComputingSound;
}

void stopComputingSound() {
    // The id is kept, so computingSound still names the last sound. No tick follows, so a closing
    // 0 has to come from stop.
    state().meter.stop();
}

void loadCompActivityVoices() {
    // Level 3 has recordings of its own; any other level uses the set marked "1_".
    const std::string recording = currentActivityLevel == 3 ? "3_" : "1_";
    for (const std::string& key : ActivityContent::getThemeVocabularyList(currentThemeSelected)) {
        // The id is made from the key and the asset name from its translation, so callers can play
        // "activity-" plus the key in every edition.
        state().compVoices.add("activity-" + key, activityAsset(recording + TranslationManager::getTranslation(key)));
    }
}

void disposeCompActivityVoices() {
    state().compVoices.dispose();
}

void loadExpActivityVoices() {
    // One question serves the whole theme, so there is no loop over words. The asset name has the
    // type and level written in and does not depend on the current activity.
    state().expVoices.add("question", currentThemeSelected + "_exp_3_question");
}

void disposeExpActivityVoices() {
    state().expVoices.dispose();
}

void loadKivoBookVoices() {
    const std::string& theme = themeOfWords();
    const std::string library = SWFAssetsManager::currentKivobookSWF();
    for (const std::string& key : ActivityContent::getThemeVocabularyList(theme)) {
        const std::string target = TranslationManager::getTranslation(key);
        // The two ids differ in their last part: the long recording is found by the translated
        // word, the short one by the key.
        state().bookVoices.add("kivobook-soundlong-" + target, theme + "_soundlong_" + target, library);
        state().bookVoices.add("kivobook-" + key, theme + "_sound_" + target, library);
    }
}

void disposeKivoBookVoices() {
    state().bookVoices.dispose();
}

void loadMyKivoSRVoices() {
    for (const std::string& key : ActivityContent::getThemeVocabularyList(currentMyKivoThemeSelected)) {
        // These assets are named like the short book recordings but get ids and a group of their
        // own, so disposing of either set leaves the other registered.
        state().petVoices.add("myKivoSRSound-" + key,
                              currentMyKivoThemeSelected + "_sound_" + TranslationManager::getTranslation(key),
                              SWFAssetsManager::currentKivobookSWF());
    }
}

void disposeMyKivoSRVoices() {
    state().petVoices.dispose();
}

void loadActivitySounds(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        state().activitySounds.add(name, activityAsset(TranslationManager::getTranslation(name)));
}

void disposeActivitySounds() {
    state().activitySounds.dispose();
}

}  // namespace kz::SoundManager
