#pragma once
// IndexChecksum: the 64-bit checksum of index cache entries (index_cache.h), of the
// description of an entry and of each of its packed blocks. A search over kept indexes
// checks every block it reads once, so the sum must cost little beside unpacking:
// eight lanes of running sums of 8-byte words and sums of those sums (the second
// makes a word's place count, not only its value), which the compiler turns into
// vector adds, then the lanes and the length mixed by multiplication. Any one word
// changed, words swapped within a lane, bytes cut off or added change it; it finds
// damage and foreign bytes, not forgeries: the cache folder is the user's own.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace IndexChecksum {

inline std::uint64_t of(std::span<const std::uint8_t> bytes)
{
    constexpr size_t kLanes = 8;
    constexpr size_t kStep = 8 * kLanes;
    std::uint64_t sums[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::uint64_t sumsOfSums[kLanes] = {};
    const auto add = [&](const std::uint8_t *from) {
        for (size_t lane = 0; lane < kLanes; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, from + 8 * lane, 8);
            sums[lane] += word;
            sumsOfSums[lane] += sums[lane];
        }
    };
    const std::uint8_t *at = bytes.data();
    size_t left = bytes.size();
    for (; left >= kStep; at += kStep, left -= kStep)
        add(at);
    if (left > 0) {
        std::uint8_t tail[kStep] = {};
        std::memcpy(tail, at, left);
        add(tail);
    }
    constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = std::uint64_t(bytes.size()) * kPrime;
    for (size_t lane = 0; lane < kLanes; ++lane) {
        h = (h ^ sums[lane]) * kPrime;
        h ^= h >> 29;
        h = (h ^ sumsOfSums[lane]) * kPrime;
        h ^= h >> 32;
    }
    return h;
}

} // namespace IndexChecksum
