// The time that one save of a large family takes, the disk sync apart.

#include "Bench.h"
#include "UnsyncedFiles.h"
#include "app/model/ActivityContent.h"
#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kz {
namespace {

constexpr int profiles = 6;
constexpr int gamesPerActivity = 5;
constexpr int petSessions = 100;

// A child who has played every activity of the largest edition several times.
Ref<AccountData> fullProfile() {
    // Fills the account in memory only; nothing here asks for a save, so the caller decides when
    // the account is added.
    auto account = make<AccountData>();
    account->create("Alexandra", "001");
    account->myKivoSessionSummaries.resize(petSessions);
    for (const std::string& theme : ActivityContent::getThemeList()) {
        account->initThemeSummary(theme);
        // Six activities for each theme, each stored under the theme's key and this ending, such
        // as "colors-comp-1" for a theme "colors".
        for (const char* activity : {"-comp-1", "-comp-2", "-comp-3", "-exp-1", "-exp-2", "-exp-3"}) {
            const auto summary = make<ActivitySummary>();
            for (const auto& word : ActivityContent::getThemeVocabularyList(theme))
                summary->scorePerWords[word] = {12, 3};
            // Five equal entries: the bench needs a history of realistic length, not varied
            // scores.
            summary->scoreHistory.resize(gamesPerActivity, {18, 2, DataFormat::currentTimestamp(), 16});
            account->activitySummaries[theme + activity] = summary;
            account->activitiesPlayed.push_back(theme + activity);
        }
    }
    return account;
}

void saveSixFullProfiles() {
    const HeadlessPlatform machine({.edition = "english", .adjust = [](Platform& platform) {
                                        platform.files = std::make_shared<UnsyncedFiles>(platform.files);
                                    }});
    Constants::APP_ID = "KivoZamEnglish";
    DBManager::getInstance().initDBs();
    // Builds a new profile on each pass, because adding one Ref six times would share a single
    // account between them.
    for (int count = 0; count < profiles; ++count) UserData::addAccount(fullProfile());

    std::vector<double> times(100);
    // Flipping one small setting stands for any save. The time covers the whole call, and the
    // median of the hundred calls keeps a few slow ones from deciding the result.
    for (double& time : times) time = Bench::millisecondsFor(UserData::toggleHighSensibilityMic);
    Bench::atMost("Save of 6 full profiles, median, disk sync apart", Bench::percentile(times, 0.5), 10, "ms");
}

const Bench::Group saving("save", saveSixFullProfiles);

}  // namespace
}  // namespace kz
