/*
 * Builds the launch screen from five clips of one library and sizes them from the real stage. The
 * loading bar also carries the messages: the no-connection text waits until the language texts are
 * loaded, and a reset cancels that wait and blanks both fields.
 */
#include "app/sprites/SplashScreenMultires.h"

#include "app/assets/XMLLangManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/File.h"
#include "runtime/library/Library.h"
#include "runtime/library/LibraryFile.h"
#include "runtime/text/TextField.h"

namespace kz {

SplashScreenMultires::SplashScreenMultires() {
    const File file = File::application("interfaces/Splash.kzl");
    const auto library = std::make_shared<Library>(LibraryFile::read(file.read(), file.path().string()));
    const auto show = [&](const char* clipName) {
        auto clip = library->createClip(clipName);
        addChild(clip);
        return clip;
    };
    // Clips are added in call order, so the background lies at the bottom and the head on top.
    bg = show("splash_bg");
    seal = show("splash_seal");
    fusee = show("splash_fusee");
    loadingbar = show("splash_loadingbar");
    head = show("splash_head");
    loadingbar->gotoAndStop(2);
    head->child("appname").gotoAndStop(Constants::APP_ID);
}

void SplashScreenMultires::relayout() {
    BaseView::relayout();
    const auto [width, height] = Constants::STAGE_REAL;
    const double headWidth = width * 0.66;
    // Sets a common scale that the background, seal and bar then override; the rocket clip `fusee`
    // keeps it. On a stage 1000 wide the head becomes 660, the seal 165 and the bar 900.
    scaleAllChildren(headWidth / head->localBounds().width);
    bg->setScale(height / bg->localBounds().height);
    seal->setScale(headWidth * 0.25 / seal->localBounds().width);
    loadingbar->setScale(width * 0.9 / loadingbar->localBounds().width);

    for (const auto& clip : {bg, seal, fusee, loadingbar, head}) clip->setPosition({width / 2, height / 2});
    // Centres head and seal as one stack, taking their origins at their middles. With a stage
    // height of 1000, a head of 400 and a seal of 100, the head goes to 450 and the seal to 700,
    // so together they span 250 to 750.
    head->y -= seal->height() / 2;
    seal->y = head->y + (head->height() + seal->height()) / 2;
    loadingbar->y = height * 0.63;
}

void SplashScreenMultires::updateSplashScreenNoConnection() {
    if (!XMLLangManager::loadingComplete) {
        return XMLLangManager::loadingCompleted.addOnce(&textsAwaited, [this] { updateSplashScreenNoConnection(); });
    }
    const std::string title = Text::upper(XMLLangManager::getText("PopUps.assetsSyncError_title"));
    const std::string description = XMLLangManager::getText("PopUps.splascreenError_desc");
    Debugger::log("SplashScreen noConnection\n" + title + "\n" + description);
    showMessage(title, description);
}

void SplashScreenMultires::resetSplashScreen() {
    Debugger::log("SplashScreen restartChecksumSync");
    // Without this, texts that arrive after the reset would bring the error message back.
    textsAwaited.cancelAll();
    showMessage("", "");
}

void SplashScreenMultires::showMessage(const std::string& title, const std::string& description) {
    loadingbar->textField("title").setText(title);
    loadingbar->textField("desc").setText(description);
}

}  // namespace kz
