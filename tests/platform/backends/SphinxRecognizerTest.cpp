#include "platform/backends/sphinx/SphinxRecognizer.h"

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

    static Utterance voice(const std::string& kind, const std::string& key) {
        return ownVoice("fruits", kind, Catalogue::find(GetParam(), "fruits")->find(key)->target);
    }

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
    for (const std::size_t size : {definition.size() / 2, definition.size()}) {
        File(model.acousticModel / "mdef").write(definition.substr(0, size));
        EXPECT_NE(load(*recognizer, model), std::nullopt);
    }
}

using VerificationService = SpeechTest;

TEST_F(VerificationService, AWrongWordFailsEvenWithTheBonusOfThePet) {
    start("english");
    Judge judge(*app, "pets", 3);
    const auto verify = [this](const std::string& text) {
        std::optional<SoapboxResult> answer;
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
    ASSERT_EQ(wrong.word_breakdown.size(), 3U);
    EXPECT_EQ(wrong.word_breakdown[2].word, "turtle");
    EXPECT_LT(wrong.word_breakdown[2].quality_score, wrong.word_breakdown[0].quality_score);
    EXPECT_EQ(verify("no such phrase").hypothesis_score, 0);
}

}  // namespace
}  // namespace kz
