#pragma once

#include "app/activities/mechanics/WishBubble.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// The cook thinks of the vegetable that her pizza lacks. Named, it goes on top and the pizza into the oven.
class VegetablesExpView : public ExpView {
public:
    VegetablesExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return bubble.clip(); }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    WishBubble bubble;
    Ref<MovieClip> pizza;
};

}  // namespace kz
