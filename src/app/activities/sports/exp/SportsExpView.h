#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A photo of a sport fades in on an easel at the stadium. Naming the sport makes the photographer take the picture.
class SportsExpView : public ExpView {
public:
    SportsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return photo; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& photo;
    // From a skip until the photographer's sorry face has passed.
    bool sorry = false;
};

}  // namespace kz
