#pragma once

#include "app/utils/ResolutionTools.h"
#include "app/view/ADisposableView.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// A landscape screen made of one clip of the interface library, with its buttons in the bottom corners.
class ChildScreen : public ADisposableView {
protected:
    ChildScreen() = default;
    explicit ChildScreen(std::string_view clipName);

    // Shows another page. What listened to the buttons of the one before ends with it.
    void showPage(std::string_view clipName);
    // Fills the fields `title`, in upper case, and `desc`.
    void setHeading(std::string_view titleId, std::string_view descriptionId);
    void setText(std::string_view field, std::string_view textId);

    void pinToCorner(ResolutionTools::Side side, std::initializer_list<std::string_view> children);
    void onClick(std::string_view button, std::function<void()> action);
    // What the back key does, once, in place of what it did before.
    void onBackKey(std::function<void()> action);
    // Runs `action` if a grown-up answers the gate's question.
    void behindParentalGate(std::function<void()> action);

    // Reports the screen's outcome, after which it is gone.
    template <class... Values>
    void leaveWith(Signal<Values...>& outcome, std::type_identity_t<Values>... values) {
        outcome.dispatch(values...);
        dispose();
    }

    void onDispose() override { page.close(); }

    Ref<MovieClip> ui;
    Owner page;
};

}  // namespace kz
