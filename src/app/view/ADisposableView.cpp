/*
 * Closes the view before its own cleanup, then takes it off the display.
 */
#include "app/view/ADisposableView.h"

namespace kz {

void ADisposableView::dispose() {
    if (isDisposed()) return;
    close();
    onDispose();
    removeFromParent();
    removeChildren();
}

}  // namespace kz
