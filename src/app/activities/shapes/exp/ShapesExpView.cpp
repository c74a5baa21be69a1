#include "app/activities/shapes/exp/ShapesExpView.h"

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds boxFade = 500ms;

}  // namespace

ShapesExpView::ShapesExpView() : tree(ui->child("tree")), boxContainer(ui->child("boxContainer")) {
    startSounds(1, {"girlHappy", "girlUnhappy", "girlHappy2", "girlUnhappy2"});
    addMouthForLipSync({572, 432}, 0.8);
    clearTree();
}

void ShapesExpView::present(const std::string& key) {
    // A new card is good news: she stops being sorry for the last one as it comes.
    if (MovieClip& girl = ui->child("character"); girl.currentLabel() == "unhappy") {
        girl.gotoAndPlay("idle");
        showMouth();
    }
    boxContainer.removeChildren();
    box = getClip("box");
    box->name = key;
    box->gotoAndStop(key);
    box->alpha = 0;
    boxContainer.addChild(box);
    tween(box, boxFade).alpha(1);
}

void ShapesExpView::celebrate() {
    // The tree holds one ornament per shape: the twelfth good answer starts a new one.
    if (treeCounter == std::ssize(ActivityContent::themeWords())) clearTree();
    tree.child(box->name).setOpacity(1);
    react("happy", 1100ms);
    SoundManager::play(Random::index(2) == 0 ? "girlHappy2" : "girlHappy");
    tween(box, boxFade).alpha(0);
    ++treeCounter;
}

void ShapesExpView::skip() {
    react("unhappy", 1s);
    SoundManager::play(Random::index(2) == 0 ? "girlUnhappy" : "girlUnhappy2");
    tween(box, boxFade).alpha(0);
}

void ShapesExpView::clearTree() {
    treeCounter = 0;
    for (const std::string& shape : ActivityContent::themeWords()) {
        tree.child(shape).setOpacity(0);
    }
}

}  // namespace kz
