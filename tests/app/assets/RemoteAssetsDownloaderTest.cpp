/*
 * Drives the theme and quiz downloads against a scripted server and checks what is requested,
 * stored and announced. A test first syncs the checksum list, then starts a theme run, and each
 * step announces its end through a signal that the fixture notes as one word. Helpers read and
 * empty these notes and the request log, so each check covers what happened since the last read.
 * The list must be synced before a theme is visited, because the run compares files with it.
 */
#include "app/assets/RemoteAssetsDownloader.h"

#include "app/assets/ThemeFile.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/UrlRequest.h"
#include "support/DataTest.h"
#include "support/Mutations.h"

namespace kz {
namespace {

using namespace RemoteAssetsDownloader;
using testing::ElementsAre;

const std::string store = "https://store.test/";
constexpr Seconds splashTime = 5s;

void syncChecksums() {
    RemoteAssetsDownloader::syncChecksums(UrlRequest::Deadline(splashTime));
}

class RemoteAssetsDownloaderTest : public DataTest {
protected:
    // The member initialisers below have run before this body, so the scripted server and the
    // default list exist when start() is called.
    RemoteAssetsDownloaderTest() {
        configure({{"fileStoreURL", store}});
        start();
        // A list request gets the current value of list, so a test can swap it between two tries.
        // A successful file download has its own URL as body, so a stored file shows which address
        // it came from. The failure counter is used up by file requests alone.
        http.answer = [this](const HttpRequest& request) {
            if (request.url.ends_with(".xml")) return list;
            return failuresLeft-- > 0 ? HttpResponse{503} : HttpResponse{200, request.url};
        };
        checksumsSyncFinished.add(this, [this] { heard.emplace_back("list"); });
        themeAssetsFinished.add(this, [this] { heard.emplace_back("theme"); });
        noConnection.add(this, [this] { heard.emplace_back("failed"); });
    }

    // Gives every theme file the checksum "same" except the comp library, whose checksum the
    // caller picks. Two lists with different arguments therefore differ in exactly one file. The
    // SD entry repeats the name of the exp library with another checksum, so a reader that mixes
    // up the groups would see a change that is not there.
    static HttpResponse listWith(const std::string& compChecksum) {
        std::string xml = "<any><SD><file url='city-exp.kzl' checksum='other'/></SD>";
        for (const ThemeFile& file : ThemeFile::allOf("city")) {
            const std::string group = file.isVideo() ? "videos" : "HD";
            const std::string checksum = file.name() == "city-comp.kzl" ? compChecksum : "same";
            xml += '<' + group + "><file url='" + file.name() + "' checksum='" + checksum + "'/></" + group + '>';
        }
        return {200, xml + "</any>"};
    }
    // Waits for the first announcement and takes it, leaving the notes empty for the next step. A
    // second announcement by then fails the size check, and hearing none at all makes at(0) throw.
    std::string outcome() {
        runUntil([this] { return !heard.empty(); });
        EXPECT_EQ(heard.size(), 1U);
        return std::exchange(heard, {}).at(0);
    }
    // Takes the request log, so a second call returns just what was requested in between. The
    // store's address is cut off by length, which relies on the requests starting with it.
    std::vector<std::string> fetched() {
        std::vector<std::string> paths;
        for (const HttpRequest& request : std::exchange(http.requests, {}))
            paths.push_back(request.url.substr(store.size()));
        return paths;
    }
    // Drops the list request from the log, so that later counts cover theme files alone.
    void launch() {
        syncChecksums();
        EXPECT_EQ(outcome(), "list");
        fetched();
    }
    std::string visitCity() {
        synchThemeAssets("city");
        return outcome();
    }

