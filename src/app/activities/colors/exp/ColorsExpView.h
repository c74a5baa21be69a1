#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Unpainted monsters slide through a studio. Naming the colour on the easel paints them in it.
class ColorsExpView : public ExpView {
public:
    ColorsExpView();

private:
    // The colour to name is the paint on the easel: the monster only waits for it.
    [[nodiscard]] const DisplayObject& presented() const override { return painting ? paint : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void hangPainting(const std::string& color);

    MovieClip& paint;
    Ref<MovieClip> painting;
};

}  // namespace kz
