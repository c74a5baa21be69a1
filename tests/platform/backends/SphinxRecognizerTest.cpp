/*
 * Runs the speech recogniser on recorded voices, partly straight through its own interface and
 * partly through Judge, which listens to a sound and then gives verdicts on words. The
 * parameterised tests run once per language; the later ones start the Spanish or English edition.
 * Answers come by callback, so the tests store them in an optional and let the app run until it is
 * filled. For one test a wrapper that delays the answers takes the place of the platform's
 * recogniser, to compare a quick run with a slow one.
 */
#include "platform/backends/speech/SphinxRecognizer.h"

#include "app/model/api/APIManager.h"
#include "drive/Judge.h"
#include "drive/Sounds.h"
#include "support/SpeechTest.h"

namespace kz {
namespace {

// The real recogniser, on the app's own voices. How it does with people is measured by the benchmark.
class RealRecognizer : public SpeechTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override { start(std::string(editionName(GetParam()))); }

    // The key must exist in the theme for the language under test, as the result of find is used
    // unchecked. The kind picks the recording: "sound" is the word alone, "soundlong" a sentence.
    static Utterance voice(const std::string& kind, const std::string& key) {
        return ownVoice("fruits", kind, Catalogue::find(GetParam(), "fruits")->find(key)->target);
    }

    // Gives the error of the load, or nothing when it succeeded. The outer optional tells whether
    // an answer has come and the inner one is that answer, so a success fills the outer with an
    // empty inner. The model comes by value: the work folder set here does not reach the caller's
    // copy.
    std::optional<std::string> load(Recognizer& recognizer, SpeechModel model) {
        std::optional<std::optional<std::string>> answer;
        model.workFolder = machine().dataHome();
        recognizer.load(model, [&answer](const auto& error) { answer.emplace(error); });
        app->waitUntil([&] { return answer.has_value(); }, 120s);
        return answer.value();
    }
};
INSTANTIATE_TEST_SUITE_P(Speech, RealRecognizer, testing::ValuesIn(allLanguages),
                         [](const auto& language) { return std::string(editionName(language.param)); });

TEST_P(RealRecognizer, HearsWhatWasSaidAndNothingElse) {
    for (const int level : {2, 3}) {
        Judge judge(*app, "fruits", level);
        judge.listen(voice(level == 3 ? "soundlong" : "sound", "pineapple"));
        EXPECT_TRUE(judge.verdictOn("pineapple").accepted) << level;
        EXPECT_FALSE(judge.verdictOn("strawberry").accepted) << level;
    }
    Judge judge(*app, "fruits", 3);
    judge.listen(voice("sound", "pineapple"));
    EXPECT_FALSE(judge.verdictOn("pineapple").accepted) << "the word alone is no sentence";
}

TEST_P(RealRecognizer, NoiseIsNoAnswer) {
    Judge judge(*app, "colors", 1);
    for (const auto& noise : steadyNoises()) {
        judge.listen(noise);
        for (const auto& word : Catalogue::find(GetParam(), "colors")->words) {
            EXPECT_FALSE(judge.verdictOn(word.key).accepted) << word.key;
        }
    }
}

TEST_P(RealRecognizer, ForgetsItsModelWhenReleasedAndReadsItAgainOnTheNextLoad) {
    const auto recognizer = makeSphinxRecognizer(platform().mailbox);
    const auto model = SpeechModel::shipped(platform().files->folder(Folder::application),
                                            std::string(languageCode(GetParam())), "fruits", 1);
    const auto heard = [&] {
        std::optional<std::vector<std::string>> answer;
        recognizer->recognize(voice("sound", "pineapple"), [&](auto hypotheses) { answer = std::move(hypotheses); });
        app->waitUntil([&] { return answer.has_value(); }, 120s);
        return answer.value();
    };
    ASSERT_EQ(load(*recognizer, model), std::nullopt);
    EXPECT_FALSE(heard().empty());
    recognizer->release();
    // Without a model the recogniser must still answer, with an empty list: if the callback were
    // left out, heard would have nothing to return.
    EXPECT_TRUE(heard().empty());
    ASSERT_EQ(load(*recognizer, model), std::nullopt);
    EXPECT_FALSE(heard().empty());
}

TEST_P(RealRecognizer, LoadsEveryThemeAndRefusesADamagedModel) {
    const auto recognizer = makeSphinxRecognizer(platform().mailbox);
    SpeechModel model;
    for (const auto& theme : Catalogue::themes(GetParam())) {
        model = SpeechModel::shipped(platform().files->folder(Folder::application),
                                     std::string(languageCode(GetParam())), theme.key, 3);
        EXPECT_EQ(load(*recognizer, model), std::nullopt) << theme.key;
    }
    const Bytes definition = File(model.acousticModel / "mdef").read();
    model.acousticModel = machine().dataHome() / "damaged";
    // For a definition of 1000 bytes the first round writes 500, a file cut short. The second
    // writes all 1000, so the definition is whole, but the test puts no other file of the acoustic
    // model beside it. Both loads must be refused.
    for (const std::size_t size : {definition.size() / 2, definition.size()}) {
        File(model.acousticModel / "mdef").write(definition.substr(0, size));
        EXPECT_NE(load(*recognizer, model), std::nullopt);
    }
}

// Answers as the recogniser in front of which it stands, but a while later, as on a busy machine; and notes how much
// of the sound it was asked about.
class BusyRecognizer : public Recognizer, public Owner {
public:
    BusyRecognizer(std::shared_ptr<Recognizer> real, Seconds delay) : real(std::move(real)), delay(delay) {}
    ~BusyRecognizer() override { close(); }

