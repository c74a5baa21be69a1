#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// A landscape pop-up made of one clip of the interface library. The back key dismisses it.
class APopUp : public Sprite {
public:
    void dismiss();

protected:
    explicit APopUp(std::string_view clipName);

    // Takes the place of the clip shown before.
    void showClip(std::string_view clipName);
    // Fills the fields `title`, in upper case, and `desc`.
    void setHeading(const std::string& title, const std::string& description);
    void dismissOn(std::string_view button);
    void ignoreBackKey();
    // Runs once the pop-up has left the display.
    virtual void onDismissed() {}

    Ref<MovieClip> ui;
};

}  // namespace kz