    ScriptedHttp& http = scriptHttp();
    HttpResponse list = listWith("first");
    int failuresLeft = 0;
    std::vector<std::string> heard;
};

// Three bad lists come in turn: a good body under status 404, an XML document that is no list, and
// one that is cut off. The synced version must stay "0.0" after each, since that is what makes the
// next activation ask again.
TEST_F(RemoteAssetsDownloaderTest, ABadListIsNotStoredAndEachActivationTriesAgain) {
    list = {404, listWith("first").body};
    syncChecksums();
    for (const HttpResponse& next :
         {HttpResponse{200, "<Error>denied</Error>"}, {200, "<a><HD><file url='x'"}, listWith("a")}) {
        EXPECT_EQ(outcome(), "failed");
        EXPECT_EQ(UserData::lastChecksumsVersionSynced, "0.0");
        list = next;
        setActive(false);
        setActive(true);
    }
    EXPECT_EQ(outcome(), "list");
    EXPECT_EQ(fetched().back(), "swfs/4.4.0/Interpreter/filelistInterpreter.xml");

    // The list was stored under the current version, so after a restart the sync succeeds without
    // a request.
    restart();
    syncChecksums();
    EXPECT_EQ(outcome(), "list");
    EXPECT_THAT(fetched(), ElementsAre());
}

// The splash's time has partly gone on the remote settings: the list gets what is left of it, and a try at an
// activation as long again.
TEST_F(RemoteAssetsDownloaderTest, AListThatTricklesInEndsTheSplashsWaitOnTime) {
    http.answer = [](const HttpRequest&) { return std::nullopt; };
    Runtime::current().enterFrame.add(this, [this] { http.trickle(); });
    const Seconds launched = now();
    const UrlRequest::Deadline splash(splashTime);
    runFor(2s);
    // Two of the five seconds are gone when the sync begins, so it may wait three more. A wait
    // that started afresh here would end at seven seconds. The trickling data must not extend it
    // either.
    RemoteAssetsDownloader::syncChecksums(splash);
    EXPECT_EQ(outcome(), "failed");
    EXPECT_NEAR((now() - launched).count(), splashTime.count(), 0.05);

    setActive(false);
    setActive(true);
    const Seconds activated = now();
    EXPECT_EQ(outcome(), "failed");
    EXPECT_NEAR((now() - activated).count(), splashTime.count(), 0.05);
}

TEST_F(RemoteAssetsDownloaderTest, AnyListEndsInOneOutcomeAndFetchesNothingElsewhere) {
    Mutations mutations;
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        list.body = mutations.ofText(listWith("first").body);
        SCOPED_TRACE(list.body);
        // Without this reset, a round that stored its list would let the next round skip its
        // request.
        UserData::lastChecksumsVersionSynced = "0.0";
        syncChecksums();
        if (outcome() == "list") visitCity();
        for (const std::string& path : fetched()) EXPECT_THAT(path, testing::Not(testing::HasSubstr("..")));
        EXPECT_EQ(machine.runtime().errorCount(), 0);
    }
}

// The first visit fetches all nine files, the second just two: the removed video and the comp
// library, whose checksum went from "first" to "second".
TEST_F(RemoteAssetsDownloaderTest, FetchesOnlyWhatIsMissingOrChanged) {
    launch();
    EXPECT_FALSE(doesSWFNeedsToBeDownloaded("city", "kivobook"));
    EXPECT_EQ(visitCity(), "theme");
    const auto paths = fetched();
    ASSERT_EQ(paths.size(), 9U);
    EXPECT_EQ(paths[1], "videos-speechreco/city_comp_1.mp4");
    EXPECT_EQ(File::storage("KivoZamSpanish/remoteassets/city/city-kivobook.kzl").read(),
              store + "swfs/4.4.0/Interpreter/HD/city/city-kivobook.kzl");
    EXPECT_TRUE(doesSWFNeedsToBeDownloaded("city", "kivobook"));

    Constants::APP_VERSION_LABEL = "4.5.0";
    list = listWith("second");
    restart();
    launch();
    ThemeFile::video("city", "exp", 2).cached().remove();
    // The exp library now lies in a folder without the edition's name. It is absent from the
    // requests below, so a file at that place still counts as present.
    ThemeFile::library("city", "exp").cached().moveTo(File::storage("remoteassets/city/city-exp.kzl"));
    EXPECT_EQ(visitCity(), "theme");
    EXPECT_THAT(fetched(),
                ElementsAre("videos-speechreco/city_exp_2.mp4", "swfs/4.5.0/Interpreter/HD/city/city-comp.kzl"));
}

// Both launches run under one version, where a stored list would otherwise be reused. The second
// list must be read all the same for the new checksum of the comp library to show.
TEST_F(RemoteAssetsDownloaderTest, RebuiltPackedContentIsNoticedUnderTheSameVersion) {
    configure({});
    launch();
    visitCity();
    list = listWith("rebuilt");
    launch();
    EXPECT_FALSE(doesSWFNeedsToBeDownloaded("city", "comp"));
}

// The limit counts failures over the whole run: the eighth ends it, while seven are retried and
// the theme completes.
TEST_F(RemoteAssetsDownloaderTest, TheEighthFailureEndsTheRun) {
    launch();
    failuresLeft = 8;
    EXPECT_EQ(visitCity(), "failed");
    EXPECT_FALSE(ThemeFile::video("city", "exp", 1).cached().exists());
    failuresLeft = 7;
    EXPECT_EQ(visitCity(), "theme");
}

TEST_F(RemoteAssetsDownloaderTest, TheConnectionDecidesHowManyFilesLoadAtOnce) {
    launch();
    for (const auto& [connection, atOnce] :
         {std::pair{Connection::local, 1U}, {Connection::wideArea, 9U}, {Connection::none, 0U}}) {
        machine.device().setConnection(connection);
        synchThemeAssets("city");
        EXPECT_EQ(fetched().size(), atOnce);
        cancelDownloads();
        runFrames(5);
    }
    // Three runs were started and cancelled, yet a single outcome was announced, and no checksum
    // was recorded for a file that did not finish.
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_TRUE(UserData::checkSums.empty());
}

TEST_F(RemoteAssetsDownloaderTest, ARunPausesInTheBackgroundAndFinishesAfterIt) {
    launch();
    synchThemeAssets("city");
    runUntil([] { return UserData::checkSums.size() == 3; });
    setActive(false);
    fetched();
    runFor(1s);
    // Counted after a second in the background, since a file already on its way may still be
    // recorded. What is not recorded by now is requested again: with 3 saved, 6 requests follow.
    const std::size_t saved = UserData::checkSums.size();
    EXPECT_THAT(fetched(), ElementsAre());
    setActive(true);
    EXPECT_EQ(outcome(), "theme");
    EXPECT_EQ(fetched().size(), 9 - saved);
}

// The completion callback runs even when a file was not stored, so the result has to be read from
// UserData. One file that is skipped or refused keeps the whole quiz from counting as downloaded.
TEST_F(RemoteAssetsDownloaderTest, AQuizCountsAsCachedOnlyWhenEveryFileWasWritten) {
    const auto save = [this](std::vector<QuizFile> files) {
        saveQuizFilesLocally(std::move(files), "farm", 2, [this] { heard.emplace_back("saved"); });
        EXPECT_EQ(outcome(), "saved");
        return UserData::isQuizThemeDownloaded("farm", 2);
    };
    EXPECT_FALSE(save({{store + "film.mp4", "skipped"}}));
    EXPECT_FALSE(save({{store + "cow.mp3", "moo"}, {store + "cow.png/..", "out of the cache"}}));
    EXPECT_TRUE(save({{store + "cow.mp3", "moo"}, {store + "a/cow.png", "picture"}}));
    // The lookup goes by file name: the picture saved from another host and folder is found. A URL
    // without a file name gives an empty string.
    EXPECT_EQ(File(*UrlRequest::localFile(getQuizFileURL("https://elsewhere.test/cow.png"))).read(), "picture");
    EXPECT_EQ(getQuizFileURL(store), "");
}

}  // namespace
}  // namespace kz
