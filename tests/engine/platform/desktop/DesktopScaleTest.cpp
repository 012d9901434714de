// The desktop's scale from X's resource database, as GNOME, KDE and Xfce write it.
#include "engine/platform/desktop/DesktopScale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

TEST(DesktopScale, XftDpiGivesTheScaleAndAnythingElseGivesNone) {
    struct Case {
        std::string_view resources;
        std::optional<float> scale;
    };
    const Case cases[] = {
        {"Xft.dpi:\t192\n", 2.0f},
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5f},
        {"  Xft.dpi:   96  \r\n", 1.0f},
        {"Xft.dpi:\t96\nXft.dpi:\t120\n", 1.25f},  // the last one counts, as in X's own database
        {"Xft.dpi:\t192", 2.0f},                   // no line end
        {"", std::nullopt},
        {"Xft.antialias:\t1\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t192dpi\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t100000\n", std::nullopt},
        {"Xft.dpix:\t192\n", std::nullopt},
        {"!Xft.dpi:\t192\n", std::nullopt},  // a comment
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::DesktopScale::FromXResources(c.resources), c.scale) << c.resources;
    }
}

}  // namespace
