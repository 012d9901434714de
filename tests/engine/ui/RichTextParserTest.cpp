#include "engine/ui/RichTextParser.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::UI::RichTextParser;
using Engine::UI::RichTextRun;

namespace {

// Builds an expected run with every other attribute at its default. The default size equals the
// base size given to Parse in the nesting test.
RichTextRun Text(std::string text, float size = 10) {
    RichTextRun r;
    r.text = std::move(text);
    r.size = size;
    return r;
}

TEST(RichTextParser, ColourBoldSizeAndLinkTagsNest) {
    auto runs = RichTextParser::Parse("a<color=#FF000080>b<b>c</b></color><size=150%>d</size><link=\"terms\">e</link>", 10);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], Text("a"));
    RichTextRun b = Text("b");
    b.color = Color::FromBytes(255, 0, 0, 128);
    EXPECT_EQ(runs[1], b);
    // Bold opens inside the colour tag, so this run must keep the colour as well.
    RichTextRun c = b;
    c.text = "c";
    c.bold = true;
    EXPECT_EQ(runs[2], c);
    // A percentage scales the size in force, here the base: 150% of 10 is 15. The link run after
    // it is back at 10.
    EXPECT_EQ(runs[3], Text("d", 15));
    RichTextRun e = Text("e");
    e.link = "terms";
    EXPECT_EQ(runs[4], e);
}

TEST(RichTextParser, SpriteTagsMakeTheirOwnRuns) {
    auto runs = RichTextParser::Parse("<sprite=0 tint> Watch<sprite=2>", 17);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].sprite, 0);
    EXPECT_TRUE(runs[0].spriteTint);
    // The space after a sprite tag belongs to the text and is kept.
    EXPECT_EQ(runs[1].text, " Watch");
    EXPECT_EQ(runs[2].sprite, 2);
    EXPECT_FALSE(runs[2].spriteTint);
}

struct LiteralCase {
    const char* markup;
    const char* plain;
};

class RichTextLiterals : public ::testing::TestWithParam<LiteralCase> {};

// What is not a well-formed known tag is shown as written.
TEST_P(RichTextLiterals, UnknownOrMalformedTagsStayText) {
    // PlainText drops the tags that were understood, so whatever markup is left in the result was
    // taken as text.
    EXPECT_EQ(RichTextParser::PlainText(GetParam().markup), GetParam().plain);
}

// A closing tag of a known kind disappears even when its opening tag was refused or absent. In the
// last case the first size is accepted, and 1000% of 1e38 is 1e39, beyond a float's range, so only
// the second tag stays as text.
INSTANTIATE_TEST_SUITE_P(RichTextParser, RichTextLiterals,
                         ::testing::Values(LiteralCase{"2 < 3", "2 < 3"}, LiteralCase{"a <i>b</i>", "a <i>b</i>"},
                                           LiteralCase{"<color=red>x</color>", "<color=red>x"},
                                           LiteralCase{"<color=#12345>x", "<color=#12345>x"},
                                           LiteralCase{"<size=-4>x", "<size=-4>x"}, LiteralCase{"<sprite=a>", "<sprite=a>"},
                                           LiteralCase{"</b>plain</color>", "plain"}, LiteralCase{"one<br>two", "one\ntwo"},
                                           LiteralCase{"unclosed <b", "unclosed <b"},
                                           // a percentage that overflows a float would open the font at infinity
                                           LiteralCase{"<size=1e38><size=1000%>x", "<size=1000%>x"}));

// A dropped file named "<b>big</b>.txt" was shown in bold as "big.txt".
TEST(RichTextParser, EscapedTextShowsAsWrittenInOneRunOfTheSurroundingLook) {
    for (const std::string text : {"<b>big</b>.txt", "<color=#FF0000>x", "<sprite=0>", "<lt>", "a<<br>>b", "plain"}) {
        const std::string escaped = RichTextParser::Escape(text);
        EXPECT_EQ(RichTextParser::PlainText(escaped), text);
        const auto runs = RichTextParser::Parse("<b>" + escaped + "</b>", 10);
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_TRUE(runs[0].bold) << text;
    }
}

TEST(RichTextParser, AdjacentRunsWithTheSameLookMerge) {
    auto runs = RichTextParser::Parse("ab<b></b>cd", 10);
    // The empty bold pair leaves no run of its own and does not split its neighbours.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "abcd");
}

}  // namespace
