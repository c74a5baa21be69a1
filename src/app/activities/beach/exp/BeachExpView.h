#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Matthew holds up a piece of rubbish from the beach; named, it goes into the bin.
class BeachExpView : public ExpView {
public:
    BeachExpView();
    [[nodiscard]] const DisplayObject& presented() const override { return item; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& character;
    MovieClip& item;
    // His fingers, over the thing he holds up.
    DisplayObject& grip;
    const Point itemHome;
};

}  // namespace kz
