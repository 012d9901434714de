#include "engine/render/Color.h"

#include <gtest/gtest.h>

using Engine::Color;

namespace {

TEST(Color, ParsesHexForms) {
    EXPECT_EQ(Color::FromHex("#E5484D"), Color::FromBytes(0xE5, 0x48, 0x4D, 255));
    EXPECT_EQ(Color::FromHex("#3e63dd80"), Color::FromBytes(0x3E, 0x63, 0xDD, 0x80));
    for (const char* bad : {"E5484D", "#E5484", "#E5484DF", "#GG0000", "", "#"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(Color, BytesRoundAndClamp) { EXPECT_EQ((Color{1.2f, -0.1f, 0.5f, 1}.ToColor32()), (Engine::Color32{255, 0, 128, 255})); }

}  // namespace
