#include "app/view/interfaces/MyKivoSpaceView.h"

#include "app/KivoZam.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/kivospace/StoreConstants.h"
#include "app/sprites/Button.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/ResolutionTools.h"
#include "app/view/kivospace/KivoArt.h"
#include "app/view/kivospace/KivoDebugAids.h"
#include "app/view/kivospace/KivoEcho.h"
#include "app/view/kivospace/KivoEgg.h"
#include "app/view/kivospace/KivoHUD.h"
#include "app/view/kivospace/KivoPet.h"
#include "app/view/kivospace/KivoShop.h"
#include "app/view/kivospace/KivoTickling.h"
#include "app/view/kivospace/KivoWordGame.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

// In design units. The pet and the room follow the shop's slide by a share of it, which gives the room depth.
constexpr int STORE_OFFSET = 360;
constexpr double kivoShare = 1 / 3.2;
constexpr double roomShare = 1 / 3.0;
constexpr int usernameX = 590 + Constants::IPHONEX_FORMAT_GAP;
// Where the shop button rises to while the shop is open, in design units, and how small it grows there: up beside the
// panel, just under the chili counter and above the room's shelves, away from the pet that has moved up to the panel.
constexpr int raisedStoreButtonY = 110;
constexpr double raisedStoreButtonScale = 0.75;

constexpr Seconds fadeTime = 500ms;
constexpr Seconds slideTime = 800ms;
// From a purchase until the hunger gauge shows it.
constexpr Seconds timeToEat = 1s;
constexpr Seconds timeToDrink = 3s;

}  // namespace

MyKivoSpaceView::MyKivoSpaceView()
    : profile(AccountManager::currentAccountSelected),
      data(profile->myKivoData),
      currentKivo(getKivoNameByCode(profile->avatar)),
      ui(KivoArt::create("MyKivoSpaceViewUI")),
      hud(make<KivoHUD>(data, sounds)) {
    addChild(ui);
    addChild(hud->clip);
    storeLayer = add<Sprite>();
    // The word game fades its own layer in; the shop puts the whole shelf away.
    speechShelf = add<Sprite>();
    speechLayer = speechShelf->add<Sprite>();
    ui->textField("username").setText(Text::upper(profile->username));
    ui->on(Event::click).add(this, [this](const Event& tap) {
        if (isStoreOpen && tap.target->name != "foodCollider") slideStore(false);
    });

    const auto quit = [this] { onQuitClicked.dispatch(); };
    hud->clip->child("btnQuit").on(Event::click).add(this, quit);
    AndroidHelper::instance().onBackAndroid(this).add(this, quit);
    KivoZam::getInstance().onRelayout.add(this, &MyKivoSpaceView::layOut);
    // Not the manager's flag, which may still speak of the word book of the menu that the child came from.
    SWFAssetsManager::kivoBookSWFLoadingCompleted.addOnce(this, [this] {
        hasWordBook = true;
        if (store) initSR();
    });

    data.xp < 0 ? showEgg() : showKivo();
    layOut();
    AnalyticsManager::logEvent("My Kivo: Opened My Kivo Space");
}

MyKivoSpaceView::~MyKivoSpaceView() = default;

void MyKivoSpaceView::showEgg() {
    egg = make<KivoEgg>(data, currentKivo);
    egg->finished.addOnce(this, &MyKivoSpaceView::showKivo);
    ui->addChild(egg->clip);
    if (data.lastVisit == 0) return;
    AnalyticsManager::logEvent("My Kivo: Egg hatched automatically");
    egg->hatch();
}

void MyKivoSpaceView::showKivo() {
    if (egg) std::exchange(egg, nullptr)->clip->removeFromParent();
    kivo = make<KivoPet>(data, currentKivo, sounds);
    ui->addChild(kivo->clip);
    if (KivoSREngineManager::isReady) return bringKivoToLife();
    KivoSREngineManager::SRLoopStarted.addOnce(this, &MyKivoSpaceView::bringKivoToLife);
}

void MyKivoSpaceView::bringKivoToLife() {
    tickling = make<KivoTickling>(*kivo);
    echo = make<KivoEcho>(profile, *kivo, sounds);
    echo->playbackStarted.add(this, [this] { hud->updateSocialGauge(true); });
    kivo->potionTookEffect.add(hud.get(), &KivoHUD::handlePotion);
    kivo->animationCompleted.add(this, [this](const std::string& animation) {
        if (animation == ANIMATION_HIDE_SIGN) getNewWord.dispatch();
    });
    hud->gaugeChanged.add(kivo.get(), &KivoPet::handleMood);
    hud->fadeIn(fadeTime);
    kivo->changeAnimation(data.isSleeping() ? ANIMATION_SLEEP : ANIMATION_SALUTATION);
    initStore();
    if (hasWordBook) initSR();
    if (Constants::isDebugBuild()) debugAids = make<KivoDebugAids>(data, *hud, *kivo, *store);
}

