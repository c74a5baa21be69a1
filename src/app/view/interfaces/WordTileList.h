#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// Fills a holder of the word book with a tile per word, in three columns, and lets the child scroll and pick.
class WordTileList : public Object {
public:
    WordTileList(Ref<MovieClip> holder, const Ref<MovieClip>& scrollMask, const std::string& theme);

    // With the vocabulary key, which is also the tile's name.
    Signal<std::string> wordChosen;

private:
    void addTile(const std::string& theme, const std::string& key);
    void onPress(const Event& press);
    void endDrag(const Ref<MovieClip>& touched, double dragStart);
    void select(const Ref<MovieClip>& tile);
    [[nodiscard]] bool isScrollable() const;

    const Ref<MovieClip> list;
    const double restY;
    Ref<MovieClip> selected;
};

}  // namespace kz
