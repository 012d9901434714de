/*
 * Reads and writes the window placement as five integer preferences. Load accepts the set only as
 * a whole: one missing or out-of-range value discards all five, so a half-stored placement is
 * never applied.
 */
#include "app/WindowPlacementStore.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace App {

namespace {

constexpr const char* XKey = "window.x";
constexpr const char* YKey = "window.y";
constexpr const char* WidthKey = "window.width";
constexpr const char* HeightKey = "window.height";
constexpr const char* FullscreenKey = "window.fullscreen";
constexpr int MaximumSide = 16384;
// Desktops far beyond this are not real; such a value is damage.
constexpr int MaximumOffset = 1 << 20;

}  // namespace

std::optional<Engine::WindowPlacement> WindowPlacementStore::Load(const Engine::PreferenceStore& preferences) {
    const char* keys[] = {XKey, YKey, WidthKey, HeightKey, FullscreenKey};
    int present = 0;
    // HasKey adds 1 for each key found, which tells a store with no placement (0) from a damaged
    // one (1 to 4).
    for (const char* key : keys) present += preferences.HasKey(key);
    // Nothing stored, as on a first start, is normal and gives no warning.
    if (present == 0) return std::nullopt;
    Engine::WindowPlacement placement;
    // A kind other than an integer reads as the default, which the checks below refuse.
    placement.x = preferences.GetInt(XKey, MaximumOffset + 1);
    // The default is one past the limit, 1048577 against 1048576, so an unreadable offset fails
    // the range check. Zero for the sides and -1 for the flag work the same way.
    placement.y = preferences.GetInt(YKey, MaximumOffset + 1);
    placement.width = preferences.GetInt(WidthKey, 0);
    placement.height = preferences.GetInt(HeightKey, 0);
    const int fullscreen = preferences.GetInt(FullscreenKey, -1);
    const bool usable = present == 5 && placement.width >= 1 && placement.width <= MaximumSide && placement.height >= 1 &&
                        placement.height <= MaximumSide && placement.x >= -MaximumOffset && placement.x <= MaximumOffset &&
                        placement.y >= -MaximumOffset && placement.y <= MaximumOffset && (fullscreen == 0 || fullscreen == 1);
    if (!usable) {
        Engine::Log::Warning("The stored window placement is not usable; the window opens at its default size");
        return std::nullopt;
    }
    placement.fullscreen = fullscreen == 1;
    return placement;
}

// Values are written unchecked; a width of 16385 would be stored here and refused by the next
// Load.
void WindowPlacementStore::Save(Engine::PreferenceStore& preferences, const Engine::WindowPlacement& placement) {
    preferences.SetInt(XKey, placement.x);
    preferences.SetInt(YKey, placement.y);
    preferences.SetInt(WidthKey, placement.width);
    preferences.SetInt(HeightKey, placement.height);
    preferences.SetInt(FullscreenKey, placement.fullscreen ? 1 : 0);
    preferences.Save();
}

}  // namespace App
