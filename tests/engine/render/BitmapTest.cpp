/*
 * Checks that bytes which are no PNG are refused, that pixel access is bounded, and that a write
 * raises the version.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"

namespace {

TEST(Bitmap, RejectsBytesThatAreNoImage) {
    std::vector<unsigned char> junk = {1, 2, 3, 4, 5};
    EXPECT_THROW(Engine::Bitmap::FromPng(junk), Engine::FormatException);
    EXPECT_THROW(Engine::Bitmap::FromPng({}), Engine::FormatException);
}

TEST(Bitmap, PixelsOutsideThrowAndWritesBumpTheVersion) {
    Engine::Bitmap bitmap(3, 2);
    auto version = bitmap.Version();
    // In a bitmap 3 wide and 2 high this is the last valid pixel; x 3 is already outside.
    bitmap.SetPixel(2, 1, {1, 2, 3, 4});
    EXPECT_GT(bitmap.Version(), version);
    EXPECT_EQ(bitmap.GetPixel(2, 1), (Engine::Color32{1, 2, 3, 4}));
    EXPECT_THROW(bitmap.GetPixel(3, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(bitmap.SetPixel(0, -1, {}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Engine::Bitmap(-1, 2), Engine::ArgumentOutOfRangeException);
    // Equal size and content still give different ids.
    EXPECT_NE(Engine::Bitmap(1, 1).Id(), Engine::Bitmap(1, 1).Id());
}

}  // namespace
