/*
 * Checks how an element's anchors, pivot, position and size become a rectangle inside its parent,
 * and how that rectangle reaches world and screen space. Most tests build a parent of known size
 * in a fresh scene, change the element through one group of setters, and compare the result with
 * numbers worked out by hand. Parent-space and world values have y pointing up, while the screen
 * rectangle in the canvas scale test has y pointing down. Rectangles are read straight after the
 * setters; only the scaler test asks for another layout pass first.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTestScene.h"

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

namespace {

// The four checks don't stop at the first miss, so a failure shows every wrong side at once. The
// tolerance absorbs float rounding.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// The element's rectangle in its parent's space (parent's lower-left corner at 0, 0).
Rect InParent(RectTransform& child, RectTransform& parent) {
    // GetRect is measured from the element's own pivot and LocalPosition from the parent's pivot,
    // so their sum is the corner seen from the parent's pivot. Taking away the parent's own corner
    // moves the origin there. For "centred_moved", x is -20 + 10 + 100 = 90 and y is -10 - 5 + 50
    // = 35.
    Rect local = child.GetRect();
    Vector2 pos = child.LocalPosition();
    Rect p = parent.GetRect();
    return {local.x + pos.x - p.x, local.y + pos.y - p.y, local.width, local.height};
}

struct PlacementCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Anchors and pivot are fractions of the parent and of the element; anchoredPosition and
    // sizeDelta are in layout units. sizeDelta is added to the span between the anchors, so it is
    // the whole size only where the anchors coincide.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in a 200 x 100 parent, from its lower-left corner
};

class RectPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RectPlacement, MatchesHandComputedRect) {
    const PlacementCase& c = GetParam();
    EngineTest::UiTestScene scene;
    auto* parent = scene.Add("Parent", AnchorPreset::Center, {200, 100});
    // Made without scene.Add, so no preset is applied and the case supplies all five inputs
    // itself.
    auto* child = Engine::GameObject::Create("Child", parent);
    auto& rt = RectTransform::Of(*child);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);
    ExpectRect(InParent(rt, RectTransform::Of(*parent)), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// In "stretch_inset" the anchors span 200 x 100, the negative delta leaves 180 x 90, and the
// centred pivot at (100, 50) puts the corner at (10, 5). In "top_left_pivot" the pivot lands at
// (5, 95) and the element hangs 20 below it, so y is 75. A rectangle may leave its parent, as y =
// -10 in "bottom_right_pivot_centre" shows.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, RectPlacement,
    ::testing::Values(
        PlacementCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {80, 40, 40, 20}},
        PlacementCase{"centred_moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {90, 35, 40, 20}},
        PlacementCase{"top_left_pivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {5, 75, 40, 20}},
        PlacementCase{"bottom_right_pivot_centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {180, -10, 40, 20}},
        PlacementCase{"stretch_all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 100}},
        PlacementCase{"stretch_inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
        PlacementCase{"stretch_inset_pivot_low", {0, 0}, {1, 1}, {0, 0}, {10, 5}, {-20, -10}, {10, 5, 180, 90}},
        PlacementCase{"top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 70, 200, 30}},
        PlacementCase{"quarter_anchors", {0.25f, 0.5f}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 50, 100, 50}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    EngineTest::UiTestScene scene;
    auto* parent = scene.Add("Parent", AnchorPreset::Center, {200, 100});
    auto* child = Engine::GameObject::Create("Child", parent);
    auto& rt = RectTransform::Of(*child);
    rt.Set(AnchorPreset::StretchAll);
    // An uneven pivot matters here: each offset changes both size and position, and a centred
    // pivot would hide a mix-up of its two sides.
    rt.SetPivot({0.25f, 0.75f});
    rt.SetOffsetMin({16, 8});
    rt.SetOffsetMax({-4, -2});
    // The width is 200 - 16 - 4 = 180 and the height 100 - 8 - 2 = 90, whatever the pivot.
    ExpectRect(InParent(rt, RectTransform::Of(*parent)), 16, 8, 180, 90);
    EXPECT_NEAR(rt.OffsetMin().x, 16, 1e-4f);
    EXPECT_NEAR(rt.OffsetMin().y, 8, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().x, -4, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().y, -2, 1e-4f);
    // Moving the upper corner again leaves the lower one in place.
    rt.SetOffsetMax({0, 0});
    ExpectRect(InParent(rt, RectTransform::Of(*parent)), 16, 8, 184, 92);
}

TEST(RectTransform, ParentResizeMovesAnchoredChildren) {
    EngineTest::UiTestScene scene;
    auto* parent = scene.Add("Parent", AnchorPreset::Center, {200, 100});
    auto* badge = scene.Add("Badge", AnchorPreset::TopRight, {20, 20}, {-2, -2}, parent);
    RectTransform::Of(*parent).SetSizeDelta({300, 150});
    // The parent's upper right corner is now (300, 150); less the 2 unit gap and the badge's 20
    // units, that gives 278 and 128.
    ExpectRect(InParent(RectTransform::Of(*badge), RectTransform::Of(*parent)), 278, 128, 20, 20);
}

TEST(RectTransform, InsetFromEachParentEdge) {
    EngineTest::UiTestScene scene;
    auto* parent = scene.Add("Parent", AnchorPreset::Center, {200, 100});
    auto* child = Engine::GameObject::Create("Child", parent);
    auto& rt = RectTransform::Of(*child);
    auto& p = RectTransform::Of(*parent);
    // Each call settles one axis and leaves the other alone, so the pair fixes the whole
    // rectangle.
    rt.SetInsetAndSizeFromParentEdge(Engine::UI::RectEdge::Left, 10, 30);
    rt.SetInsetAndSizeFromParentEdge(Engine::UI::RectEdge::Top, 5, 20);
    // The top inset counts downwards, so y is 100 - 5 - 20 = 75.
    ExpectRect(InParent(rt, p), 10, 75, 30, 20);
    // Run on the same element, so the opposite edges must replace what the first pair set; x
    // becomes 200 - 10 - 30 = 160.
    rt.SetInsetAndSizeFromParentEdge(Engine::UI::RectEdge::Right, 10, 30);
    rt.SetInsetAndSizeFromParentEdge(Engine::UI::RectEdge::Bottom, 5, 20);
    ExpectRect(InParent(rt, p), 160, 5, 30, 20);
}

TEST(RectTransform, LocalPositionSetsThePivotPlace) {
    EngineTest::UiTestScene scene;
    auto* frame = scene.Add("Frame", AnchorPreset::StretchAll, {});
    auto& rt = RectTransform::Of(*frame);
    rt.SetLocalPosition({400, 0});  // slid off to the right, as a window transition does
    // The frame is stretched over the canvas, so its resting pivot place is local (0, 0) and both
    // positions read the same 400.
    EXPECT_NEAR(rt.AnchoredPosition().x, 400, 1e-4f);
    EXPECT_NEAR(rt.LocalPosition().x, 400, 1e-4f);
    EXPECT_NEAR(rt.LocalPosition().y, 0, 1e-4f);
}

TEST(RectTransform, WorldConversionFollowsCanvasScaleRotationAndScale) {
    EngineTest::UiTestScene scene(400, 800);
    auto* panel = scene.Add("Panel", AnchorPreset::BottomLeft, {100, 50}, {0, 0});
    auto& rt = RectTransform::Of(*panel);
    // Canvas centre is the screen's centre; the panel's lower-left corner is the screen's.
    auto corners = rt.GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, 100, 1e-3f);
    EXPECT_NEAR(corners[2].y, 50, 1e-3f);

    auto* icon = scene.Add("Icon", AnchorPreset::Center, {10, 10}, {}, panel);
    auto& irt = RectTransform::Of(*icon);
    irt.SetLocalRotation(90);
    irt.SetLocalScale({2, 2});
    // The icon's pivot is the panel's centre (50, 25); local (5, 0) turns to (0, 10) scaled.
    Vector2 world = irt.TransformPoint({5, 0});
    EXPECT_NEAR(world.x, 50, 1e-3f);
    EXPECT_NEAR(world.y, 35, 1e-3f);
    // The way back has to undo the move, the turn and the scale in reverse order to reach (5, 0)
    // again.
    Vector2 back = irt.InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 5, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
}

TEST(RectTransform, CanvasScaleMakesUnitsPixels) {
    EngineTest::UiTestScene scene(824, 1720);
    auto* scaler = scene.canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({412, 860});
    // The scene's constructor ran its layout pass before the scaler was added, so another is run
    // before the scale is read.
    scene.ui.UpdateLayout();
    // Both axes agree: 824 / 412 and 1720 / 860 are 2, so the canvas is 412 units wide.
    EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 2.0f);
    auto& canvasRect = RectTransform::Of(*scene.canvasObject);
    EXPECT_NEAR(canvasRect.GetRect().width, 412, 1e-3f);
    auto* bar = scene.Add("Bar", AnchorPreset::TopStretch, {0, 56});
    Engine::Rect onScreen = scene.ui.ScreenRectOf(RectTransform::Of(*bar));
    // The 56 unit bar covers 112 pixels, and y is 0 because screen pixels count from the top.
    ExpectRect(onScreen, 0, 0, 824, 112);
}

TEST(RectTransform, OfRefusesAnotherKindOfTransform) {
    struct OtherSlot : Engine::TransformSlot {};
    Engine::Runtime runtime;
    auto* o = Engine::GameObject::Create("Plain");
    // Elsewhere Of works on a freshly created object; here the slot already holds another type,
    // and Of must throw instead of replacing or miscasting it.
    o->SetTransformSlot(std::make_unique<OtherSlot>());
    EXPECT_THROW(RectTransform::Of(*o), Engine::InvalidOperationException);
}

}  // namespace
