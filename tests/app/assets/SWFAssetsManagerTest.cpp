/*
 * Checks how clip and sound libraries are found, loaded, shared by name and unloaded again. Each
 * test writes small generated libraries into the empty application or storage folder, starts a
 * load, runs some frames and then asks for clips or sounds by name. Loads finish in later frames,
 * so a lookup has to wait for them. The base libraries are written by the fixture before loading
 * starts, and the activity and word book libraries come and go on top of them.
 */
#include "app/assets/SWFAssetsManager.h"

#include "app/assets/OwnContentTest.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/global.h"
#include "runtime/library/LibraryFile.h"

namespace kz {
namespace {

using Assets = SWFAssetsManager;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Has the clip "shared" and a clip and a sound of its own name; the number of frames tells libraries apart.
Bytes library(const std::string& name, int frames = 1) {
    LibraryData data;
    for (const std::string& clip : {name, std::string("shared")})
        data.clips[clip] = {.name = clip, .frameCount = frames};
    // The sound's bytes are the library's own name, so a sound that was looked up can be compared
    // directly with the theme it should come from.
    data.sounds[name] = std::make_shared<Bytes>(name);
    return LibraryFile::write(data);
}

auto failsWith(const char* message) {
    return ThrowsMessage<std::runtime_error>(HasSubstr(message));
}

class SWFAssetsManagerTest : public OwnContentTest {
protected:
    SWFAssetsManagerTest() {
        // The menu library gets one frame and the interface library two, which lets a test see
        // which of them answered for the name "shared".
        File::application("interfaces/MenuAssets.kzl").write(library("menu", 1));
        File::application("interfaces/InterfacesHD.kzl").write(library("interface", 2));
    }

    static void start() {
        Assets::startSWFAssetLoading();
        waitForLoads();
    }

    static void loadActivity(const std::string& theme) {
        AccountManager::currentThemeSelected = theme;
        AccountManager::currentActivityType = "comp";
        Assets::loadActivitySWF();
    }

