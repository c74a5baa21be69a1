// Steps of the screen flow whose screens are still being written. Each leaves this file as its screen lands.

#include "app/controller/MainController.h"

namespace kz {

// Portrait screens
void MainController::showFirstScreen() {
    showHome();
}
void MainController::showParentsAreaPortrait(const std::string&) {
    showHome();
}
void MainController::clearPortraitViews() {}


// Quiz
void MainController::showVideoQuizSelection() {
    showHome();
}

}  // namespace kz
