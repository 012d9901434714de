// Draws a generic popup over a plain window with the offscreen renderer, in both
// themes, checks the colours where the look says they are, and keeps the pictures
// (QUENDA_SCREENSHOT_DIR, else the test temporary folder) for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/GenericPopupWindowController.h"
#include "ui/framework/popups/UiManagerExtensions.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace {

namespace Keys = ColorThemes::ColorKeys;
using ColorThemes::QuendaThemeKey;
using Tovera::UI::GenericPopupWindowSettings;
using Tovera::UI::Interfaces::WindowTransition;
using Buttons = Tovera::UI::PopupWindowViewBase::PopupButtons;

// A plain full-screen window: the background and a title.
class PlainWindowView final : public Tovera::UI::WindowBase::AWindowView {
protected:
    void Awake() override {
        auto& object = GetGameObject();
        object.AddComponent<Engine::UI::Image>();
        object.AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Background));
        auto* title = Engine::GameObject::Create("Title", &object);
        Engine::UI::RectTransform::Of(*title).Set(Engine::UI::AnchorPreset::TopStretch, {0, 80}, {0, -40});
        auto* label = title->AddComponent<Engine::UI::Label>("Quenda");
        label->SetFontSize(28);
        label->SetBold(true);
        label->SetAlignment(Engine::UI::Alignment::MiddleCenter);
        title->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::TextPrimary));
    }
};

class PlainWindowController final : public Tovera::UI::WindowBase::AWindowController<PlainWindowView> {
public:
    std::string WindowId() const override { return "plain"; }
};

class PopupScreenshot : public ::testing::Test, protected FrameworkTest::PopupServices, public FrameworkTest::FrameworkTestScene {
protected:
    PopupScreenshot() { ServeTree(*scene.canvasObject); }
    static std::filesystem::path OutputFolder() {
        if (const char* dir = std::getenv("QUENDA_SCREENSHOT_DIR")) return dir;
        return testing::TempDir();
    }

    // The pixel at a point of an element's rectangle given as fractions of it.
    static Engine::Vector2 ScreenPoint(Engine::GameObject& element, Engine::Vector2 fraction, float screenHeight) {
        // Corners 0 and 2 are opposite ends of the rectangle, bottom left and top right, so the y
        // fraction counts from the bottom. World y grows upwards while picture rows count from the
        // top, hence the flip. With a bottom at 300, a top at 500 and a fraction of 0.97, world y
        // is 494 and the row in an 800 pixel picture is 306.
        const auto corners = Engine::UI::RectTransform::Of(element).GetWorldCorners();
        const Engine::Vector2 world = corners[0] + Engine::Vector2::Scale(corners[2] - corners[0], fraction);
        return {world.x, screenHeight - world.y};
    }
};

// The expected colour is first turned into 8-bit channels, so the tolerance of 3 is in steps of
// 255. Alpha is not compared.
void ExpectNear(Engine::Color32 actual, Engine::Color expected, const std::string& where) {
    const Engine::Color32 e = expected.ToColor32();
    EXPECT_NEAR(actual.r, e.r, 3) << where;
    EXPECT_NEAR(actual.g, e.g, 3) << where;
    EXPECT_NEAR(actual.b, e.b, 3) << where;
}

TEST_F(PopupScreenshot, GenericPopupOverAPlainWindowInBothThemes) {
    Tovera::UI::UiManagerSettings shotSettings;
    shotSettings.Add<PlainWindowView>("PlainWindow");
    shotSettings.Add<Tovera::UI::GenericPopupWindowView>("GenericPopup");
    // The fixture's own manager has no entry for PlainWindowView, so this test builds a second
    // manager with its own settings over the same root.
    Tovera::UI::UiManager shotUi(*root, shotSettings);

    const int width = 400, height = 800;
    auto renderer = Engine::Renderer::CreateOffscreen(width, height);
    shotUi.Open<PlainWindowController>(WindowTransition::None);
    auto popup = Tovera::UI::UiManagerExtensions::OpenGenericPopup(
        shotUi, GenericPopupWindowSettings("shot", "game.exit.title", "game.exit.subtitle", "game.exit.button_ok",
                                           "game.exit.button_cancel", Buttons::Both));
    // Five frames of 0.1 s let the opening animation run before the first pixel is read.
    Advance(0.5f);
    auto* view = popup->ViewTransform()->GetComponent<Tovera::UI::GenericPopupWindowView>();

    // The popup stays open across both rounds, so the second round also checks that graphics
    // already built take the new theme's colours.
    for (QuendaThemeKey key : {QuendaThemeKey::Light, QuendaThemeKey::Dark}) {
        themes.SetTheme(key);
        const auto& theme = themesProvider.GetThemeById(key);
        const std::string name = key == QuendaThemeKey::Light ? "light" : "dark";
        // The theme must be set and a frame run before rendering, or the picture could show the
        // previous colours.
        scene.Frame();
        renderer->BeginFrame(Engine::Color::Black());
        scene.ui.Render(*renderer);
        renderer->Present();
        const auto file = OutputFolder() / ("generic_popup_" + name + ".png");
        renderer->SavePng(file);
        std::printf("screenshot: %s\n", file.string().c_str());

        // Outside the card: the window's background under the 40% black backdrop.
        const Engine::Color dimmed = Engine::Color::Lerp(theme.GetColor(Keys::Background), Engine::Color::Black(), 0.4f);
        // Rows count from the top, so this point is 8 pixels in from the bottom left corner.
        // Mixing 0.4 of black leaves 60% of each channel: 200 becomes 120.
        ExpectNear(renderer->ReadPixel(8, height - 8), dimmed, name + " backdrop");
        // Inside the card's padding: the surface.
        auto& card = *view->m_titleText->GetGameObject().Parent();
        // 0.97 of the height lies just under the card's top edge, away from its texts and buttons.
        const Engine::Vector2 inCard = ScreenPoint(card, {0.5f, 0.97f}, static_cast<float>(height));
        ExpectNear(renderer->ReadPixel(static_cast<int>(inCard.x), static_cast<int>(inCard.y)), theme.GetColor(Keys::Surface),
                   name + " card");
        // The Ok button's fill, below its label.
        const Engine::Vector2 inOk = ScreenPoint(view->m_okButton->GetGameObject(), {0.5f, 0.15f}, static_cast<float>(height));
        ExpectNear(renderer->ReadPixel(static_cast<int>(inOk.x), static_cast<int>(inOk.y)), theme.GetColor(Keys::PopupOkButton),
                   name + " ok button");
        // The Cancel button is an outline: the card shows through its middle.
        const Engine::Vector2 inCancel =
            ScreenPoint(view->m_cancelButton->GetGameObject(), {0.5f, 0.15f}, static_cast<float>(height));
        // The expected colour is the card's surface, so a cancel button drawn with a fill of
        // another colour fails here.
        ExpectNear(renderer->ReadPixel(static_cast<int>(inCancel.x), static_cast<int>(inCancel.y)), theme.GetColor(Keys::Surface),
                   name + " cancel button");
    }
}

}  // namespace
