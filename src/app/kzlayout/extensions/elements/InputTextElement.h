#pragma once

#include "app/kzlayout/extensions/components/InputText.h"
#include "app/kzlayout/extensions/elements/DisplayObjectElement.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// A labelled text input in a frame, which turns red when the text is not valid or the server has refused it.
class InputTextElement : public DisplayElement {
public:
    enum State { STATE_NORMAL, STATE_ERROR };

    InputTextElement(InputText::Type type, const std::string& label, const std::string& placeholder);

    [[nodiscard]] std::string text() const { return input->text(); }
    // Leaves the input as it was before it was first touched.
    void clearText();

    // A refusal stays shown, whatever is typed, until it is set back. It does not keep the form from being submitted.
    void setServerState(State state) { changeState(serverState, state); }
    [[nodiscard]] State actualStatus() const { return serverState == STATE_ERROR ? STATE_ERROR : localState; }

    // Also shows the verdict, once the input has been touched.
    bool canTrySubmitFormElement() override;
    void prereflowCalc() override;
    void reflow() override;
    void onRemovedFromView() override { input->dispose(); }

private:
    enum Eye { EYE_CLOSED = 1, EYE_OPEN = 2 };

    void changeState(State& which, State state);
    void updateState();
    void toggleEye();

    Ref<MovieClip> borders;
    Ref<MovieClip> eye;
    Ref<TextField> labelField;
    Ref<InputText> input;
    State serverState = STATE_NORMAL;
    State localState = STATE_NORMAL;
};

}  // namespace kz
