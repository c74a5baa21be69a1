/*
 * Sets up a visit to the pet and takes it down again. The constructor picks a theme, starts
 * loading its word book, and then links model and screen by signals in both directions: requests
 * go from screen to model, results come back. The speech manager is reached through functions
 * handed to the model. Quitting on the screen leads to closeVisit, which undoes all this and then
 * reports the end.
 */
#include "app/controller/MyKivoSpaceController.h"

#include "app/assets/RemoteAssetsDownloader.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/kivospace/MyKivoSpaceModel.h"
#include "app/sound/SoundManager.h"
#include "app/view/interfaces/MyKivoSpaceView.h"

namespace kz {

MyKivoSpaceController::MyKivoSpaceController() {
    // Must come first, since the loading below reads the selected theme.
    AccountManager::initMyKivoThemeSelected(getAvailableTheme());
    SoundManager::initMyKivoSpaceSoundAssets();
    // Before the view subscribes, so that the voices are there when its speech button appears.
    SWFAssetsManager::kivoBookSWFLoadingCompleted.addOnce(this, [] { SoundManager::loadMyKivoSRVoices(); });
    SWFAssetsManager::loadKivoBookSWF(AccountManager::currentMyKivoThemeSelected);

    model = make<MyKivoSpaceModel>(MyKivoSpaceModel::Ears{
        .listenFor = [](const std::string& word) { KivoSREngineManager::currentWord = word; },
        .accepted =
            [] {
                // Listeners of this signal are removed before the validation, so nothing it sets
                // off can reach them.
                KivoSREngineManager::SRIsNowInactive.removeAll();
                KivoSREngineManager::validateResult();
            },
        .rejected = [] { KivoSREngineManager::rejectResult(false); },
    });
    // Speech results reach the model only after the word book has loaded. The model owns the
    // listener, and the plain pointer adds no reference that would keep it alive.
    SWFAssetsManager::kivoBookSWFLoadingCompleted.addOnce(model.get(), [model = model.get()] {
        KivoSREngineManager::resultReceived.add(model, &MyKivoSpaceModel::heard);
    });
    screen = make<MyKivoSpaceView>();
    screen->getNewWord.add(model.get(), &MyKivoSpaceModel::changeWord);
    screen->buyItem.add(model.get(), &MyKivoSpaceModel::buyItem);
    screen->onQuitClicked.add(this, &MyKivoSpaceController::closeVisit);
    model->onKivoRefuseFood.add(screen.get(), &MyKivoSpaceView::kivoRefuseFood);
    model->onKivoReachedEvolutionPoint.add(screen.get(), &MyKivoSpaceView::evolveKivo);
    model->onWordSRRight.add(screen.get(), &MyKivoSpaceView::showGoodAnswer);
    model->onWordSRWrong.add(screen.get(), &MyKivoSpaceView::showWrongAnswer);
    model->edibleBought.add(screen.get(), &MyKivoSpaceView::eatOrDrinkItem);
}

MyKivoSpaceController::~MyKivoSpaceController() = default;

std::string MyKivoSpaceController::getAvailableTheme() {
    if (Constants::isDebugBuild()) return std::string(Random::pick(SWFAssetsManager::themesIncluded));
    std::vector<std::string> themes = ActivityContent::getThemesAvailableList();
    // A theme is dropped only if it is neither included in the app nor already downloaded; either
    // one is enough to keep it.
    std::erase_if(themes, [](const std::string& theme) {
        return !SWFAssetsManager::areThemeAssetsIncluded(theme) &&
               !RemoteAssetsDownloader::doesSWFNeedsToBeDownloaded(theme, "kivobook");
    });
    return Random::pick(themes);
}

void MyKivoSpaceController::closeVisit() {
    close();
    // The member is emptied before the disposal, so view() already returns null while the screen
    // is being taken down.
    std::exchange(screen, nullptr)->dispose();
    std::exchange(model, nullptr)->dispose();
    SoundManager::disposeMyKivoSRVoices();
    SWFAssetsManager::unloadKivoBookSWF();
    AccountManager::currentMyKivoThemeSelected.clear();
    // Comes after the teardown, so listeners find the sounds and the book released and the
    // selected theme empty.
    myKivoSpaceClosed.dispatch();
    myKivoSpaceClosed.removeAll();
}

}  // namespace kz
