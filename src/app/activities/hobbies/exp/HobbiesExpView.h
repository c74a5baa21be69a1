#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Timothy takes a photo of a hobby out of his pile and holds it up. Named, it goes into his diary; not named, it falls.
class HobbiesExpView : public ExpView {
public:
    HobbiesExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return photo; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& character;
    MovieClip& photo;
};

}  // namespace kz
