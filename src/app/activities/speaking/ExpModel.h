#pragma once

#include "app/activities/ActivityModel.h"
#include "app/model/api/SoapboxResult.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// The model of every speaking game: draws one word after another and judges what the child says to it.
class ExpModel : public ActivityModel {
public:
    ExpModel();

    void setNewItem() override;
    // From a good answer or a skip to the next item, nothing is judged.
    void closeItem();

protected:
    virtual std::string drawItem() { return itemsLeft.draw(); }

private:
    void validateSRResult(const std::vector<std::string>& results);
    void judgeVerification(const std::optional<SoapboxResult>& result);
    void accept();
    void reject();

    DrawPool<> itemsLeft;
    bool awaitsAnswer = false;
};

}  // namespace kz
