#pragma once

// The key under which two puzzles count as the same: the field's numbers after the
// rotation or reflection and the renaming of numbers that give the smallest sequence.
// The level generator keeps one puzzle per key.
//
//     if (seen.insert(Tools::LevelGen::CanonicalForm::Of(w, h, numbers)).second) keep();

#include <span>
#include <string>

namespace Tools::LevelGen {

class CanonicalForm {
public:
    // numbers is row-major, width x height. The key encodes the shape too, so fields of
    // different sizes never collide. Throws ArgumentException on a count mismatch.
    static std::string Of(int width, int height, std::span<const int> numbers);
};

}  // namespace Tools::LevelGen
