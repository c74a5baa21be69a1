// The time that one save of a large family takes, the disk sync apart.

#include "Bench.h"
#include "app/model/ActivityContent.h"
#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kz {
namespace {

constexpr int profiles = 6;
constexpr int gamesPerActivity = 5;
constexpr int petSessions = 100;

// The real files, without the wait for the disk.
class UnsyncedFiles final : public Files {
public:
    explicit UnsyncedFiles(std::shared_ptr<Files> real) : real(std::move(real)) {}

    [[nodiscard]] Path folder(Folder folder) const override { return real->folder(folder); }
    [[nodiscard]] bool exists(const Path& file) const override { return real->exists(file); }
    [[nodiscard]] Bytes read(const Path& file) const override { return real->read(file); }
    void write(const Path& file, BytesView data, Durability) override { real->write(file, data, Durability::eventual); }
    void move(const Path& from, const Path& to) override { real->move(from, to); }
    void remove(const Path& file) override { real->remove(file); }
    Lock tryLock(const Path& file) override { return real->tryLock(file); }
    [[nodiscard]] std::uintmax_t spaceAvailable() const override { return real->spaceAvailable(); }

private:
    std::shared_ptr<Files> real;
};

// A child who has played every activity of the largest edition several times.
Ref<AccountData> fullProfile() {
    auto account = make<AccountData>();
    account->create("Alexandra", "001");
    account->myKivoSessionSummaries.resize(petSessions);
    for (const std::string& theme : ActivityContent::getThemeList()) {
        account->initThemeSummary(theme);
        for (const char* activity : {"-comp-1", "-comp-2", "-comp-3", "-exp-1", "-exp-2", "-exp-3"}) {
            const auto summary = make<ActivitySummary>();
            for (const auto& word : ActivityContent::getThemeVocabularyList(theme))
                summary->scorePerWords[word] = {12, 3};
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
    for (int count = 0; count < profiles; ++count) UserData::addAccount(fullProfile());

    std::vector<double> times(100);
    for (double& time : times) time = Bench::millisecondsFor(UserData::toggleHighSensibilityMic);
    Bench::atMost("Save of 6 full profiles, median, disk sync apart", Bench::percentile(times, 0.5), 10, "ms");
}

const Bench::Group saving("save", saveSixFullProfiles);

}  // namespace
}  // namespace kz
