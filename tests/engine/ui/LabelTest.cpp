#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "engine/core/Exceptions.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTestScene.h"

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::Alignment;
using Engine::UI::AnchorPreset;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using Engine::UI::TextLayout;
using Engine::UI::TextLayoutSettings;
using Engine::UI::TextOverflow;

namespace {

// Lays out markup at size 20 in a rectangle whose lower-left corner is the origin. The size goes
// both to the parser and to the settings, and the two must agree. Balancing and pixels per unit
// keep their defaults, so tests that need them fill in the settings themselves.
TextLayout Lay(const std::string& markup, float width, float height, bool wrap, TextOverflow overflow,
               Alignment alignment = Alignment::UpperLeft) {
    TextLayoutSettings s;
    s.rect = {0, 0, width, height};
    s.wrap = wrap;
    s.overflow = overflow;
    s.alignment = alignment;
    s.baseSize = 20;
    return TextLayout::Build(Engine::UI::RichTextParser::Parse(markup, 20), s);
}

// The bar after each piece keeps a search from matching text that is split across two pieces.
std::string Joined(const TextLayout& layout) {
    std::string all;
    for (const auto& p : layout.Pieces()) all += p.text + "|";
    return all;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    TextLayout layout = Lay("alpha beta gamma delta", 130, 500, true, TextOverflow::Overflow);
    EXPECT_GE(layout.LineCount(), 2);
    // The space at a line break belongs to neither line, so no piece may start or end with one.
    // Calling front and back also relies on no piece being empty.
    for (const auto& piece : layout.Pieces()) {
        EXPECT_LE(piece.rect.XMax(), 130.01f) << piece.text;
        EXPECT_NE(piece.text.front(), ' ');
        EXPECT_NE(piece.text.back(), ' ');
    }
    EXPECT_LE(layout.ContentSize().x, 130.01f);
}

// A line is measured as it is drawn: kerning and rounding make a run of many short words
// wider than the words' widths added up, which once let lines poke out of their rectangle.
TEST(TextLayout, LinesOfManyShortWordsStayWithinTheWidth) {
    const std::string text =
        "Arrows or WASD: move · Space or Enter: tap · G: keep · Ctrl+Z: undo · Ctrl+Y: redo · "
        "H: hint · P: pause · Esc: back · Right click: keep · Drag: the same change on every cell";
    for (float ppu : {1.0f, 1.5f, 3.0f}) {
        for (float width = 90; width <= 330; width += 6) {
            TextLayoutSettings s;
            s.rect = {0, 0, width, 1000};
            s.pixelsPerUnit = ppu;
            s.baseSize = 12;
            for (bool balance : {false, true}) {
                s.balance = balance;
                const TextLayout layout = TextLayout::Build(Engine::UI::RichTextParser::Parse(text, 12), s);
                EXPECT_LE(layout.ContentSize().x, width + 0.01f)
                    << "width " << width << " at " << ppu << (balance ? " balanced" : "");
            }
        }
    }
}

// Greedy wrapping of these five words at the width of the first four leaves the fifth
// alone; balanced lines keep the two lines and share the words out.
TEST(TextLayout, BalancedLinesLeaveNoLoneLastWord) {
    const float width = Lay("remark words fit here", 1000, 500, false, TextOverflow::Overflow).ContentSize().x + 2;
    auto lastLineWords = [](const TextLayout& layout) {
        float lastTop = -1e9f;
        for (const auto& p : layout.Pieces()) lastTop = std::max(lastTop, -p.rect.y);
        int words = 0;
        for (const auto& p : layout.Pieces())
            if (-p.rect.y == lastTop)
                for (std::size_t i = 0; i <= p.text.size(); ++i) words += i == p.text.size() || p.text[i] == ' ';
        return words;
    };
    const TextLayout greedy = Lay("remark words fit here again", width, 500, true, TextOverflow::Overflow);
    ASSERT_EQ(greedy.LineCount(), 2);
    EXPECT_EQ(lastLineWords(greedy), 1);

    TextLayoutSettings s;
    s.rect = {0, 0, width, 500};
    s.baseSize = 20;
    s.balance = true;
    const TextLayout balanced = TextLayout::Build(Engine::UI::RichTextParser::Parse("remark words fit here again", 20), s);
    EXPECT_EQ(balanced.LineCount(), 2);
    EXPECT_GE(lastLineWords(balanced), 2);
    EXPECT_LT(balanced.ContentSize().x, greedy.ContentSize().x);
}

TEST(TextLayout, BreaksAWordWiderThanTheLine) {
    // There is no space to break at, so the word itself has to be split between letters.
    TextLayout layout = Lay("WWWWWWWWWWWWWWWWWWWW", 60, 500, true, TextOverflow::Overflow);
    EXPECT_GT(layout.LineCount(), 2);
    for (const auto& piece : layout.Pieces()) EXPECT_LE(piece.rect.width, 60.01f);
}

TEST(TextLayout, EllipsisCutsAnUnwrappedLineToFit) {
    TextLayout layout = Lay("A rather long single line of text", 100, 40, false, TextOverflow::Ellipsis);
    ASSERT_FALSE(layout.Pieces().empty());
    const auto& last = layout.Pieces().back();
    // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes. A
    // shorter text would make substr throw, as the start position would wrap around.
    EXPECT_EQ(last.text.substr(last.text.size() - 3), "\xE2\x80\xA6");
    EXPECT_LE(last.rect.XMax(), 100.01f);
    // Truncate cuts without the mark.
    TextLayout cut = Lay("A rather long single line of text", 100, 40, false, TextOverflow::Truncate);
    EXPECT_EQ(Joined(cut).find("\xE2\x80\xA6"), std::string::npos);
    EXPECT_LE(cut.ContentSize().x, 100.01f);
}

TEST(TextLayout, EllipsisEndsTheLastLineThatFitsInHeight) {
    // Room for two lines and one spare unit, so a third cannot fit. The metrics are read for size
    // 20 because Lay uses that size.
    float line = static_cast<float>(Engine::FontLibrary::Shared().Metrics({Engine::FontWeight::Regular, 20}).lineHeight);
    TextLayout layout = Lay("one two three four five six seven eight nine ten", 90, line * 2 + 1, true, TextOverflow::Ellipsis);
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_NE(Joined(layout).find("\xE2\x80\xA6"), std::string::npos);
}

TEST(TextLayout, AlignmentPlacesTheBlock) {
    TextLayout left = Lay("Hi", 200, 100, false, TextOverflow::Overflow, Alignment::UpperLeft);
    TextLayout centre = Lay("Hi", 200, 100, false, TextOverflow::Overflow, Alignment::MiddleCenter);
    TextLayout right = Lay("Hi", 200, 100, false, TextOverflow::Overflow, Alignment::LowerRight);
    // In the 200 x 100 rectangle upper left means x 0 and top edge 100, the middle is (100, 50),
    // and lower right means right edge 200 and bottom edge 0.
    Rect l = left.Pieces().at(0).rect, c = centre.Pieces().at(0).rect, r = right.Pieces().at(0).rect;
    EXPECT_NEAR(l.x, 0, 1e-3f);
    EXPECT_NEAR(l.YMax(), 100, 1.5f);
    EXPECT_NEAR(c.Center().x, 100, 1.0f);
    EXPECT_NEAR(c.Center().y, 50, 2.0f);
    EXPECT_NEAR(r.XMax(), 200, 1e-3f);
    EXPECT_NEAR(r.y, 0, 1.5f);
}

TEST(TextLayout, LinkHitTestReturnsTheLinkUnderThePoint) {
    TextLayout layout = Lay("Read the <link=terms>terms</link> and <link=\"privacy\">privacy policy</link>.", 1000, 100, false,
                            TextOverflow::Overflow);
    ASSERT_EQ(layout.Links().size(), 2u);
    const auto& terms = layout.Links()[0];
    const auto& privacy = layout.Links()[1];
    EXPECT_EQ(terms.id, "terms");
    EXPECT_EQ(privacy.id, "privacy");
    EXPECT_LT(terms.rect.XMax(), privacy.rect.x);
    EXPECT_EQ(layout.LinkAt(terms.rect.Center()), "terms");
    EXPECT_EQ(layout.LinkAt(privacy.rect.Center()), "privacy");
    EXPECT_EQ(layout.LinkAt({1, terms.rect.Center().y}), "");  // over "Read"
    EXPECT_EQ(layout.LinkAt({terms.rect.Center().x, 2}), "");  // below the line
}

TEST(TextLayout, LinkSpanningTwoLinesIsHitOnBoth) {
    TextLayout layout = Lay("<link=long>one two three four five</link>", 80, 500, true, TextOverflow::Overflow);
    ASSERT_GE(layout.Links().size(), 2u);
    // Each line's part of the link has its own rectangle, and all of them carry the same id.
    for (const auto& link : layout.Links()) EXPECT_EQ(layout.LinkAt(link.rect.Center()), "long");
}

TEST(Label, FindsLinksAtWorldPoints) {
    EngineTest::UiTestScene scene;
    auto* object = scene.Add("Consent", AnchorPreset::Center, {300, 60}, {0, 100});
    auto* label = object->AddComponent<Label>("See <link=terms>terms</link>");
    const auto& link = label->Layout().Links().at(0);
    // Link rectangles are in the label's local space, while FindLinkAt takes world points, so the
    // centre is converted first.
    Vector2 world = RectTransform::Of(*object).TransformPoint(link.rect.Center());
    EXPECT_EQ(label->FindLinkAt(world), "terms");
    EXPECT_EQ(label->FindLinkAt(RectTransform::Of(*object).TransformPoint({-149, 0})), "");
}

TEST(Label, UnchangedLabelsRasteriseNothingOnLaterFrames) {
    EngineTest::UiTestScene scene;
    auto renderer = Engine::Renderer::CreateOffscreen(400, 800);
    std::vector<Label*> labels;
    for (int i = 0; i < 20; ++i) {
        auto* o = scene.Add("N" + std::to_string(i), AnchorPreset::TopLeft, {40, 40}, {i * 10.0f, 0});
        labels.push_back(o->AddComponent<Label>(std::to_string(i % 9 + 1) + "x"));
    }
    renderer->BeginFrame(Engine::Color::White());
    scene.ui.Render(*renderer);
    // The cache is shared by the whole process, so the counts are read after the first render and
    // later compared with that baseline.
    auto rasterised = Engine::TextCache::Shared().RasterizeCount();
    int rebuilds = labels[0]->RebuildCount();
    for (int frame = 0; frame < 3; ++frame) {
        scene.Frame();
        renderer->BeginFrame(Engine::Color::White());
        scene.ui.Render(*renderer);
    }
    EXPECT_EQ(Engine::TextCache::Shared().RasterizeCount(), rasterised);
    EXPECT_EQ(labels[0]->RebuildCount(), rebuilds);
    // A new text is rasterised once, and the label rebuilt once.
    labels[0]->SetText("77z");
    renderer->BeginFrame(Engine::Color::White());
    scene.ui.Render(*renderer);
    EXPECT_EQ(Engine::TextCache::Shared().RasterizeCount(), rasterised + 1);
    EXPECT_EQ(labels[0]->RebuildCount(), rebuilds + 1);
}

TEST(Label, PreferredSizeFollowsTheTextAndIsNotRemeasuredWhenUnchanged) {
    EngineTest::UiTestScene scene;
    auto* label = scene.Add("L", AnchorPreset::Center, {10, 10})->AddComponent<Label>("12");
    Vector2 two = label->PreferredSize();
    EXPECT_EQ(label->PreferredSize(), two);
    label->SetText("1234");
    // Twice as many digits should come out about twice as wide; the factor 1.5 leaves room for
    // glyph widths and rounding.
    EXPECT_GT(label->PreferredSize().x, two.x * 1.5f);
    EXPECT_GT(label->PreferredSize(1).y, two.y * 1.5f) << "wrapped at a narrow width, it takes more lines";
    // Twice the default size of 17, which the last test confirms, so the height should roughly
    // double.
    label->SetFontSize(34);
    EXPECT_GT(label->PreferredSize().y, two.y * 1.5f);
}

TEST(Label, TextIsRasterisedAtThePhysicalPixelSize) {
    EngineTest::UiTestScene scene(824, 1720, 2.0f);
    auto* scaler = scene.canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({412, 860});
    // Applies the new scaler to the canvas: 824 / 412 and 1720 / 860 both give a factor of 2. The
    // label below then needs 28 * 2 = 56 pixels.
    scene.ui.UpdateLayout();
    auto* o = scene.Add("Title", AnchorPreset::Center, {300, 60});
    auto* label = o->AddComponent<Label>("Quenda");
    label->SetFontSize(28);
    EXPECT_EQ(label->Layout().Pieces().at(0).font.pixelSize, 56);
    // Its size in layout units is the same as at density 1, within a pixel's rounding.
    float width2x = label->PreferredSize().x;
    // The reference now equals the screen, so the factor drops to 1 and the same label is measured
    // again at half the pixel size.
    scaler->SetReferenceResolution({824, 1720});
    scene.ui.UpdateLayout();
    EXPECT_NEAR(label->PreferredSize().x, width2x, width2x * 0.08f);
}

TEST(Label, TheTextScaleGrowsEveryLabelButTheOnesToldNotToFollowIt) {
    EngineTest::UiTestScene scene;
    auto renderer = Engine::Renderer::CreateOffscreen(400, 800);
    auto* grows = scene.Add("Grows", AnchorPreset::Center, {300, 60})->AddComponent<Label>("Quenda <size=30>big</size>");
    auto* fixed = scene.Add("Fixed", AnchorPreset::TopLeft, {60, 60})->AddComponent<Label>("7");
    fixed->SetFollowsTextScale(false);
    const Vector2 normal = grows->PreferredSize();
    const Vector2 digit = fixed->PreferredSize();
    renderer->BeginFrame(Engine::Color::White());
    scene.ui.Render(*renderer);
    const int rebuilds = grows->RebuildCount();

    scene.ui.SetTextScale(1.5f);
    scene.ui.UpdateLayout();
    EXPECT_NEAR(grows->PreferredSize().x, normal.x * 1.5f, normal.x * 0.06f);
    EXPECT_NEAR(grows->PreferredSize().y, normal.y * 1.5f, normal.y * 0.06f);
    EXPECT_FLOAT_EQ(grows->Runs().at(1).size, 45) << "a tag's own size grows too";
    EXPECT_FLOAT_EQ(grows->FontSize(), 17) << "the label's own size is kept";
    EXPECT_EQ(fixed->PreferredSize(), digit);
    renderer->BeginFrame(Engine::Color::White());
    scene.ui.Render(*renderer);
    EXPECT_EQ(grows->RebuildCount(), rebuilds + 1) << "its glyphs are drawn again at the new size";
    EXPECT_EQ(grows->Layout().Pieces().at(0).font.pixelSize, 26);

    // A label that comes under the canvas later takes the scale it finds there.
    auto* later = scene.Add("Later", AnchorPreset::Center, {300, 60})->AddComponent<Label>("Quenda <size=30>big</size>");
    EXPECT_EQ(later->PreferredSize(), grows->PreferredSize());
    scene.ui.SetTextScale(1.0f);
    scene.ui.UpdateLayout();
    EXPECT_EQ(grows->PreferredSize(), normal);
    EXPECT_THROW(scene.ui.SetTextScale(0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(scene.ui.SetTextScale(std::nanf("")), Engine::ArgumentOutOfRangeException);
}

TEST(Label, AtALargerTextScaleATextTooBigForItsPlaceTakesTheLargestSizeThatFitsButNoSmallerThanDesigned) {
    EngineTest::UiTestScene scene;
    auto* label = scene.Add("Bar", AnchorPreset::Center, {120, 26})->AddComponent<Label>("Quenda game");
    const Vector2 designed = label->PreferredSize();
    ASSERT_LE(designed.x, 120) << "fits at the designed size";
    scene.ui.SetTextScale(1.5f);
    scene.ui.UpdateLayout();
    EXPECT_GT(label->PreferredSize().x, designed.x * 1.4f) << "a layout is asked for the full size";
    const float drawn = label->Runs().at(0).size;
    EXPECT_GT(drawn, 17.0f);
    EXPECT_LT(drawn, 25.5f);
    EXPECT_LE(label->Layout().ContentSize().x, 120.5f);
    EXPECT_LE(label->Layout().ContentSize().y, 26.5f);
    EXPECT_EQ(label->Layout().LineCount(), 1) << "no word broken, nothing cut";

    // With room it takes the full size; in a place too small even for the designed size
    // it keeps that.
    RectTransform::Of(label->GetGameObject()).SetSizeDelta({300, 60});
    EXPECT_FLOAT_EQ(label->Runs().at(0).size, 25.5f);
    RectTransform::Of(label->GetGameObject()).SetSizeDelta({20, 10});
    EXPECT_FLOAT_EQ(label->Runs().at(0).size, 17.0f);
}

TEST(Label, RejectsANonPositiveFontSize) {
    EngineTest::UiTestScene scene;
    auto* label = scene.Add("L", AnchorPreset::Center, {10, 10})->AddComponent<Label>("x");
    EXPECT_THROW(label->SetFontSize(0), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(label->SetFontSize(std::nanf("")), Engine::ArgumentOutOfRangeException);
    // The refused sizes, zero and NaN, leave the default in place.
    EXPECT_FLOAT_EQ(label->FontSize(), 17);
}

}  // namespace
