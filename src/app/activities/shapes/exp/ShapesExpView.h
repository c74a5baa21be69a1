#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A box marked with a shape stands on the stool beside the girl. Named, its shape hangs on the Christmas tree.
class ShapesExpView : public ExpView {
public:
    ShapesExpView();

    // The ornaments on the tree since it was last cleared.
    [[nodiscard]] int ornaments() const { return treeCounter; }

private:
    [[nodiscard]] const DisplayObject& presented() const override { return boxContainer; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void clearTree();

    MovieClip& tree;
    MovieClip& boxContainer;
    Ref<MovieClip> box;
    int treeCounter = 0;
};

}  // namespace kz
