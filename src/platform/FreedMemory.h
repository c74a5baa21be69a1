#pragma once

#include <cstddef>
#include <functional>

namespace kz {

// Blocks of this many bytes or more come straight from the system, and go back to it as soon as they are freed. A
// group of pictures composed as one, such as a snowman that fades, is most often under it: taken fresh from the system,
// its pages cost more to touch than composing it does.
inline constexpr std::size_t largeBlockBytes = 1 << 20;

// Hands the pages of memory that has been freed back to the system. The allocator keeps them otherwise, in the middle
// of the heaps of the threads that freed them, where no later allocation may fit. Takes a millisecond or two.
void returnFreedMemory();

// The same, on a thread of its own, for a caller that must not wait for it.
void returnFreedMemoryAside();

// Runs `discard`, which lets go of memory, on that thread, before it next hands memory back: freeing a few hundred
// pictures at once takes a millisecond or two.
void discardAside(std::function<void()> discard);

}  // namespace kz