    void load(SpeechModel model, Loaded done) override { real->load(std::move(model), std::move(done)); }
    void recognize(Utterance utterance, Recognized done) override {
        // The size has to be read first, since the next statement moves the utterance away.
        asked.push_back(utterance.samples.size());
        real->recognize(std::move(utterance), [this, done = std::move(done)](const auto& hypotheses) {
            // The hypotheses are copied into the delayed call, as the reference need not last
            // beyond this callback. A delay of zero takes this way too, so the quick and the slow
            // run differ in the delay alone.
            after(delay, [done, hypotheses] { done(hypotheses); });
        });
    }
    void verify(std::vector<SpeechModel> themes, Utterance utterance, std::string text, Verified done) override {
        real->verify(std::move(themes), std::move(utterance), std::move(text), std::move(done));
    }
    void release() override { real->release(); }

    std::vector<std::size_t> asked;

private:
    std::shared_ptr<Recognizer> real;
    Seconds delay;
};

using ListeningTurns = SpeechTest;

TEST_F(ListeningTurns, HearTheSameWhetherTheRecognizerAnswersQuicklyOrSlowly) {
    start("spanish");
    const auto voice = [](const std::string& key) {
        return ownVoice("fruits", "sound", Catalogue::find(Language::spanish, "fruits")->find(key)->target);
    };
    // Two words with a pause between them that is long enough to ask about the first.
    Utterance twoWords = voice("banana");
    // The added samples are zero, thus silence. At a rate of 16000 there are 8000 of them, half a
    // second. The joined sound keeps the rate of the first word, so the second must have the same
    // one.
    twoWords.samples.resize(twoWords.samples.size() + twoWords.rate / 2);
    const Utterance second = voice("pineapple");
    twoWords.samples.insert(twoWords.samples.end(), second.samples.begin(), second.samples.end());

    struct Heard {
        std::vector<std::size_t> asked;
        std::vector<bool> verdicts;
    };
    const std::shared_ptr<Recognizer> real = platform().recognizer;
    const auto hear = [&](Seconds delay) {
        const auto busy = std::make_shared<BusyRecognizer>(real, delay);
        platform().recognizer = busy;
        Heard heard;
        {
            // The Judge has a scope of its own, so that it is gone before the real recogniser is
            // put back and the notes are copied.
            Judge judge(*app, "fruits", 2);
            for (const auto& sound : {voice("pineapple"), twoWords}) {
                judge.listen(sound);
                for (const char* key : {"pineapple", "banana"}) heard.verdicts.push_back(judge.verdictOn(key).accepted);
            }
        }
        platform().recognizer = real;
        heard.asked = busy->asked;
        return heard;
    };
    const Heard quickly = hear(0s);
    // Three times the pause between the two words, so an answer about the first can still be
    // outstanding when the second begins.
    const Heard slowly = hear(1500ms);
    EXPECT_EQ(quickly.asked, slowly.asked);
    EXPECT_EQ(quickly.verdicts, slowly.verdicts);
    EXPECT_GE(quickly.asked.size(), 3U) << "the second word is asked about again";
}

using RecognizerFolders = SpeechTest;

// The child's recordings pass through them.
TEST_F(RecognizerFolders, AreTheOwnersAlone) {
    start("spanish");
    Judge judge(*app, "fruits", 1);
    judge.listen(ownVoice("fruits", "sound", Catalogue::find(Language::spanish, "fruits")->find("banana")->target));
    EXPECT_TRUE(judge.verdictOn("banana").accepted);
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(machine().dataHome())) {
        if (!entry.is_directory()) continue;
        folders.push_back(entry.path());
        EXPECT_EQ(static_cast<unsigned>(entry.status().permissions()), 0700U) << entry.path();
    }
    // Keeps the loop above from passing merely because it met no folder of the recogniser.
    EXPECT_THAT(folders, testing::Contains(testing::Property(&std::filesystem::path::filename, "raw")));
}

using VerificationService = SpeechTest;

TEST_F(VerificationService, AWrongWordFailsEvenWithTheBonusOfThePet) {
    start("english");
    Judge judge(*app, "pets", 3);
    const auto verify = [this](const std::string& text) {
        std::optional<SoapboxResult> answer;
        // Listening starts before the request goes out. The listener refers to a local variable
        // and verify is called three times, so it must be gone after one result, as addOnce
        // provides.
        APIManager::getInstance().soapboxResultReceived.addOnce(this, [&](const auto& result) { answer = result; });
        APIManager::getInstance().sendRecoToSoapbox(text);
        app->waitUntil([&] { return answer.has_value(); }, 120s);
        return answer.value();
    };
    judge.listen(ownVoice("pets", "soundlong", "rabbit"));
    const auto right = verify("its a rabbit");
    const auto wrong = verify("its a turtle");
    EXPECT_GT(right.hypothesis_score, 70);
    EXPECT_LE(wrong.hypothesis_score, 20);
    // The words are its, a and turtle, so index 2 is the one that was not said. It must score
    // below the first word, which was.
    ASSERT_EQ(wrong.word_breakdown.size(), 3U);
    EXPECT_EQ(wrong.word_breakdown[2].word, "turtle");
    EXPECT_LT(wrong.word_breakdown[2].quality_score, wrong.word_breakdown[0].quality_score);
    EXPECT_EQ(verify("no such phrase").hypothesis_score, 0);
}

}  // namespace
}  // namespace kz
