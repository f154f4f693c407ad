#include "maze/large_block.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if defined(__linux__)
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

// The length mapped for a block of this size, or 0 for a block small enough for the heap.
std::size_t mappedLength(std::size_t bytes)
{
    return bytes < HugePageBytes ? 0 : (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
}
#endif

} // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
#if defined(__linux__)
    // A mapped block is zero already and takes memory only where it is written: a grid the
    // search never reaches costs nothing.
    if (const std::size_t length = mappedLength(bytes); length != 0) {
        void* mapped = mmap(nullptr, length + HugePageBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        // One huge page more than needed was mapped; the slack before and after the aligned
        // block goes back at once.
        char* const start = static_cast<char*>(mapped);
        const std::size_t lead =
            (HugePageBytes - reinterpret_cast<std::uintptr_t>(start) % HugePageBytes) % HugePageBytes;
        if (lead != 0)
            munmap(start, lead);
        munmap(start + lead + length, HugePageBytes - lead);
        madvise(start + lead, length, MADV_HUGEPAGE); // a hint: without it all works the same
        return start + lead;
    }
#endif
    return new (std::nothrow) char[bytes]();
}

void ReleaseLargeBlock(void* block, std::size_t bytes)
{
    if (block == nullptr)
        return;
#if defined(__linux__)
    if (const std::size_t length = mappedLength(bytes); length != 0) {
        munmap(block, length);
        return;
    }
#endif
    delete[] static_cast<char*>(block);
}
