// Draws a small field offscreen in both themes and checks the colours at chosen points:
// the three cell states, a mistake overlay and a hint star.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/field/FieldTestScene.h"
#include "themes/ColorKeys.h"

namespace {

using namespace FieldViewTests;
using Engine::Color32;
using Engine::UI::RectTransform;
using Game::Field::FieldCell;
namespace Keys = ColorThemes::ColorKeys;

constexpr int kWidth = 400, kHeight = 800;

bool Near(Color32 a, Engine::Color b, int tolerance) {
    const Color32 e{static_cast<std::uint8_t>(b.r * 255 + 0.5f), static_cast<std::uint8_t>(b.g * 255 + 0.5f),
                    static_cast<std::uint8_t>(b.b * 255 + 0.5f), 255};
    return std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance;
}

std::string Show(Color32 c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

class FieldScreenshot : public ::testing::Test {
protected:
    // Screen pixel of a point given from the lower-left corner of an element.
    static std::pair<int, int> Pixel(Engine::GameObject& element, float dx, float dy) {
        const auto corners = RectTransform::Of(element).GetWorldCorners();
        return {static_cast<int>(corners[0].x + dx), kHeight - 1 - static_cast<int>(corners[0].y + dy)};
    }
    // Whether some pixel of the element's rectangle has the colour (text, glyphs).
    static bool AnyPixel(const Engine::Renderer& renderer, Engine::GameObject& element, Engine::Color color) {
        const auto corners = RectTransform::Of(element).GetWorldCorners();
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x)
            for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
                if (Near(renderer.ReadPixel(x, kHeight - 1 - y), color, 12)) return true;
        return false;
    }

    FieldTestScene s;
};

TEST_F(FieldScreenshot, CellsOverlaysAndStarsInBothThemes) {
    auto& model = s.Start(Unsolved3x3());
    model.SetCell(0, CellState::Black);
    model.levelData.hintsMap[0] = true;
    model.NotifyCellChanged(0);
    model.SetCell(1, CellState::Gray);
    model.SetCell(7, CellState::Black);
    model.SetCell(8, CellState::Black);
    s.controller->CheckWin();  // 7 and 8 touch: both shown as mistakes
    auto renderer = Engine::Renderer::CreateOffscreen(kWidth, kHeight);
    for (auto key : {ColorThemes::QuendaThemeKey::Light, ColorThemes::QuendaThemeKey::Dark}) {
        const std::string name = key == ColorThemes::QuendaThemeKey::Light ? "light" : "dark";
        s.themes.SetTheme(key);
        s.Frames(0.5f);
        renderer->BeginFrame(s.ThemeColor(Keys::Background));
        s.scene->ui.Render(*renderer);
        renderer->Present();

        struct Probe {
            int cell;
            std::string_view background, text;
        };
        for (Probe p : {Probe{0, Keys::CellBlack, Keys::CellBlackText}, Probe{1, Keys::CellGray, Keys::CellGrayText},
                        Probe{2, Keys::CellWhite, Keys::CellWhiteText}, Probe{7, Keys::CellError, Keys::CellErrorText},
                        Probe{8, Keys::CellError, Keys::CellErrorText}, Probe{4, Keys::CellWhite, Keys::CellWhiteText}}) {
            auto& cell = s.Cell(p.cell);
            // Middle left: beside the number, above the corner's mark.
            const auto [x, y] = Pixel(cell.GetGameObject(), 8, 50);
            const Color32 seen = renderer->ReadPixel(x, y);
            EXPECT_TRUE(Near(seen, s.ThemeColor(p.background), 2))
                << name << " cell " << p.cell << " background " << Show(seen) << " is not " << p.background;
            EXPECT_TRUE(AnyPixel(*renderer, cell.Number()->GetGameObject(), s.ThemeColor(p.text)))
                << name << " cell " << p.cell << " has no number in " << p.text;
        }
        // The star sits in the hint cell's upper-right corner in the number's colour.
        auto& star = s.Cell(0).Star()->GetGameObject();
        ASSERT_TRUE(star.ActiveInHierarchy());
        EXPECT_TRUE(AnyPixel(*renderer, star, s.ThemeColor(Keys::CellBlackText))) << name << " star";
        EXPECT_FALSE(s.Cell(1).Star()->GetGameObject().ActiveSelf());
        // Each state that colour tells is told by a shape too, drawn in the number's
        // colour in the lower-left corner: a dot on the gray cell, a cross on the mistakes.
        struct Marked {
            int cell;
            const char* mark;  // null: no mark
            std::string_view text;
        };
        for (Marked m :
             {Marked{1, FieldCell::GRAY_MARK, Keys::CellGrayText}, Marked{7, FieldCell::ERROR_MARK, Keys::CellErrorText},
              Marked{8, FieldCell::ERROR_MARK, Keys::CellErrorText}, Marked{0, nullptr, {}}, Marked{2, nullptr, {}}}) {
            auto* mark = s.Cell(m.cell).Mark();
            ASSERT_EQ(mark->GetGameObject().ActiveInHierarchy(), m.mark != nullptr) << name << " cell " << m.cell;
            if (!m.mark) continue;
            EXPECT_EQ(mark->Text(), m.mark) << name << " cell " << m.cell;
            EXPECT_TRUE(AnyPixel(*renderer, mark->GetGameObject(), s.ThemeColor(m.text)))
                << name << " cell " << m.cell << " mark";
        }
        // Between cells the field's backdrop shows through the 1-unit spacing. Here it
        // runs from the middle of one pixel to the middle of the next, so each of the two
        // is half the backdrop and half its cell.
        const auto [gx, gy] = Pixel(s.Cell(0).GetGameObject(), 99.5f, 50);
        const Engine::Color backdrop = s.ThemeColor(Keys::Background);
        EXPECT_TRUE(Near(renderer->ReadPixel(gx - 1, gy), Engine::Color::Lerp(s.ThemeColor(Keys::CellBlack), backdrop, 0.5f), 4))
            << name << " spacing beside the black cell " << Show(renderer->ReadPixel(gx - 1, gy));
        EXPECT_TRUE(Near(renderer->ReadPixel(gx, gy), Engine::Color::Lerp(s.ThemeColor(Keys::CellGray), backdrop, 0.5f), 4))
            << name << " spacing beside the gray cell " << Show(renderer->ReadPixel(gx, gy));
    }
}

}  // namespace
