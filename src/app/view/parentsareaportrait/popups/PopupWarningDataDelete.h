#pragma once

#include "app/view/parentsareaportrait/popups/PopupBase.h"

namespace kz {

// Has the parent confirm, and then asks support to delete the family's data. Nothing is deleted on the device.
class PopupWarningDataDelete : public PopupBase {
protected:
    void buildContent() override;
    void onNetworkStatusChange(bool available) override;

private:
    void sendRequest();
    void fail();
};

}  // namespace kz
