/*
 * Replaces the screen and status-bar services with plain in-memory values. The setters write the
 * same fields that the getters return, so a test can preset an answer or read back what the code
 * under test stored.
 */
#pragma once

// Screen and status-bar stand-ins for the widget tests: answers come from public fields.

#include <cstdint>

#include "services/native/IScreenUtils.h"
#include "services/native/IStatusBarUtils.h"

namespace QuendaTests {

class FakeScreenUtils final : public Tovera::NativeUtils::IScreenUtils {
public:
    float Density() override { return density; }
    Tovera::NativeUtils::ViewportSizeDp ViewportSize() override { return viewport; }

    // At density 1 one dp equals one pixel, so sizes need no conversion by default.
    float density = 1.0f;
    Tovera::NativeUtils::ViewportSizeDp viewport{412, 860};
};

class FakeStatusBarUtils final : public Tovera::NativeUtils::IStatusBarUtils {
public:
    std::int32_t Height() override { return height; }
    bool Shown() override { return shown; }
    void SetShown(bool value) override { shown = value; }
    Tovera::NativeUtils::StatusBarStyle Style() override { return style; }
    void SetStyle(Tovera::NativeUtils::StatusBarStyle value) override { style = value; }

    std::int32_t height = 0;
    bool shown = true;
    Tovera::NativeUtils::StatusBarStyle style{};
};

}  // namespace QuendaTests
