// Array allocations of the libFuzzer binaries, with large blocks kept for reuse.
//
// Every indexing and every walk of an index allocates its window of 65,536 items
// (1.8 MB) and frees it at the end. Under the address sanitizer a block that large is
// mapped afresh from the system on every allocation and unmapped after it, and the
// page faults of filling it cost more than the rest of an input together: the corpus
// targets ran some 140 inputs a second. Here a freed large array goes back to a small
// pool and the next allocation of the same size takes it again, so its pages stay
// mapped. The sanitizer still guards it: a pooled block is poisoned, so a use after
// delete[] is reported as a use of poisoned memory, and every block keeps the
// redzones of the malloc it came from.
//
// Only array new and delete are replaced (the sanitizer's own are weak symbols); the
// replays run by the tests use the ordinary ones.

#include <sanitizer/asan_interface.h>

#include <array>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kPooledFrom = 1 << 20;

struct PooledBlock {
    void *address = nullptr;
    std::size_t size = 0;
    bool inUse = false;
};

// A few blocks: an indexing and a walk hold at most two windows at once.
std::array<PooledBlock, 4> pool;

void *takePooled(std::size_t size)
{
    for (PooledBlock &block : pool) {
        if (block.address && !block.inUse && block.size == size) {
            block.inUse = true;
            ASAN_UNPOISON_MEMORY_REGION(block.address, size);
            return block.address;
        }
    }
    for (PooledBlock &block : pool) {
        if (!block.address) {
            block = { std::malloc(size), size, true };
            return block.address;
        }
    }
    return std::malloc(size);
}

bool givePooledBack(void *address)
{
    for (PooledBlock &block : pool) {
        if (block.address == address && block.inUse) {
            block.inUse = false;
            ASAN_POISON_MEMORY_REGION(address, block.size);
            return true;
        }
    }
    return false;
}

void *allocate(std::size_t size)
{
    void *address = size >= kPooledFrom ? takePooled(size) : std::malloc(size == 0 ? 1 : size);
    if (!address)
        throw std::bad_alloc();
    return address;
}

void release(void *address) noexcept
{
    if (address && !givePooledBack(address))
        std::free(address);
}

} // namespace

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void operator delete[](void *address) noexcept
{
    release(address);
}

void operator delete[](void *address, std::size_t) noexcept
{
    release(address);
}

void operator delete[](void *address, const std::nothrow_t &) noexcept
{
    release(address);
}
