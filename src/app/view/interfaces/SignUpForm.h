#pragma once

#include "app/kzlayout/NativeText.h"
#include "app/sprites/Button.h"
#include "runtime/text/TextField.h"

namespace kz {

// The rules of a landscape form that creates a parent account: it marks each field as it is typed, lets the button be
// pressed once all are right, and shows why a request failed. Closing it drops the answer.
class SignUpForm : public Object {
public:
    static constexpr int shortestPassword = 6;
    static constexpr int longestPassword = 20;

    struct Row {
        Ref<NativeText> input;
        // With the frames "right" and "wrong".
        Ref<MovieClip> mark;
    };
    struct Parts {
        Row email, password, passwordAgain;
        Ref<TextField> error;
        Ref<Button> createButton;
    };

    explicit SignUpForm(Parts formParts);

    void submit(const std::string& email);

    Signal<> accountCreated;

private:
    void checkEmail();
    void checkPasswords();
    void mark(const Row& row, bool right);
    void updateButton();
    void showError(std::string_view textId);

    Parts parts;
    bool isWaiting = false;
};

}  // namespace kz
