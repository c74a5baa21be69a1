/*
 * Maps two behaviour names to one class, since ButtonHD is an alias of Button.
 */
#include "app/sprites/AppClipBehaviours.h"

#include "app/sprites/Button.h"
#include "runtime/library/ClipBehaviours.h"

namespace kz {

void addAppClipBehaviours() {
    ClipBehaviours::add<Button>("Button");
    ClipBehaviours::add<ButtonHD>("ButtonHD");
}

}  // namespace kz
