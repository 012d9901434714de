// Checks the packaged themes: both hold every colour key the code uses, texts stay
// readable on what they are drawn on, and what tells the field's cells apart (shaded or
// not, the keyboard's cursor, the focus ring) keeps a contrast that low vision and every
// kind of colour blindness still see. The high-contrast looks, which the desktop may ask
// for, are held to more: 7:1 for texts, 4.5:1 for what must be seen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "themes/ColorKeys.h"
#include "themes/QuendaThemesProvider.h"

namespace {

using ColorThemes::QuendaThemeKey;
using ColorThemes::QuendaThemesProvider;
namespace Keys = ColorThemes::ColorKeys;

// Undoes the sRGB encoding of a channel between 0 and 1, because luminance is a sum of light and
// not of encoded values. A channel of 0.5 comes out as about 0.214.
double Linear(float channel) {
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha takes no part.
double Luminance(Engine::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// Larger over smaller, so the order of the arguments does not matter and the result is at least 1.
// Black on white gives 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero.
double Contrast(Engine::Color a, Engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The four looks: each theme as it is and as high contrast shows it.
struct Look {
    const char* name;
    const ColorThemes::QuendaThemeConfig& theme;
    double text;      // the least contrast of a text on what it is drawn on
    double graphics;  // and of what must be seen
};

std::vector<Look> Looks(const QuendaThemesProvider& provider) {
    std::vector<Look> looks;
    looks.push_back({"Light", provider.GetThemeById(QuendaThemeKey::Light), 4.5, 3.0});
    looks.push_back({"Dark", provider.GetThemeById(QuendaThemeKey::Dark), 4.5, 3.0});
    for (auto [id, name] :
         {std::pair{QuendaThemeKey::Light, "LightHighContrast"}, std::pair{QuendaThemeKey::Dark, "DarkHighContrast"}}) {
        const auto* theme = provider.TryGetHighContrast(id);
        EXPECT_NE(theme, nullptr) << name << " is missing";
        if (theme) looks.push_back({name, *theme, 7.0, 4.5});
    }
    return looks;
}

TEST(ThemeTables, BothThemesHoldEveryKeyTheCodeUses) {
    const auto provider = QuendaThemesProvider::FromResource();
    for (const Look& look : Looks(provider)) {
        const auto& theme = look.theme;
        for (std::string_view key : Keys::All()) {
            Engine::Color color;
            EXPECT_TRUE(theme.TryGetColor(key, color)) << look.name << " lacks " << key;
        }
        EXPECT_EQ(theme.Keys().size(), Keys::All().size()) << "a theme holds keys that ColorKeys does not name";
    }
}

TEST(ThemeTables, TextsAreReadableOnWhatTheyAreDrawnOn) {
    struct Pair {
        std::string_view text;
        std::string_view background;
        double minimum;
    };
    const Pair pairs[] = {
        {Keys::CellWhiteText, Keys::CellWhite, 4.5},
        {Keys::CellGrayText, Keys::CellGray, 4.5},
        {Keys::CellErrorText, Keys::CellError, 4.5},
        {Keys::CellRightText, Keys::CellRight, 4.5},
        {Keys::CellBlackText, Keys::CellBlack, 4.5},  // dimmer than the others, still readable
        {Keys::TextPrimary, Keys::Background, 4.5},
        {Keys::TextPrimary, Keys::Surface, 4.5},
        {Keys::TextSecondary, Keys::Background, 4.5},
        {Keys::TextSecondary, Keys::Surface, 4.5},
        {Keys::AccentText, Keys::Accent, 4.5},
        {Keys::PopupOkButtonText, Keys::PopupOkButton, 4.5},
        {Keys::PopupSingleButtonText, Keys::PopupSingleButton, 4.5},
        {Keys::PopupCancelButtonText, Keys::Surface, 4.5},  // the cancel button is an outline on the card
        {Keys::BadgeText, Keys::Badge, 4.5},
        {Keys::TabTextActive, Keys::TabHighlight, 4.5},
        {Keys::TabText, Keys::Surface, 4.5},
        {Keys::Link, Keys::Surface, 4.5},
    };
    const auto provider = QuendaThemesProvider::FromResource();
    for (const Look& look : Looks(provider)) {
        for (const Pair& p : pairs) {
            const double contrast = Contrast(look.theme.GetColor(p.text), look.theme.GetColor(p.background));
            EXPECT_GE(contrast, std::max(p.minimum, look.text)) << look.name << " " << p.text << " on " << p.background;
        }
    }
}

// Graphics, not text: WCAG's 3:1 for what must be seen. White and gray cells are both
// unshaded and differ by their mark (a dot), not by contrast. The cursor is drawn over
// every cell it can stand on; the red and green overlays only blink for a moment. No one
// cursor colour is 4.5:1 from both a black and a light cell, so under high contrast it
// keeps 4.5:1 on the light cells it mostly stands on and 3:1 on the black ones.
TEST(ThemeTables, ShadedCellsTheCursorAndTheFocusRingStandOut) {
    struct Pair {
        std::string_view a;
        std::string_view b;
    };
    const Pair pairs[] = {
        {Keys::CellBlack, Keys::CellWhite}, {Keys::CellBlack, Keys::CellGray},   {Keys::CellCursor, Keys::CellWhite},
        {Keys::CellCursor, Keys::CellGray}, {Keys::CellCursor, Keys::CellBlack}, {Keys::FocusRing, Keys::Background},
        {Keys::FocusRing, Keys::Surface},   {Keys::SwitchOn, Keys::Surface},     {Keys::SwitchOff, Keys::Surface},
        {Keys::SwitchKnob, Keys::SwitchOn}, {Keys::SwitchKnob, Keys::SwitchOff}, {Keys::CellHintStar, Keys::IconButton},
    };
    const auto provider = QuendaThemesProvider::FromResource();
    for (const Look& look : Looks(provider)) {
        for (const Pair& p : pairs) {
            const bool cursorOnBlack = p.a == Keys::CellCursor && p.b == Keys::CellBlack;
            const double contrast = Contrast(look.theme.GetColor(p.a), look.theme.GetColor(p.b));
            EXPECT_GE(contrast, cursorOnBlack ? 3.0 : look.graphics) << look.name << " " << p.a << " against " << p.b;
        }
    }
}

}  // namespace
