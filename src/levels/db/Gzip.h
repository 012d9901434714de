#pragma once

// Whole-buffer gzip through zlib: the packaged levels database is unpacked with
// Decompress; Compress exists so tests and tools can make a package the same way.
//
//     std::vector<std::uint8_t> file = Data::DbProviders::Gzip::Decompress(resourceBytes);

#include <cstdint>
#include <span>
#include <vector>

namespace Data::DbProviders {

class Gzip {
public:
    // The unpacked bytes of a gzip stream (several concatenated members are unpacked in
    // turn). FormatException when the data is not gzip, is damaged or ends early.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> packed);

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
};

}  // namespace Data::DbProviders
