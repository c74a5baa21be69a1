/*
 * Loads damaged account records and checks that every profile can still be played afterwards. The
 * fixture builds a sound record from two accounts that have each played a round. Each test spoils
 * a copy of it, by altering its text or by setting its numbers to extremes, and loads it through
 * the local store or a restore answer. playWithEveryProfile then serves as the common check:
 * scores and hunger must stay in range and the runtime must have reported no error.
 */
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
            profile->myKivoData.buyItem(1);
            profile->updateCurrentMyKivoSessionSummary(1, true, true);
            EXPECT_THAT(profile->getThemeStarScore("colors"), testing::Ge(0));
            EXPECT_THAT(profile->myKivoData.hunger, testing::AllOf(testing::Ge(0), testing::Le(100)));
        }
        EXPECT_EQ(machine.runtime().errorCount(), 0);
    }

    Mutations mutations;
};

// Every number in the record set to that value, as a spoilt or hostile record may have them.
nlohmann::json withEveryNumber(nlohmann::json record, std::int64_t value) {
    // Numbers are replaced at any depth, while strings, booleans and null stay as they are: with
    // 7, {"a":1,"b":[2,"x"]} becomes {"a":7,"b":[7,"x"]}. The record is passed by value, so the
    // caller's copy keeps its numbers.
    if (record.is_number()) return value;
    if (!record.is_structured()) return record;
    for (auto& item : record) item = withEveryNumber(item, value);
    return record;
}

// These values just fit an int: adding one to the first or negating the second no longer does.
constexpr std::array extremes{std::int64_t{std::numeric_limits<int>::max()},
                              std::int64_t{std::numeric_limits<int>::min()}};

TEST_F(SpoiltRecordTest, InTheLocalStore) {
    const File store = File::storage("KivoZamEnglish.json");
    const Bytes sound = store.read();
    // Every round spoils the sound bytes afresh, so damage does not pile up. The loop stops at the
    // first failure, with the guilty text in the trace.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const Bytes spoilt = mutations.ofText(sound);
        SCOPED_TRACE(spoilt);
        store.write(spoilt);
        restart();
        playWithEveryProfile();
        EXPECT_TRUE(nlohmann::json::accept(store.read()));
    }
}

TEST_F(SpoiltRecordTest, WithNumbersAtTheEndsOfTheirRange) {
    const File store = File::storage("KivoZamEnglish.json");
    const Bytes sound = store.read();
    for (const std::int64_t extreme : extremes) {
        SCOPED_TRACE(extreme);
        store.write(withEveryNumber(nlohmann::json::parse(sound), extreme).dump());
        restart();
        playWithEveryProfile();

        bool restored = false;
        APIManager& api = APIManager::getInstance();
        // The listener refers to this pass's flag, so it must be gone before the next extreme is
        // tried; addOnce sees to that.
        api.accountDataReceived.addOnce(this, [&](const nlohmann::json& record) {
            DataFormat::restoreAccountData(record);
            restored = true;
        });
        const std::string answer = withEveryNumber(nlohmann::json::parse(DataFormat::toMongoFormat()), extreme).dump();
        scriptHttp().answer = [=](const HttpRequest&) { return HttpResponse{200, answer}; };
        api.getAccoutData("code");
        runUntil([&] { return restored; });
        playWithEveryProfile();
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
    // Counting from 1 lets the number of answers equal the round. Each request must therefore end
    // in exactly one of the two signals, and restoring must not throw before the count goes up.
    // There is no restart here, so the account carries what earlier rounds restored.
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