    // The place where a downloaded library is kept, under the edition's name and the theme's own
    // folder.
    static File downloaded(const std::string& theme, const std::string& type) {
        return File::storage("KivoZamSpanish/remoteassets/" + theme + "/" + theme + "-" + type + ".kzl");
    }
};

TEST_F(SWFAssetsManagerTest, LibrariesShareTheirNamesAndTheFirstDefinitionWins) {
    Assets::startSWFAssetLoading();
    // The load has been started but no frame has run yet, so a lookup must throw rather than
    // return nothing.
    EXPECT_THAT([] { global::getMCMenu("menu"); }, failsWith("before all loading completed"));
    waitForLoads();

    // Each getter also finds names from the other library: the menu getter returns the interface
    // clip with 2 frames. For "shared", the interface getter returns the menu's clip with 1 frame.
    EXPECT_EQ(global::getMCMenu("interface")->totalFrames(), 2);
    EXPECT_EQ(global::getMCInterface("shared")->totalFrames(), 1);
    EXPECT_THAT([] { global::getMCInterface("Nope"); },
                failsWith("class Nope not found in SWF file /interfaces/InterfacesHD.kzl"));
    EXPECT_THAT([] { Assets::getAsset("menu"); }, failsWith("not loaded"));
    EXPECT_EQ(global::getBitmapMenu("Nope")->width(), 10);
}

// The included theme is found in both modes. The other theme exists twice, and the mode decides: a
// store build takes the downloaded copy, any other build the packaged one. Each copy holds a clip
// named after its origin, which shows the one that was used.
TEST_F(SWFAssetsManagerTest, FindsAThemeWhereItsBuildModeKeepsIt) {
    File::application("KivoZamSpanish/localAssets/includedAssets/HD/numbers020/numbers020-comp.kzl")
        .write(library("included"));
    File::application("KivoZamSpanish/remoteassets/HD/fruits/fruits-comp.kzl").write(library("packaged"));
    downloaded("fruits", "comp").write(library("downloaded"));
    start();

    const std::tuple<bool, const char*, const char*> cases[] = {{true, "numbers020", "included"},
                                                                {false, "numbers020", "included"},
                                                                {true, "fruits", "downloaded"},
                                                                {false, "fruits", "packaged"}};
    for (const auto& [store, theme, expected] : cases) {
        Constants::APP_STORE_VERSION = store;
        loadActivity(theme);
        EXPECT_FALSE(Assets::activitySWFLoadingComplete);
        waitForLoads();
        // The clip is held across the unload and must stay usable, while its name can no longer be
        // looked up.
        const auto clip = Assets::getAsset(expected);
        Assets::unloadActivitySWF();
        EXPECT_EQ(clip->clipName(), expected);
        EXPECT_ANY_THROW(global::getMCInterface(expected));
    }
}

TEST_F(SWFAssetsManagerTest, TheMenusWordBookComesBackAfterThePets) {
    for (const char* theme : {"fruits", "toys"}) downloaded(theme, "kivobook").write(library(theme));
    start();
    AccountManager::currentThemeSelected = "fruits";
    Assets::loadKivoBookSWF();
    waitForLoads();

    // The second pass opens the same theme as the menu's own book, so unloading the pet's book
    // must not take the menu's book with it.
    for (const std::string petTheme : {"toys", "fruits"}) {
        Assets::loadKivoBookSWF(petTheme);
        EXPECT_EQ(Assets::currentKivobookSWF(), petTheme + "-kivobook");
        // No frame has run since the call, so the flag still stands for the menu's book, although
        // the current name is already the pet's.
        EXPECT_TRUE(Assets::kivoBookSWFLoadingComplete);
        waitForLoads();
        EXPECT_EQ(*Assets::getSound(petTheme, Assets::currentKivobookSWF()), petTheme);

        Assets::unloadKivoBookSWF();
        EXPECT_TRUE(Assets::kivoBookSWFLoadingComplete);
        EXPECT_EQ(*Assets::getSound("fruits", Assets::currentKivobookSWF()), "fruits");
        EXPECT_ANY_THROW(Assets::getSound("fruits", "toys-kivobook"));
    }
    // The pets' books are gone by now, so this call unloads the menu's own book and the flag
    // falls.
    Assets::unloadKivoBookSWF();
    EXPECT_FALSE(Assets::kivoBookSWFLoadingComplete);
}

TEST_F(SWFAssetsManagerTest, ALoadThatIsUnloadedMeanwhileStaysSilent) {
    downloaded("fruits", "comp").write(library("fruits"));
    start();
    Assets::activitySWFLoadingCompleted.add(this, [] { ADD_FAILURE(); });
    loadActivity("fruits");
    // Unloading comes before any frame has run, so the load is still under way. Its completion
    // must neither raise the signal nor set the flag.
    Assets::unloadActivitySWF();
    waitForLoads();
    EXPECT_FALSE(Assets::activitySWFLoadingComplete);
}

TEST_F(SWFAssetsManagerTest, AnUnreadableLibraryIsReportedAndOnlyADownloadedOneIsDeleted) {
    std::vector<std::string> failures;
    for (auto* signal :
         {&Assets::loadingFailed, &Assets::activitySWFLoadingFailed, &Assets::myKivoSpaceSWFLoadingFailed}) {
        signal->add(this, [&](const std::string& reason) { failures.push_back(reason); });
    }
    // Three different failures: a file that is no library, a library cut off after 20 bytes, and
    // one that does not exist. Deleting the downloaded one allows a new download; the packaged one
    // has to stay.
    File::application("interfaces/InterfacesHD.kzl").write("<html>");
    downloaded("fruits", "comp").write(library("fruits").substr(0, 20));
    start();
    loadActivity("fruits");
    Assets::loadMyKivoSpaceSWF();
    waitForLoads();

    EXPECT_THAT(failures, testing::UnorderedElementsAre(HasSubstr("InterfacesHD.kzl"), HasSubstr("fruits-comp.kzl"),
                                                        HasSubstr("MyKivoSpaceHD.kzl")));
    EXPECT_FALSE(Assets::loadingComplete || Assets::activitySWFLoadingComplete);
    EXPECT_FALSE(downloaded("fruits", "comp").exists());
    EXPECT_TRUE(File::application("interfaces/InterfacesHD.kzl").exists());
}

}  // namespace
}  // namespace kz
