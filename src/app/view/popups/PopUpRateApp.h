#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

class NativeText;

// Asks whether the family likes the app, and leads to the store's rating page or to a message for support.
class PopUpRateApp : public APopUp {
public:
    PopUpRateApp();

private:
    void onChoice(std::string_view button, const std::string& choice, std::function<void()> action);
    void setStepHeading(int step);
    void askForRating();
    void askForFeedback();
    Ref<NativeText> addField(const std::string& fieldName, std::string_view hint, std::string_view hintId, int lines);
    void checkFeedback();

    Ref<NativeText> emailTF, messageTF;
};

}  // namespace kz
