#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

using Engine::Color;
using Engine::Color32;
using Engine::UI::AnchorPreset;
using Engine::UI::Image;

namespace {

// Paints every vertex by its height in the rectangle: black at the bottom, white at the
// top, keeping the vertex's own alpha (the shape of a gradient effect).
class HeightShade : public Engine::Component, public Engine::UI::IMeshModifier {
public:
    // Replaces the colour and keeps only alpha. A vertex halfway up gets 127, as 127.5 is cut to a
    // whole number. The rectangle needs a height other than zero and the vertices must lie within
    // it, or the level does not fit a byte.
    void ModifyMesh(Engine::Mesh& mesh, const Engine::Rect& rect) override {
        ++calls;
        for (auto& v : mesh.vertices) {
            auto level = static_cast<std::uint8_t>(255 * (v.position.y - rect.y) / rect.height);
            v.color = {level, level, level, v.color.a};
        }
    }
    // Ties the effect to the component's enabled state, so a disabled shade leaves the mesh alone.
    bool IsModifierActive() const override { return IsActiveAndEnabled(); }
    // Goes up once per mesh handed over, which lets a test notice a rebuild.
    int calls = 0;
};

// Scene and renderer share one size, so a layout unit is a pixel. The renderer is declared last
// and is therefore destroyed before the scene.
class UiSystemTest : public ::testing::Test {
protected:
    UiSystemTest() : scene(100, 100), renderer(Engine::Renderer::CreateOffscreen(100, 100)) {}

