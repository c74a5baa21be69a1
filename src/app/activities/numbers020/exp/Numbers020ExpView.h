#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A pirate weighs one bag after another. Reading the scale's number aloud adds a coin to her treasure.
class Numbers020ExpView : public ExpView {
public:
    Numbers020ExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return scale; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void dropBag(const std::string& number);
    void addCoins();

    MovieClip& scale;
};

}  // namespace kz
