#pragma once

#include <string>

#include "runtime/core/Signal.h"

namespace kz {

class MyKivoSpaceModel;
class MyKivoSpaceView;

// One visit to the pet: chooses the theme of its words, loads what the visit needs, and joins the screen to the rules.
class MyKivoSpaceController : public Object {
public:
    // Needs an open profile.
    MyKivoSpaceController();
    ~MyKivoSpaceController() override;

    // Any theme whose word book is on the device.
    static std::string getAvailableTheme();

    [[nodiscard]] const Ref<MyKivoSpaceView>& view() const { return screen; }

    // Once, when all has been torn down.
    Signal<> myKivoSpaceClosed;

private:
    void closeVisit();

    Ref<MyKivoSpaceModel> model;
    Ref<MyKivoSpaceView> screen;
};

}  // namespace kz
