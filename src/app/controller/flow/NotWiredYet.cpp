// Steps of the screen flow whose screens are still being written. Each leaves this file as its screen lands.

#include "app/controller/MainController.h"

namespace kz {



// Quiz
void MainController::showVideoQuizSelection() {
    showHome();
}

}  // namespace kz
