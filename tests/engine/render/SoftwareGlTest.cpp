#include "engine/render/SoftwareGl.h"

#include <gtest/gtest.h>

using Engine::SoftwareGl;

namespace {

// The choice decides whether a player's real GPU is used, so every way of being sure of
// software is checked against the nearby cases that must keep the GPU path.
TEST(SoftwareGl, CertainOnlyWhereTheSystemShowsIt) {
    struct Case {
        const char* name;
        SoftwareGl::Facts facts;
        bool certain;
    };
    const Case cases[] = {
        {"x11 with a render node", {"x11", true, "", ""}, false},
        {"wayland with a render node", {"wayland", true, "", ""}, false},
        {"x11 without any GPU device", {"x11", false, "", ""}, true},
        {"wayland without any GPU device", {"wayland", false, "", ""}, true},
        {"Mesa told to use software", {"x11", true, "1", ""}, true},
        {"Mesa told so in words", {"x11", true, "true", ""}, true},
        {"Mesa's switch off", {"x11", true, "0", ""}, false},
        {"Mesa's switch a value it ignores", {"x11", true, "maybe", ""}, false},
        {"gallium's llvmpipe chosen", {"x11", true, "", "llvmpipe"}, true},
        {"gallium's softpipe chosen", {"wayland", true, "", "softpipe"}, true},
        {"a hardware gallium driver chosen", {"x11", true, "", "radeonsi"}, false},
        // Other systems have no such signs; their GL renderer is asked instead.
        {"windows", {"windows", false, "1", "llvmpipe"}, false},
        {"cocoa", {"cocoa", false, "", ""}, false},
        {"no driver named", {"", false, "", ""}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SoftwareGl::Certain(c.facts), c.certain) << c.name;
}

}  // namespace
