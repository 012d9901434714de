#pragma once

// An RGBA image in memory (8 bits a channel, rows top to bottom): a sprite's pixels, a
// rasterised text run. Graphics refer to bitmaps; the Renderer uploads each one to a
// texture on first use and keeps it while it is drawn. Every bitmap has an Id unique in
// the process, so the renderer never mistakes a new bitmap for a freed one at the same
// address. Change pixels through MutablePixels, which bumps Version.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

class Bitmap {
public:
    // Throws ArgumentOutOfRangeException for a negative or oversized dimension.
    Bitmap(int width, int height);
    // Decodes PNG bytes; throws FormatException naming the problem when they are not a
    // readable image.
    static std::shared_ptr<Bitmap> FromPng(std::span<const unsigned char> bytes);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }

    const std::uint8_t* Pixels() const { return _pixels.data(); }
    std::uint8_t* MutablePixels() {
        ++_version;
        return _pixels.data();
    }
    int Pitch() const { return _width * 4; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);

private:
    int _width;
    int _height;
    std::uint64_t _id;
    std::uint64_t _version = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
