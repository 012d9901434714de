#pragma once

// Texts of the numbers printed in cells. The ten one-digit texts are built once and
// handed out from a pool, so drawing a field of small numbers makes no new text.
//
//     label.SetText(Game::Field::CellsNumberUtil::StrForInt(number));

#include <array>
#include <string>

namespace Game::Field {

class CellsNumberUtil {
public:
    CellsNumberUtil() = delete;

    // "0" to "9", built on first use.
    static const std::array<std::string, 10>& Pool();
    // The pooled text for 0 to 9, the decimal text otherwise (negative numbers included).
    static std::string StrForInt(int n);
};

}  // namespace Game::Field