    // Covers its whole parent, or the whole canvas when no parent is given, so boxes overlap
    // completely unless a test places them anew.
    Image* Box(const char* name, Color color, Engine::GameObject* parent = nullptr) {
        auto* o = scene.Add(name, AnchorPreset::StretchAll, {}, {}, parent);
        auto* image = o->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // Draws a full frame over black and returns one pixel. Changes made since the last call show
    // up without a separate layout call, and anything transparent reads as opaque black.
    Color32 Draw(int x, int y) {
        renderer->BeginFrame(Color::Black());
        scene.ui.Render(*renderer);
        renderer->Present();
        return renderer->ReadPixel(x, y);
    }

    EngineTest::UiTestScene scene;
    std::unique_ptr<Engine::Renderer> renderer;
};

TEST_F(UiSystemTest, LaterSiblingsDrawOnTop) {
    Image* red = Box("red", Color::FromBytes(255, 0, 0));
    Image* blue = Box("blue", Color::FromBytes(0, 0, 255));
    EXPECT_EQ(Draw(50, 50), (Color32{0, 0, 255, 255}));
    // Blue is now drawn first, so red covers it.
    blue->GetGameObject().SetAsFirstSibling();
    EXPECT_EQ(Draw(50, 50), (Color32{255, 0, 0, 255}));
    red->GetGameObject().SetActive(false);
    EXPECT_EQ(Draw(50, 50), (Color32{0, 0, 255, 255}));
}

TEST_F(UiSystemTest, GroupAlphasMultiplyDownTheTree) {
    auto* outer = scene.Add("outer", AnchorPreset::StretchAll, {});
    outer->AddComponent<Engine::UI::CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = scene.Add("inner", AnchorPreset::StretchAll, {}, {}, outer);
    auto* innerGroup = inner->AddComponent<Engine::UI::CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Box("white", Color::White(), inner);
    EXPECT_NEAR(Draw(50, 50).r, 64, 2);  // a quarter of white over black
    // The inner group now counts alone: half of 255 is about 128, where the two groups together
    // gave 0.5 x 0.5 x 255, about 64.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_NEAR(Draw(50, 50).r, 128, 2);
    innerGroup->SetAlpha(0);
    EXPECT_EQ(Draw(50, 50), (Color32{0, 0, 0, 255}));
}

TEST_F(UiSystemTest, SwitchedOffNestedCanvasHidesItsPart) {
    auto* window = scene.Add("window", AnchorPreset::StretchAll, {});
    auto* canvas = window->AddComponent<Engine::UI::Canvas>();
    Box("content", Color::White(), window);
    EXPECT_EQ(Draw(50, 50), (Color32{255, 255, 255, 255}));
    canvas->SetEnabled(false);
    EXPECT_EQ(Draw(50, 50), (Color32{0, 0, 0, 255}));
    // The count shows that the content was left out, not just drawn invisibly.
    EXPECT_EQ(scene.ui.DrawnGraphicCount(), 0);
}

TEST_F(UiSystemTest, MeshModifiersRecolourVerticesAfterEachRebuild) {
    Image* box = Box("box", Color::White().WithAlpha(0.5f));
    auto* shade = box->GetGameObject().AddComponent<HeightShade>();
    Color32 top = Draw(50, 2), bottom = Draw(50, 97);
    EXPECT_GT(top.r, 115);  // near white at half alpha over black
    EXPECT_LT(bottom.r, 12);
    int calls = shade->calls;
    Draw(50, 50);
    EXPECT_EQ(shade->calls, calls) << "an unchanged graphic is not rebuilt";
    shade->SetEnabled(false);
    box->SetVerticesDirty();
    EXPECT_NEAR(Draw(50, 97).r, 128, 2);
}

TEST_F(UiSystemTest, TintMultipliesWithoutARebuild) {
    Image* box = Box("box", Color::White());
    // Gets the first build out of the way, so the count below covers the tint alone.
    Draw(1, 1);
    int rebuilds = box->RebuildCount();
    box->SetTint({1, 0, 0, 1});
    EXPECT_EQ(Draw(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(box->RebuildCount(), rebuilds);
}

TEST_F(UiSystemTest, RootCanvasesDrawBySortingOrder) {
    Box("below", Color::FromBytes(255, 0, 0));
    // Created without a parent, so its canvas is a root beside the scene's own.
    auto* overlay = Engine::GameObject::Create("Overlay");
    auto* overlayCanvas = overlay->AddComponent<Engine::UI::Canvas>();
    auto* top = Engine::GameObject::Create("top", overlay);
    Engine::UI::RectTransform::Of(*top).Set(AnchorPreset::StretchAll);
    top->AddComponent<Image>()->SetColor(Color::FromBytes(0, 255, 0));
    // Neither canvas has been given an order yet, and the one made later is on top.
    EXPECT_EQ(Draw(50, 50), (Color32{0, 255, 0, 255}));
    overlayCanvas->SetSortingOrder(-1);
    EXPECT_EQ(Draw(50, 50), (Color32{255, 0, 0, 255}));
    // Hit testing follows the drawing order, so the box now on top also takes the tap.
    EXPECT_EQ(scene.ui.RaycastTop({50, 50})->Name(), "below");
}

// A window nested in the lowest canvas that must stand over an overlay canvas (a splash):
// it draws and takes taps above it, keeps its place and opacity from its tree, and
// goes with its parent canvas when that is switched off.
TEST_F(UiSystemTest, NestedCanvasWithOverrideSortingStandsOverHigherRootCanvases) {
    // Sits on the root canvas, above the dialog in the tree, to show later that opacity still
    // reaches it.
    auto* group = scene.canvasObject->AddComponent<Engine::UI::CanvasGroup>();
    auto* window = scene.Add("window", AnchorPreset::StretchAll, {});
    auto* windowCanvas = window->AddComponent<Engine::UI::Canvas>();
    auto* dialog = scene.Add("dialog", AnchorPreset::Center, {40, 40}, {}, window);
    auto* dialogCanvas = dialog->AddComponent<Engine::UI::Canvas>();
    auto* button = scene.Add("button", AnchorPreset::StretchAll, {}, {}, dialog);
    button->AddComponent<Image>()->SetColor(Color::FromBytes(0, 0, 255));

    auto* splash = Engine::GameObject::Create("Splash");
    splash->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(100);
    auto* cover = Engine::GameObject::Create("cover", splash);
    Engine::UI::RectTransform::Of(*cover).Set(AnchorPreset::StretchAll);
    cover->AddComponent<Image>()->SetColor(Color::FromBytes(0, 255, 0));

    EXPECT_EQ(Draw(50, 50), (Color32{0, 255, 0, 255})) << "without the override the splash covers it";
    EXPECT_EQ(scene.ui.RaycastTop({50, 50})->Name(), "cover");

    // Both are needed: the override takes the dialog out of its parent's order, and 300 puts it
    // above the splash's 100.
    dialogCanvas->SetOverrideSorting(true);
    dialogCanvas->SetSortingOrder(300);
    EXPECT_EQ(Draw(50, 50), (Color32{0, 0, 255, 255}));
    // The dialog covers 30 to 70 on both axes, so (10, 10) still belongs to the splash.
    EXPECT_EQ(Draw(10, 10), (Color32{0, 255, 0, 255})) << "only its own rectangle";
    EXPECT_EQ(scene.ui.RaycastTop({50, 50})->Name(), "button");
    EXPECT_EQ(scene.ui.RaycastTop({10, 10})->Name(), "cover");

    group->SetAlpha(0.0f);
    EXPECT_EQ(Draw(50, 50), (Color32{0, 255, 0, 255})) << "its tree's opacity still applies";
    group->SetAlpha(1.0f);
    // The dialog's own canvas stays enabled, yet it must vanish with the canvas around it and let
    // taps through to the cover.
    windowCanvas->SetEnabled(false);
    EXPECT_EQ(Draw(50, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(scene.ui.RaycastTop({50, 50})->Name(), "cover");
}

}  // namespace

namespace {

// What a window that keeps its picture redraws: only where the frame differs.
TEST_F(UiSystemTest, ChangedAreaCoversWhatDiffersFromTheFrameDrawnLast) {
    Box("back", Color::White());
    Image* left = Box("left", Color::Black());
    Engine::UI::RectTransform::Of(left->GetGameObject()).Set(AnchorPreset::TopLeft, {20, 20});
    Image* right = Box("right", Color::Black());
    Engine::UI::RectTransform::Of(right->GetGameObject()).Set(AnchorPreset::BottomRight, {30, 10});
    EXPECT_TRUE(scene.ui.PrepareFrame());
    // No value means everything must be redrawn; an empty rectangle, as below, means nothing has
    // to be.
    EXPECT_FALSE(scene.ui.ChangedArea()) << "nothing drawn yet: everywhere";
    // Makes the prepared frame the one that later changes are measured against.
    scene.ui.DrawFrame(*renderer);

    EXPECT_FALSE(scene.ui.PrepareFrame());
    EXPECT_EQ(scene.ui.ChangedArea(), Engine::Rect{}) << "the same frame again";

    right->SetColor(Color::FromBytes(0x30, 0x60, 0xC0));
    EXPECT_TRUE(scene.ui.PrepareFrame());
    // A 30 x 10 box in the lower right corner of 100 x 100 starts at (70, 90).
    EXPECT_EQ(scene.ui.ChangedArea(), (Engine::Rect{70, 90, 30, 10})) << "the recoloured box, screen pixels";
    scene.ui.DrawFrame(*renderer);

    // A move spoils where it was and where it is; a tint without a rebuild counts too.
    Engine::UI::RectTransform::Of(left->GetGameObject()).SetAnchoredPosition({10, -10});
    left->SetTint(Color::FromBytes(0x80, 0x80, 0x80));
    EXPECT_TRUE(scene.ui.PrepareFrame());
    EXPECT_EQ(scene.ui.ChangedArea(), (Engine::Rect{0, 0, 30, 30}));
    scene.ui.DrawFrame(*renderer);

    // A piece more or less: everywhere.
    right->GetGameObject().SetActive(false);
    EXPECT_TRUE(scene.ui.PrepareFrame());
    EXPECT_FALSE(scene.ui.ChangedArea());
}

// Changes far apart are redrawn as separate areas of whole pixels with a margin; near
// ones, or more than allowed, are joined.
TEST_F(UiSystemTest, ChangedPixelAreasKeepFarChangesApart) {
    using Engine::Rect;
    Box("back", Color::White());
    // Box stretches the image over the canvas first; Set then gives it its own corner, size and
    // offset.
    auto place = [&](const char* name, AnchorPreset preset, Engine::Vector2 size, Engine::Vector2 at) {
        Image* image = Box(name, Color::Black());
        Engine::UI::RectTransform::Of(image->GetGameObject()).Set(preset, size, at);
        return image;
    };
    // The half pixel is there to test rounding: 20.5 plus a margin of 2 must end at 23.
    Image* clock = place("clock", AnchorPreset::TopLeft, {20.5f, 10}, {0, 0});
    // Covers 80 to 90 on both axes, so with its margin the area runs from 78 to 92.
    Image* cell = place("cell", AnchorPreset::BottomRight, {10, 10}, {-10, 10});
    // Covers 69 to 79 across, one pixel short of the cell. Joined with it, margins included, the
    // area runs from 67 to 92, which is 25 wide.
    Image* neighbour = place("neighbour", AnchorPreset::BottomRight, {10, 10}, {-21, 10});
    scene.ui.PrepareFrame();
    EXPECT_FALSE(scene.ui.ChangedPixelAreas(2, 8)) << "nothing drawn yet: everywhere";
    scene.ui.DrawFrame(*renderer);

    const Color grey = Color::FromBytes(0x80, 0x80, 0x80);
    struct Case {
        std::vector<Image*> changed;
        // The largest number of areas allowed. With 1, the clock and the cell are joined into one
        // area from 0 to 92.
        std::size_t most;
        std::vector<Rect> areas;
    };
    const std::vector<Case> cases = {
        {{}, 8, {}},
        // Cut at the screen's edges, the right edge rounded out to a whole pixel.
        {{clock}, 8, {Rect{0, 0, 23, 12}}},
        {{clock, cell}, 8, {Rect{0, 0, 23, 12}, Rect{78, 78, 14, 14}}},
        // One pixel apart: their margins meet, so they are one area.
        {{cell, neighbour}, 8, {Rect{67, 78, 25, 14}}},
        {{clock, cell}, 1, {Rect{0, 0, 92, 92}}},
    };
    // The cases share one scene and build on each other's frames, so their order matters for the
    // colours.
    for (const Case& c : cases) {
        // Swaps between black and grey, so an image used in several cases really changes each
        // time.
        for (Image* image : c.changed) image->SetColor(image->GetColor() == grey ? Color::Black() : grey);
        scene.ui.PrepareFrame();
        auto areas = scene.ui.ChangedPixelAreas(2, c.most);
        // The first case changes nothing and must still give a value, an empty list, because no
        // value would mean everywhere.
        ASSERT_TRUE(areas) << "case " << (&c - cases.data());
        // Sorted by x so that the order in which areas are returned does not matter.
        std::sort(areas->begin(), areas->end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
        EXPECT_EQ(*areas, c.areas) << "case " << (&c - cases.data());
        // Without this the next case would also report the changes of this one.
        scene.ui.DrawFrame(*renderer);
    }
}

}  // namespace
