#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A goblin pops up on Connie's table holding an ingredient. Named, it goes into the cake, which bakes golden in the
// oven; left unnamed, the goblin takes it away again and the cake burns.
class ChristmasCakesExpView : public ExpView {
public:
    ChristmasCakesExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return goblin; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // Fades an overlay in, keeps it a moment and fades it out.
    void flash(MovieClip& overlay);

    MovieClip& goblin;
    MovieClip& cook;
    MovieClip& cooking;
    MovieClip& burning;
};

}  // namespace kz
