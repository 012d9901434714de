#include "engine/ui/demo/ToolkitGallery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/AppHost.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using Engine::Color32;
using Engine::Rect;
using Engine::UI::ToolkitGallery;

namespace {

// The gallery rendered offscreen and written as PNG, read back: what a player would see.
struct Shot {
    std::shared_ptr<Engine::Bitmap> picture;
    // Kept alive after the shot, because paths, rectangles and layouts are still looked up in it.
    std::unique_ptr<Engine::AppHost> host;

    // A path that is not found fails the test but gives an empty rectangle, so the remaining
    // checks still run.
    Rect RectOf(const char* path) {
        auto* object = host->GetRuntime().GetScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return {};
        return host->GetUi().ScreenRectOf(Engine::UI::RectTransform::Of(*object));
    }
    // Fractions are cut off, so (206.9, 40.2) reads pixel (206, 40).
    Color32 At(float x, float y) { return picture->GetPixel(static_cast<int>(x), static_cast<int>(y)); }
};

Shot Render(Engine::AppHostOptions options) {
    options.headless = true;
    Shot shot;
    shot.host = std::make_unique<Engine::AppHost>(options);
    ToolkitGallery::Build(shot.host->GetRuntime());
    for (int i = 0; i < 10; ++i) shot.host->Step();
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    auto file = std::filesystem::temp_directory_path() / ("quenda_gallery_" + std::to_string(::getpid()) + ".png");
    shot.host->SaveScreenshot(file);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    shot.picture = Engine::Bitmap::FromPng(bytes);
    return shot;
}

// Palette colours are brought to the eight-bit form of the picture's pixels, so they can be
// compared exactly.
Color32 Bytes(const Engine::Color& c) { return c.ToColor32(); }

TEST(ToolkitGallery, ScreenshotHasThePhoneSizeAndTheColoursWhereTheyBelong) {
    Shot shot = Render({});
    ToolkitGallery::Palette palette;
    ASSERT_EQ(shot.picture->Width(), 412);
    ASSERT_EQ(shot.picture->Height(), 860);

    Rect card = shot.RectOf("gallery/safe/card");
    Rect grid = shot.RectOf("gallery/safe/grid");
    EXPECT_EQ(shot.At(card.Center().x, (card.YMax() + grid.y) / 2), Bytes(palette.background));
    EXPECT_EQ(shot.At(card.x + 8, card.YMax() - 6), Bytes(palette.surface));
    Rect play = shot.RectOf("gallery/safe/buttons/play");
    EXPECT_EQ(shot.At(play.x + 10, play.Center().y), Bytes(palette.accent));
    // Cell 1 is black, cell 3 gray, cell 0 white: look near a corner, clear of the number.
    for (auto [path, color] :
         {std::pair{"gallery/safe/grid/cell1", palette.blackCell}, std::pair{"gallery/safe/grid/cell3", palette.grayCell},
          std::pair{"gallery/safe/grid/cell0", palette.surface}}) {
        Rect cell = shot.RectOf(path);
        EXPECT_EQ(shot.At(cell.x + 7, cell.y + 7), Bytes(color)) << path;
        EXPECT_NE(shot.At(cell.x, cell.y), Bytes(color)) << path << ": the corner is rounded off";
    }
    // The inline sprite is drawn in the text's colour where the layout put it.
    auto* cardText = shot.host->GetRuntime().GetScene().Find("gallery/safe/card/text");
    auto* label = cardText->GetComponent<Engine::UI::Label>();
    const auto& runs = label->Runs();
    bool sawSprite = false;
    for (const auto& piece : label->Layout().Pieces()) {
        if (piece.run < 0 || !runs[piece.run].IsSprite()) continue;
        sawSprite = true;
        Engine::Vector2 centre =
            shot.host->GetUi().WorldToScreen(Engine::UI::RectTransform::Of(*cardText).TransformPoint(piece.rect.Center()));
        EXPECT_EQ(shot.At(centre.x, centre.y), Bytes(palette.text));
    }
    EXPECT_TRUE(sawSprite);
    // The number is drawn: the cell's centre column holds darker text pixels.
    Rect cell0 = shot.RectOf("gallery/safe/grid/cell0");
    bool text = false;
    for (float y = cell0.y; y < cell0.YMax(); ++y)
        if (shot.At(cell0.Center().x, y).r < 128) text = true;
    EXPECT_TRUE(text);
}

TEST(ToolkitGallery, SafeAreaPanelAvoidsTheInsets) {
    Engine::AppHostOptions options;
    // The second value is the inset at the top and the fourth the one at the bottom, so the safe
    // area ends at 860 - 48 = 812.
    options.insets = {0, 80, 0, 48};
    Shot shot = Render(options);
    Rect safe = shot.RectOf("gallery/safe");
    EXPECT_NEAR(safe.y, 80, 0.01f);
    EXPECT_NEAR(safe.YMax(), 860 - 48, 0.01f);
    Rect title = shot.RectOf("gallery/safe/title");
    EXPECT_GE(title.y, 80);
    // Above the safe area there is only background.
    EXPECT_EQ(shot.At(206, 40), Bytes(ToolkitGallery::Palette{}.background));
}

TEST(ToolkitGallery, DensityTwoDoublesEveryPixelSize) {
    Engine::AppHostOptions options;
    options.density = 2.0f;
    Shot shot = Render(options);
    ASSERT_EQ(shot.picture->Width(), 824);
    ASSERT_EQ(shot.picture->Height(), 1720);
    Rect cell = shot.RectOf("gallery/safe/grid/cell1");
    // The cell is 52 units wide, which makes 104 pixels at density 2.
    EXPECT_NEAR(cell.width, 104, 0.01f);
    // Twice the 7 pixel step used at density 1, so it looks at the same spot in the cell.
    EXPECT_EQ(shot.At(cell.x + 14, cell.y + 14), Bytes(ToolkitGallery::Palette{}.blackCell));
}

TEST(ToolkitGallery, OpacityFadeRunsOnItsTween) {
    Engine::AppHostOptions options;
    options.headless = true;
    Engine::AppHost host(options);
    ToolkitGallery::Build(host.GetRuntime());
    auto* fade = host.GetRuntime().GetScene().Find("gallery/safe/fade");
    // Stops here if the object is missing, since it is dereferenced next.
    ASSERT_NE(fade, nullptr);
    auto* group = fade->GetComponent<Engine::UI::CanvasGroup>();
    // One step is taken before the first reading, so both readings come from a running fade.
    host.Step();
    float first = group->Alpha();
    for (int i = 0; i < 36; ++i) host.Step();  // 0.6 s into a 1.2 s fade
    EXPECT_LT(group->Alpha(), first - 0.2f);
}

}  // namespace
