/*
 * Replaces the global operator new and delete with malloc and free, and asks for huge pages on
 * every block of kLargeBlock bytes or more, unless a sanitizer supplies its own allocator.
 */
#include "core/LargeBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

void AdviseLargeBlock(void* block, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    if (!block || size < kLargeBlock)
        return;
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // Only whole 2 MB spans inside the block are advised: first rounds the start up and last
    // rounds the end down. For example, start 0x1F0000 with a 5 MB size gives first 0x200000 and
    // last 0x600000, which is two spans. A block that holds no whole span advises nothing.
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);   // advice: a failure changes nothing
#else
    (void)block;
    (void)size;
#endif
}

// The program's operator new: malloc, as the standard library's, and the
// advice for a large block. The sanitizers bring their own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define CORVANE_SANITIZER_NEW 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVANE_SANITIZER_NEW 1
#endif

#if !defined(CORVANE_SANITIZER_NEW)
namespace {
void* allocate(std::size_t size)
{
    // A zero-byte request still gets its own non-null block, as operator new requires.
    if (size == 0)
        size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) {
            if (size >= kLargeBlock)
                AdviseLargeBlock(block, size);
            return block;
        }
        // On failure the installed new handler runs and malloc is tried again. With no handler
        // installed, the loop ends in bad_alloc.
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}
} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms turn any failure, including one thrown by a new handler, into a null
    // result.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every block here comes from malloc, so each form of delete hands it to free and ignores the size
// and the nothrow tag.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
#endif
#undef CORVANE_SANITIZER_NEW
