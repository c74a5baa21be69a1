#pragma once

namespace kz {

// Whether the word book is open over a game. The book sets it; a speaking game reads it, as what is said in the book
// must not count in the paused game.
struct KivoBookState {
    static inline bool isOpen = false;
};

}  // namespace kz
