#pragma once

#include "app/controller/ViewCallback.h"
#include "platform/Device.h"

namespace kz {

// Gets the permission to record on Android: explains, asks, or sends the parent to the settings, and checks again.
class PermissionsController : public Owner {
public:
    static PermissionsController& instance();

    // Replaces the check before it, whose screens then continue nothing.
    void loop(const Ref<ViewCallback>& authorized, const Ref<ViewCallback>& explain, const Ref<ViewCallback>& denied,
              const Ref<ViewCallback>& final);

private:
    void statusCheck(Authorisation status, bool first);
    void request();
    void openSettings();

    struct {
        Ref<ViewCallback> authorized, explain, denied, final;
    } steps;
};

}  // namespace kz
