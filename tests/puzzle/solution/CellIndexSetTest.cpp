#include "puzzle/solution/CellIndexSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::CellIndexSet;

TEST(CellIndexSet, KeepsEachCellOnceInAscendingOrder) {
    CellIndexSet set;
    for (int cell : {7, 3, 9, 3, 0, 7}) set.Insert(cell);
    EXPECT_EQ(std::vector<int>(set.begin(), set.end()), (std::vector<int>{0, 3, 7, 9}));
    EXPECT_FALSE(set.Insert(9));
    EXPECT_TRUE(set.Contains(3));
    EXPECT_FALSE(set.Contains(4));
    EXPECT_TRUE(set.Erase(3));
    EXPECT_FALSE(set.Erase(3));
    EXPECT_EQ(set, (CellIndexSet{9, 0, 7}));
    set.Clear();
    EXPECT_TRUE(set.Empty());
}

}  // namespace
