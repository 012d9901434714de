/*
 * Packs and unpacks whole gzip buffers in memory with zlib's streaming calls. Both directions run
 * the same loop: offer the input not yet consumed, grow the output by one chunk, call zlib, then
 * trim the output to what was really written. The zlib return code decides whether another round
 * follows, and it is judged after the stream has been released.
 */
#include "levels/db/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"

namespace Data::DbProviders {

namespace {

constexpr int GzipWindowBits = 15 + 16;  // the maximum window, with the gzip wrapper
constexpr std::size_t Chunk = 1 << 16;

// zlib counts in 32-bit units; larger buffers are fed in slices.
uInt Slice(std::size_t remaining) {
    return static_cast<uInt>(std::min<std::size_t>(remaining, std::numeric_limits<uInt>::max()));
}

}  // namespace

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> packed) {
    if (packed.empty()) throw Engine::FormatException("The gzip data is empty");
    std::vector<std::uint8_t> out;
    // Only a first guess to save reallocations: 1000 packed bytes reserve 4000, and the output
    // still grows past that when needed.
    out.reserve(packed.size() * 4);

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw Engine::FormatException("Cannot start gzip decoding");
    std::size_t consumed = 0;
    int rc = Z_OK;
    for (;;) {
        stream.next_in = const_cast<Bytef*>(packed.data() + consumed);
        stream.avail_in = Slice(packed.size() - consumed);
        const std::size_t before = out.size();
        out.resize(before + Chunk);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(Chunk);
        const uInt inBefore = stream.avail_in;
        rc = inflate(&stream, Z_NO_FLUSH);
        consumed += inBefore - stream.avail_in;
        // Drops the unused end of the chunk: if zlib leaves 65000 of the 65536 bytes free, 536 are
        // kept and the next round appends right after them.
        out.resize(before + (Chunk - stream.avail_out));
        if (rc == Z_STREAM_END) {
            if (consumed >= packed.size()) break;
            // Another gzip member follows.
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        // Z_OK means progress without reaching the end. Input that stops early gets here until all
        // of it is consumed; the next call can then do nothing, returns Z_BUF_ERROR and leaves the
        // loop.
        if (rc == Z_OK) continue;
        if (rc == Z_BUF_ERROR && consumed < packed.size()) continue;
        break;
    }
    inflateEnd(&stream);
    if (rc == Z_STREAM_END) return out;
    if (rc == Z_BUF_ERROR) throw Engine::FormatException("The gzip data ends before its end marker");
    throw Engine::FormatException(std::string("The gzip data is damaged: ") + (stream.msg ? stream.msg : "unknown error"));
}

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Engine::InvalidOperationException("Cannot start gzip encoding");
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int rc = Z_OK;
    do {
        stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
        stream.avail_in = Slice(bytes.size() - consumed);
        const uInt inBefore = stream.avail_in;
        // True once the rest fits into one slice, and it stays true from then on, as zlib requires
        // after the first Z_FINISH. Empty input is last at once and gives a valid gzip stream of
        // no bytes.
        const bool last = consumed + inBefore >= bytes.size();
        const std::size_t before = out.size();
        out.resize(before + Chunk);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(Chunk);
        rc = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
        consumed += inBefore - stream.avail_in;
        out.resize(before + (Chunk - stream.avail_out));
    } while (rc == Z_OK || rc == Z_BUF_ERROR);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) throw Engine::InvalidOperationException("gzip encoding failed");
    return out;
}

}  // namespace Data::DbProviders
