#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// Someone who lacks a few things: a model without clothes, a robot without parts. Its clip "<theme>_<type>_<name>" has
// a child for each of them, named by its word, and may have a `face` with the labels "happy" and "sad". What a thing
// takes the place of, such as the T-shirt that a swimsuit replaces, is a child "before_<word>", hidden once it is on.
class FittedFigure : public Object {
public:
    // Builds the clip, with everything still lacking: the things are the words of the theme that name its children.
    void init();
    void dispose();

    // Draws one of the things not yet on nor asked for.
    std::string getNewItem();
    [[nodiscard]] bool allItemsAdded() const { return itemsLeft.empty(); }
    void addItem(const std::string& key);

    void showBorders();
    void hideBorders();
    void sadFace();

    // Once built.
    [[nodiscard]] const std::vector<std::string>& items() const { return things; }

    const std::string name;
    Ref<MovieClip> view;

protected:
    // What a thing's child shows: the thing itself, or the gap where it belongs.
    enum class Children { things, gaps };

    FittedFigure(std::string name, Children children) : name(std::move(name)), children(children) {}

private:
    void pullFace(const char* label);

    Children children;
    std::vector<std::string> things;
    // Those neither on nor being asked for.
    std::vector<std::string> itemsLeft;
    // The thing asked for last, while it is not on.
    std::string asked;
};

}  // namespace kz