void MyKivoSpaceView::initStore() {
    store = make<KivoShop>(data, *kivo, sounds, *this);
    store->itemGiven.add(this, [this](const std::string& item) { buyItem.dispatch(item); });
    store->button().on(Event::click).add(this, [this] { slideStore(!isStoreOpen); });
    storeButtonY = store->button().y;
    storeLayer->addChild(store->clip);
    storeLayer->alpha = 0;
    tween(storeLayer, fadeTime).alpha(1);
    layOut();
}

void MyKivoSpaceView::initSR() {
    wordGame = make<KivoWordGame>(*kivo, *speechLayer, fadeTime);
    wordGame->setEnabled(!isStoreOpen);
    wordGame->wordAsked.add(this, [this] {
        echo->suspend();
        store->button().inactivate();
    });
    // There the button has just opened the microphone for answers, and the pet would repeat the faintest noise.
    if (Constants::USE_SOAPBOX) echo->resume();
}

void MyKivoSpaceView::slideStore(bool open) {
    if (isTweening(store) || (!open && kivo->isWaitingForEvolution())) return;
    isStoreOpen = open;
    tween(store, slideTime).value("shown", storeShown, open ? 1 : 0).onUpdate([this] { layOut(); });
    sounds.playSFXSound(open ? SOUND_OPEN_SHOP : SOUND_CLOSE_SHOP);
    if (wordGame) wordGame->setEnabled(!open);
    // It cannot be used while the shop is open, and there it would stand on the pet's hand.
    tween(speechShelf, slideTime).alpha(open ? 0 : 1);
}

void MyKivoSpaceView::layOut() {
    using namespace ResolutionTools;
    const double slide = storeShown * posX(STORE_OFFSET);
    hud->layOut(slide);
    ui->childAt(0).x = slide * roomShare;
    ui->textField("username").x = posX(usernameX) + slide * roomShare;
    if (!store) return;
    kivo->clip->x = KivoArt::rugX() + slide * kivoShare;
    align(store->clip, LEFT, 0);
    store->clip->x += slide - posX(STORE_OFFSET);
    Button& button = store->button();
    button.y = storeButtonY + storeShown * (posY(raisedStoreButtonY) - storeButtonY);
    button.setScale(1 + storeShown * (raisedStoreButtonScale - 1));
}

void MyKivoSpaceView::eatOrDrinkItem(const std::string& item) {
    using enum StoreConstants::ItemType;
    hud->updateMoneyCount();
    store->updateLocks();
    sounds.playSFXSound(SOUND_PAY);

    const auto type = StoreConstants::getType(item);
    if (type == potion) {
        hud->holdPotion();
        return kivo->drinkPotion(item);
    }
    type == drink ? kivo->drink(item) : kivo->changeAnimation(ANIMATION_EAT);
    delayedCall(hud, type == drink ? timeToDrink : timeToEat, [this] { hud->updateHungerGauge(true); });
}

void MyKivoSpaceView::kivoRefuseFood() {
    kivo->changeAnimation(ANIMATION_ENOUGH_FOOD);
}

void MyKivoSpaceView::evolveKivo() {
    kivo->evolveKivo();
}

void MyKivoSpaceView::showGoodAnswer() {
    showAnswer(true);
    hud->updateSocialGauge(true);
}

void MyKivoSpaceView::showWrongAnswer() {
    showAnswer(false);
}

void MyKivoSpaceView::showAnswer(bool isRight) {
    wordGame->showAnswer(isRight);
    store->button().activate();
    echo->resume();
}

void MyKivoSpaceView::onDispose() {
    for (const Ref<Object>& part : std::initializer_list<Ref<Object>>{hud, egg, kivo, tickling, wordGame, debugAids}) {
        if (part) part->close();
    }
    if (store) store->dispose();
    if (echo) echo->dispose();
    sounds.dispose();
    KivoSREngineManager::stopSRLoop();
    KivoSREngineManager::disposeSoundTool();
    MicrophoneManager::stopMicrophone();
}

}  // namespace kz
