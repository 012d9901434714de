#include "ui/widgets/LinearGradient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "ui/widgets/ThemedLinearGradient.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Rect;
using Tovera::UI::LinearGradient;

const Color kTop{1, 0, 0, 1};
const Color kBottom{0, 0, 1, 1};

// Builds a mesh of the element's four corners in the given vertex colour and lets the
// gradient colour it.
Engine::Mesh Corners(LinearGradient& gradient, const Rect& rect, Color32 vertex = {255, 255, 255, 255}) {
    // The order of the four vertices is a contract with the tests, which read vertices[0] to
    // vertices[3] as bottom-left, top-left, top-right and bottom-right.
    Engine::Mesh mesh;
    mesh.AddVertex({rect.XMin(), rect.YMin()}, vertex);  // bottom-left
    mesh.AddVertex({rect.XMin(), rect.YMax()}, vertex);  // top-left
    mesh.AddVertex({rect.XMax(), rect.YMax()}, vertex);  // top-right
    mesh.AddVertex({rect.XMax(), rect.YMin()}, vertex);  // bottom-right
    gradient.ModifyMesh(mesh, rect);
    return mesh;
}

// Converts to bytes by rounding to nearest, so results can be compared exactly. In the default
// rounding mode ties go to the even number: 0.5 * 255 = 127.5 becomes 128, where a plain cast
// would give 127.
Color32 Bytes(Color c) {
    auto b = [](float v) { return static_cast<std::uint8_t>(std::nearbyint(v * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

class LinearGradientTest : public ::testing::Test {
protected:
    LinearGradientTest() {
        auto* object = Engine::GameObject::Create("Gradient");
        image = object->AddComponent<Engine::UI::Image>();
        gradient = object->AddComponent<LinearGradient>();
        gradient->SetColor1(kTop);
        gradient->SetColor2(kBottom);
    }
    // Being a member, the runtime exists before the constructor body creates the object. The two
    // pointers below are plain ones that the fixture never deletes.
    Engine::Runtime runtime;
    Engine::UI::Image* image;
    LinearGradient* gradient;
};

TEST_F(LinearGradientTest, CornerColoursFollowTheAngle) {
    const Color mid = Color::Lerp(kBottom, kTop, 0.5f);
    struct Case {
        float angle;
        Color bottomLeft, topLeft, topRight, bottomRight;
    };
    for (Case c :
         {Case{0, kBottom, kTop, kTop, kBottom}, Case{90, kBottom, kBottom, kTop, kTop}, Case{45, kBottom, mid, kTop, mid},
          Case{180, kTop, kBottom, kBottom, kTop}, Case{-90, kTop, kTop, kBottom, kBottom}}) {
        gradient->SetAngle(c.angle);
        Engine::Mesh mesh = Corners(*gradient, {10, 20, 50, 50});
        EXPECT_EQ(mesh.vertices[0].color, Bytes(c.bottomLeft)) << c.angle;
        EXPECT_EQ(mesh.vertices[1].color, Bytes(c.topLeft)) << c.angle;
        EXPECT_EQ(mesh.vertices[2].color, Bytes(c.topRight)) << c.angle;
        EXPECT_EQ(mesh.vertices[3].color, Bytes(c.bottomRight)) << c.angle;
    }
}

TEST_F(LinearGradientTest, KeepsTheVertexColourMultipliedIn) {
    // The top corner is (1, 0, 0, 1) times {255, 128, 255, 128}, which leaves {255, 0, 0, 128}.
    // Green vanishes at both ends because neither gradient colour has any.
    Engine::Mesh mesh = Corners(*gradient, {0, 0, 40, 40}, {255, 128, 255, 128});
    EXPECT_EQ(mesh.vertices[1].color, (Color32{255, 0, 0, 128})) << "top: colour 1, half alpha kept";
    EXPECT_EQ(mesh.vertices[0].color, (Color32{0, 0, 255, 128}));
}

TEST_F(LinearGradientTest, HonoursTheRatioOnlyWhenAsked) {
    // A wide element at 45 degrees: measured in its unit square the top-left corner is
    // halfway; with its true proportions the direction turns towards the long side.
    gradient->SetAngle(45);
    const Rect wide{0, 0, 200, 50};
    EXPECT_EQ(Corners(*gradient, wide).vertices[1].color, Bytes(Color::Lerp(kBottom, kTop, 0.5f)));
    gradient->SetIgnoreRatio(false);
    const Color topLeft = gradient->ColorAt({0, 50}, wide);
    // d = normalise(cos 45 * 50/200, sin 45) = (0.243, 0.970); t = 0.5 - 0.5 * 0.970 + 0.5 * 0.243.
    EXPECT_NEAR(topLeft.r, 0.5f - 0.5f * 0.9701425f + 0.5f * 0.2425356f, 1e-4f);
}

TEST_F(LinearGradientTest, ChangesRebuildTheGraphicOnlyWhenTheyDiffer) {
    const Rect rect{0, 0, 10, 10};
    // Builds the mesh once so that the changes made by the fixture are already counted before the
    // baseline is taken.
    image->GetMeshParts(rect, 1);
    const int built = image->RebuildCount();
    // These three writes repeat the values already in force: the colour from the fixture and the
    // gradient's initial angle and ratio setting.
    gradient->SetColor1(kTop);
    gradient->SetAngle(0);
    gradient->SetIgnoreRatio(true);
    image->GetMeshParts(rect, 1);
    EXPECT_EQ(image->RebuildCount(), built);
    gradient->SetColor2(Color::White());
    image->GetMeshParts(rect, 1);
    EXPECT_EQ(image->RebuildCount(), built + 1);
    gradient->SetEnabled(false);
    const auto& parts = image->GetMeshParts(rect, 1);
    EXPECT_EQ(parts.at(0).mesh.vertices.at(0).color, (Color32{255, 255, 255, 255})) << "switched off: plain image";
}

class ThemedLinearGradientTest : public ::testing::Test {
protected:
    ThemedLinearGradientTest()
        : provider({{QuendaThemeKey::Light, ColorThemes::QuendaThemeConfig({{"a", kTop}, {"b", Color::Black()}})},
                    {QuendaThemeKey::Dark, ColorThemes::QuendaThemeConfig({{"a", kBottom}, {"b", Color::White()}})}}),
          themes(provider) {
        themes.SetTheme(QuendaThemeKey::Light);
        root->AddComponent<Engine::ServiceScope>()->Provide(&themes);
    }
    ~ThemedLinearGradientTest() override { runtime.reset(); }
    LinearGradient* Make(const std::string& key1, const std::string& key2) {
        auto* object = Engine::GameObject::Create("Gradient", root);
        object->AddComponent<Engine::UI::Image>();
        auto* g = object->AddComponent<LinearGradient>();
        g->SetColor1(kEditor1);
        g->SetColor2(kEditor2);
        object->AddComponent<Tovera::UI::ThemedLinearGradient>(key1, key2);
        return g;
    }
    using QuendaThemeKey = ColorThemes::QuendaThemeKey;
    static constexpr Color kEditor1{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color kEditor2{0.6f, 0.6f, 0.6f, 1};
    ColorThemes::QuendaThemesProvider provider;
    ColorThemes::QuendaThemesManager themes;
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    Engine::GameObject* root = Engine::GameObject::Create("Root");
};

TEST_F(ThemedLinearGradientTest, FollowsTheThemeAndLeavesIgnoredKeysAlone) {
    LinearGradient* both = Make("a", "b");
    // Only the second key is ignored, which shows that the two colours are handled independently
    // of each other.
    LinearGradient* first = Make("a", "_");
    LinearGradient* none = Make("_", "_");
    EXPECT_EQ(both->Color1(), kTop);
    EXPECT_EQ(both->Color2(), Color::Black());
    EXPECT_EQ(first->Color2(), kEditor2);
    themes.SetTheme(QuendaThemeKey::Dark);
    EXPECT_EQ(both->Color1(), kBottom);
    EXPECT_EQ(both->Color2(), Color::White());
    EXPECT_EQ(first->Color1(), kBottom);
    EXPECT_EQ(first->Color2(), kEditor2);
    EXPECT_EQ(none->Color1(), kEditor1);
    EXPECT_EQ(none->Color2(), kEditor2);
}

}  // namespace
