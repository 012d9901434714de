/*
 * Turns cell numbers into decimal text, using a single digit as its own index into a ten-entry
 * table and std::to_string for other values.
 */
#include "game/field/CellsNumberUtil.h"

namespace Game::Field {

const std::array<std::string, 10>& CellsNumberUtil::Pool() {
    static const std::array<std::string, 10> pool = [] {
        std::array<std::string, 10> texts;
        for (int i = 0; i < 10; ++i) texts[i] = std::to_string(i);
        return texts;
    }();
    return pool;
}

std::string CellsNumberUtil::StrForInt(int n) {
    if (n >= 0 && n <= 9) return Pool()[n];
    return std::to_string(n);
}

}  // namespace Game::Field
