#pragma once

#include "app/view/parentsareaportrait/PAreaScreenBase.h"

namespace kz {

// The account tab: who is logged in, the restoration of data by code, and the request to delete it.
class PAreaParents : public PAreaScreenBase {
protected:
    void buildContent() override;
    void handleAddedAndBuilt() override;
    void onNetworkStatusChange(bool available) override;

private:
    void buildAccountBlock();
    void buildRestorationBox();
    void buildDeletionBox();
    void restoreData();

    Ref<InputTextElement> restoreDataInput;
    // Says why the code was refused.
    Ref<TextPElement> restoreError;
};

}  // namespace kz
