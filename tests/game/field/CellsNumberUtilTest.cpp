/*
 * Checks that integers turn into plain decimal text, including negatives and the largest 32-bit
 * int, and that repeated Pool() calls return the same object, whose entry i holds the text of
 * digit i.
 */
#include "game/field/CellsNumberUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Game::Field::CellsNumberUtil;

TEST(CellsNumberUtil, SingleDigitsComeFromThePoolOthersAreFormatted) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {9, "9"}, {10, "10"}, {-1, "-1"}, {-10, "-10"}, {255, "255"}, {2147483647, "2147483647"}};
    for (const auto& c : cases) EXPECT_EQ(CellsNumberUtil::StrForInt(c.n), c.text) << c.n;

    const auto& pool = CellsNumberUtil::Pool();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pool[i], std::to_string(i));
    EXPECT_EQ(&CellsNumberUtil::Pool(), &pool);  // built once
}

}  // namespace
