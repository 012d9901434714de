/*
 * Checks that gzip packing and unpacking restore the same bytes, that joined members unpack as one
 * buffer, and that damaged input raises a format error.
 */
#include "levels/db/Gzip.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

using Data::DbProviders::Gzip;

TEST(Gzip, RoundTripsBuffersOfManySizes) {
    for (const std::size_t size : {0u, 1u, 1000u, 200000u}) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 31) ^ (i >> 7));
        EXPECT_EQ(Gzip::Decompress(Gzip::Compress(bytes)), bytes) << size;
    }
}

TEST(Gzip, UnpacksConcatenatedMembersInTurn) {
    const std::vector<std::uint8_t> a{1, 2, 3}, b{4, 5};
    auto packed = Gzip::Compress(a);
    const auto second = Gzip::Compress(b);
    packed.insert(packed.end(), second.begin(), second.end());
    EXPECT_EQ(Gzip::Decompress(packed), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
}

TEST(Gzip, DamagedOrShortDataIsAFormatError) {
    std::vector<std::uint8_t> bytes(5000, 7);
    const auto packed = Gzip::Compress(bytes);
    auto cut = packed;
    cut.resize(cut.size() / 2);
    auto flipped = packed;
    // The fixed gzip header takes ten bytes, so this one lies behind it, in the compressed data.
    flipped[12] ^= 0xFF;
    auto badTrailer = packed;
    // The last eight bytes are the CRC followed by the length, so the sixth from the end belongs
    // to the CRC.
    badTrailer[badTrailer.size() - 6] ^= 0x01;  // the CRC no longer matches
    std::vector<std::uint8_t> notGzip{'h', 'e', 'l', 'l', 'o'};
    for (const auto* input : {&cut, &flipped, &badTrailer, &notGzip})
        EXPECT_THROW(Gzip::Decompress(*input), Engine::FormatException);
    // No bytes at all are an error, unlike the packed form of an empty buffer.
    EXPECT_THROW(Gzip::Decompress({}), Engine::FormatException);
}
