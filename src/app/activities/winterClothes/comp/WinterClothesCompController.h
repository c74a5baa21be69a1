#pragma once

#include "app/activities/ActivityController.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Dresses the snowmen, no two alike, and asks for what one of them wears.
class WinterClothesCompModel : public ActivityModel {
public:
    WinterClothesCompModel();

    void getNewClotheForSnowman(int snowman);
    void setNewItem() override;
    void removeSnowman(const std::string& key);

    // A word, or at level 1 also "naked0" or "naked1".
    Signal<int, std::string> newClotheForSnowman;

private:
    DrawPool<> winterClothesLeft;
    std::vector<std::string> clothesOnStage;
};

// Four snowmen in a row. The child slides the thrower in front of one and lets go to throw a snowball.
class WinterClothesCompView : public ActivityView {
public:
    static constexpr int snowmanCount = 4;

    WinterClothesCompView();

    void initSnowmen();
    void updateSnowman(int index, const std::string& key);

    [[nodiscard]] MovieClip& snowman(int index) const { return ui->child("snowman" + std::to_string(index)); }
    // Whether a snowball would count, and whether it would be right.
    [[nodiscard]] bool canBeHit(int index) const;
    [[nodiscard]] bool isWanted(int index) const;

    Signal<int> snowmanNeedClothe;
    Signal<std::string> removeSnowman;
    const Ref<MovieClip> thrower;

private:
    [[nodiscard]] std::string wornBy(int index) const { return snowman(index).child("clothes").currentLabel(); }
    void onCountdownFinished() override;
    // Her arm held out with the snowball in her hand, which a hint beside her head would cover.
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;
    // In design units, from where she stands toward a snowman beside her.
    [[nodiscard]] Point wayAlongPath() const;
    void comeAndGo(int index);
    // The whole snowman, to that opacity.
    Tween fade(int index, Seconds time, double to);
    void stay(int index, Seconds time);
    void throwBall();
    void hit(int index);

    bool reloading = false;
};

class WinterClothesCompController : public GameController<WinterClothesCompView, WinterClothesCompModel> {
public:
    WinterClothesCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
