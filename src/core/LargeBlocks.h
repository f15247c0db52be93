#pragma once
// Large blocks of memory (a page's text, its styles, a file read whole) are
// filled the moment they are made. Made of the system's small pages, a 50 MB
// block costs some 12,800 page faults, which on a virtual machine took longer
// than everything else in opening the page; the kernel's large pages make it
// a few dozen. AdviseLargeBlock asks for them on a block that is not yet
// touched; the program's operator new does so for every large block, the
// editing component's too.

#include <cstddef>

// The size from which a block asks for large pages.
inline constexpr std::size_t kLargeBlock = 4u << 20;

// Asks for large pages on the whole 2 MB spans inside the block; nothing
// for a smaller block or where the system has none.
void AdviseLargeBlock(void* block, std::size_t size);
