#include <nlohmann/json.hpp>

#include "app/model/account/AccountManager.h"
#include "app/model/api/APIManager.h"
#include "app/utils/DataFormat.h"
#include "runtime/io/File.h"
#include "support/DataTest.h"
#include "support/Mutations.h"

namespace kz {
namespace {

// Whatever is read from the local store or a restore answer must be fit to play on with, and to save again.
class SpoiltRecordTest : public DataTest {
protected:
    static constexpr int rounds = 60;

    SpoiltRecordTest() {
        start();
        for (const char* name : {"Ana", "Leo"}) AccountManager::createAccount(name, "001");
        playWithEveryProfile();
    }

    void playWithEveryProfile() {
        for (const auto& profile : AccountManager::getAccountDataList()) {
            AccountManager::startUsingAccount(profile->id);
            AccountManager::initCurrentThemeSelected("colors");
            AccountManager::currentActivityType = "comp";
            AccountManager::currentActivityLevel = 2;
            AccountManager::launchActivity();
            AccountManager::setCurrentWord("red");
            AccountManager::incrementWordValidScore();
            AccountManager::incrementWordErrorScore();
            runFor(1s);
            AccountManager::finishActivity();
            profile->updateQuizSummary("farm", 4);
            EXPECT_THAT(profile->getThemeStarScore("colors"), testing::Ge(0));
            EXPECT_THAT(profile->myKivoData.hunger, testing::AllOf(testing::Ge(0), testing::Le(100)));
        }
        EXPECT_EQ(machine.runtime().errorCount(), 0);
    }

    Mutations mutations;
};

TEST_F(SpoiltRecordTest, InTheLocalStore) {
    const File store = File::storage("KivoZamEnglish.json");
    const Bytes sound = store.read();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const Bytes spoilt = mutations.ofText(sound);
        SCOPED_TRACE(spoilt);
        store.write(spoilt);
        restart();
        playWithEveryProfile();
        EXPECT_TRUE(nlohmann::json::accept(store.read()));
    }
}

TEST_F(SpoiltRecordTest, InARestoreAnswer) {
    const std::string sound = DataFormat::toMongoFormat();
    APIManager& api = APIManager::getInstance();
    int answers = 0;
    api.accountDataError.add(this, [&] { ++answers; });
    api.accountDataReceived.add(this, [&](const nlohmann::json& record) {
        DataFormat::restoreAccountData(record);
        ++answers;
    });
    for (int round = 1; round <= rounds && !HasFailure(); ++round) {
        const std::string spoilt = mutations.ofText(sound);
        SCOPED_TRACE(spoilt);
        scriptHttp().answer = [=](const HttpRequest&) { return HttpResponse{200, spoilt}; };
        api.getAccoutData("code");
        runUntil([&] { return answers == round; });
        playWithEveryProfile();
    }
}

}  // namespace
}  // namespace kz
