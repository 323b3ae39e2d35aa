#pragma once
// IndexChecksum: the 64-bit checksum of index cache entries (index_cache.h), of the
// description of an entry and of each of its packed blocks. Four independent lanes of
// multiply and rotate over 8-byte words, so checking a block costs far less than
// unpacking it; bytes may come in pieces of any size. It finds damage and foreign
// bytes, not forgeries: the cache folder is the user's own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class IndexChecksum {
public:
    void add(const std::uint8_t *bytes, size_t count)
    {
        while (count > 0 && FHeld > 0) {
            FBuffer[FHeld++] = *bytes++;
            --count;
            if (FHeld == 32) {
                mix(FBuffer.data());
                FHeld = 0;
            }
        }
        for (; count >= 32; bytes += 32, count -= 32)
            mix(bytes);
        for (; count > 0; --count)
            FBuffer[FHeld++] = *bytes++;
    }
    std::uint64_t value() const
    {
        std::uint64_t tail = FTotal + FHeld;
        for (size_t i = 0; i < FHeld; ++i)
            tail = (tail ^ FBuffer[i]) * kPrime;
        std::uint64_t h = tail;
        for (const std::uint64_t lane : FLanes)
            h = ((h ^ lane) * kPrime) ^ (h >> 31);
        return h;
    }

    static std::uint64_t of(std::span<const std::uint8_t> bytes)
    {
        IndexChecksum sum;
        sum.add(bytes.data(), bytes.size());
        return sum.value();
    }

private:
    static constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ULL;
    void mix(const std::uint8_t *bytes)
    {
        for (size_t lane = 0; lane < 4; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + 8 * lane, 8);
            const std::uint64_t h = (FLanes[lane] ^ word) * kPrime;
            FLanes[lane] = (h << 29) | (h >> 35);
        }
        FTotal += 32;
    }
    std::array<std::uint64_t, 4> FLanes{1, 2, 3, 4};
    std::array<std::uint8_t, 32> FBuffer{};
    size_t FHeld = 0;
    std::uint64_t FTotal = 0;
};
