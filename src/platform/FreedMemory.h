#pragma once

namespace kz {

// Hands the pages of memory that has been freed back to the system. The allocator keeps them otherwise, in the middle
// of the heaps of the threads that freed them, where no later allocation may fit. Takes a millisecond or two.
void returnFreedMemory();

}  // namespace kz
