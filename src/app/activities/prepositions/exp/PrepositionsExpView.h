#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// The cat turns up by the box, somewhere: on it, in it, behind it, ... Named, Selena is glad and the cat purrs and
// goes once she is done; skipped, the cat is turned into a bat. Her mouth shows whenever her face is free.
class PrepositionsExpView : public ExpView {
public:
    PrepositionsExpView();

    // Where the bat appears: over the cat's place in its pose, in the decor's space.
    [[nodiscard]] Point batPlace() const;

private:
    [[nodiscard]] const DisplayObject& presented() const override { return cat; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void finish() override;

    MovieClip& cat;
    MovieClip& transformation;
    MovieClip& character;
};

}  // namespace kz
