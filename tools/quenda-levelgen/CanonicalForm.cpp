#include "CanonicalForm.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Tools::LevelGen {

std::string CanonicalForm::Of(int width, int height, std::span<const int> numbers) {
    if (width < 1 || height < 1 || static_cast<size_t>(width) * height != numbers.size())
        throw Engine::ArgumentException(
            "Numbers do not fill a " + std::to_string(width) + "x" + std::to_string(height) + " field", "numbers");
    std::string best;
    std::string candidate;
    std::unordered_map<int, int> names;
    // The eight symmetries of the square; a non-square field keeps only the four that
    // keep its shape (identity, both flips, half turn).
    for (int t = 0; t < 8; ++t) {
        const bool transpose = t & 4;
        if (transpose && width != height) continue;
        const bool flipX = t & 1, flipY = t & 2;
        const int outWidth = transpose ? height : width;
        const int outHeight = transpose ? width : height;
        candidate.clear();
        candidate.push_back(static_cast<char>(outWidth));
        candidate.push_back(static_cast<char>(outHeight));
        names.clear();
        for (int y = 0; y < outHeight; ++y) {
            for (int x = 0; x < outWidth; ++x) {
                int sx = transpose ? y : x;
                int sy = transpose ? x : y;
                if (flipX) sx = width - 1 - sx;
                if (flipY) sy = height - 1 - sy;
                const int value = numbers[sy * width + sx];
                // Numbers are renamed in order of first appearance.
                auto [it, added] = names.emplace(value, static_cast<int>(names.size()) + 1);
                candidate.push_back(static_cast<char>(it->second));
            }
        }
        if (best.empty() || candidate < best) best = candidate;
    }
    return best;
}

}  // namespace Tools::LevelGen
