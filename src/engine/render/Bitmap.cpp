#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

// Atomic, so bitmaps made on different threads still get different ids. Counting starts at 1.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

constexpr int MaxDimension = 16384;

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _id(NextId()) {
    if (width < 0 || width > MaxDimension)
        throw ArgumentOutOfRangeException("width", "A bitmap's width must be between 0 and 16384.");
    if (height < 0 || height > MaxDimension)
        throw ArgumentOutOfRangeException("height", "A bitmap's height must be between 0 and 16384.");
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<Bitmap> Bitmap::FromPng(std::span<const unsigned char> bytes) {
    if (bytes.empty()) throw FormatException("The image data is empty.");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) throw FormatException(std::string("The image data is not a readable PNG: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw FormatException(std::string("The image could not be converted to RGBA: ") + SDL_GetError());
    auto bitmap = std::make_shared<Bitmap>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    std::uint8_t* out = bitmap->MutablePixels();
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(out + static_cast<std::ptrdiff_t>(row) * bitmap->Pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(bitmap->Pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

Color32 Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentOutOfRangeException("x", "The pixel lies outside the bitmap.");
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentOutOfRangeException("x", "The pixel lies outside the bitmap.");
    std::uint8_t* p = MutablePixels() + (static_cast<std::size_t>(y) * _width + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Bitmap::Fill(Color32 color) {
    std::uint8_t* p = MutablePixels();
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        p[i] = color.r;
        p[i + 1] = color.g;
        p[i + 2] = color.b;
        p[i + 3] = color.a;
    }
}

}  // namespace Engine
