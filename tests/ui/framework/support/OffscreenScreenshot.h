#pragma once

// A screen drawn with the offscreen renderer for the screenshot tests: it saves each
// picture (QUENDA_SCREENSHOT_DIR, else the test temporary folder) for a person to look
// at and reads the colour at a fraction of an element's rectangle.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace FrameworkTest {

class OffscreenScreenshot {
protected:
    static std::filesystem::path OutputFolder() {
        if (const char* dir = std::getenv("QUENDA_SCREENSHOT_DIR")) return dir;
        return testing::TempDir();
    }

    // Draws the ui over black and saves the picture as name.png.
    template <class TUi>
    void SaveFrame(TUi& ui, const std::string& name) {
        renderer->BeginFrame(Engine::Color::Black());
        ui.Render(*renderer);
        renderer->Present();
        const auto file = OutputFolder() / (name + ".png");
        renderer->SavePng(file);
        std::printf("screenshot: %s\n", file.string().c_str());
    }

    // The pixel at a fraction of an element's rectangle.
    Engine::Color32 PixelIn(Engine::GameObject& element, Engine::Vector2 fraction) {
        const auto corners = Engine::UI::RectTransform::Of(element).GetWorldCorners();
        const Engine::Vector2 world = corners[0] + Engine::Vector2::Scale(corners[2] - corners[0], fraction);
        return renderer->ReadPixel(static_cast<int>(world.x), static_cast<int>(height - world.y));
    }

    static void ExpectNear(Engine::Color32 actual, Engine::Color expected, const std::string& where) {
        const Engine::Color32 e = expected.ToColor32();
        EXPECT_NEAR(actual.r, e.r, 4) << where;
        EXPECT_NEAR(actual.g, e.g, 4) << where;
        EXPECT_NEAR(actual.b, e.b, 4) << where;
    }

    const int width = 400, height = 800;
    std::unique_ptr<Engine::Renderer> renderer = Engine::Renderer::CreateOffscreen(width, height);
};

}  // namespace FrameworkTest
