#pragma once

#include "app/model/dataschemes/AccountData.h"
#include "app/view/ADisposableView.h"
#include "app/view/kivospace/KivoSounds.h"

namespace kz {

class KivoDebugAids;
class KivoEcho;
class KivoEgg;
class KivoHUD;
class KivoPet;
class KivoShop;
class KivoTickling;
class KivoWordGame;

// The pet's room: an egg until it hatches, then the pet with its gauges, its shop and the speech button.
// Each of those is a class of view/kivospace; this one lays them out and tells them about each other.
class MyKivoSpaceView : public ADisposableView {
public:
    // Needs an open profile and the pet's theme, whose word book is on its way.
    MyKivoSpaceView();
    ~MyKivoSpaceView() override;

    void eatOrDrinkItem(const std::string& item);
    void kivoRefuseFood();
    void evolveKivo();
    void showGoodAnswer();
    void showWrongAnswer();

    Signal<> onQuitClicked;
    Signal<> getNewWord;
    // With the name of the item that was dropped on the pet.
    Signal<std::string> buyItem;

protected:
    void onDispose() override;

private:
    void showEgg();
    void showKivo();
    void bringKivoToLife();
    void initStore();
    void initSR();
    void showAnswer(bool isRight);

    void slideStore(bool open);
    void layOut();

    const Ref<AccountData> profile;
    MyKivoData& data;
    const std::string currentKivo;
    KivoSounds sounds;

    const Ref<MovieClip> ui;
    Ref<Sprite> storeLayer, speechShelf, speechLayer;
    Ref<KivoHUD> hud;
    Ref<KivoEgg> egg;
    Ref<KivoPet> kivo;
    Ref<KivoTickling> tickling;
    Ref<KivoEcho> echo;
    Ref<KivoShop> store;
    Ref<KivoWordGame> wordGame;
    Ref<KivoDebugAids> debugAids;

    bool hasWordBook = false;
    bool isStoreOpen = false;
    // How far the shop has slid in, from 0 to 1.
    double storeShown = 0;
    double storeButtonY = 0;
};

}  // namespace kz
