/*
 * Gives compile-time names to the strings that themed components look up in the current theme. A
 * component holds one of these keys, and on a theme change or SetKey it asks the theme for that
 * key's colour. A misspelt constant fails to compile, whereas a misspelt string is noticed only
 * when the lookup throws.
 */
#pragma once

// The colour keys the game paints with. Every key here exists in both themes of
// "themes.json" (a test checks it); use these names instead of spelling keys in place.
// IgnoredKey ("_") marks an element that no theme paints.
//
//     cell->SetKey(ColorThemes::ColorKeys::CellWhite);

#include <span>
#include <string_view>

namespace ColorThemes::ColorKeys {

// KeyColorThemedBase returns on this value before it asks the theme, so the element keeps the
// colour it has. It is meant for components only; GetColor treats "_" like any other key and
// throws if the table lacks it.
inline constexpr std::string_view IgnoredKey = "_";

// Lookup is by exact text, so the value matters and not the constant's name: "background" is
// found, "Background" is not. Changing a value here means changing the same key in the themes.
inline constexpr std::string_view Background = "background";
inline constexpr std::string_view Surface = "surface";
inline constexpr std::string_view Separator = "separator";
inline constexpr std::string_view TextPrimary = "text_primary";
inline constexpr std::string_view TextSecondary = "text_secondary";
// A key and its Text partner are separate entries, and neither is derived from the other.
inline constexpr std::string_view Accent = "accent";
inline constexpr std::string_view AccentText = "accent_text";
inline constexpr std::string_view ButtonSecondary = "button_secondary";
inline constexpr std::string_view ButtonSecondaryText = "button_secondary_text";
inline constexpr std::string_view Link = "link";
// A theme may write a colour as #RRGGBBAA, but a component with KeepAlpha takes only its red,
// green and blue.
inline constexpr std::string_view Backdrop = "backdrop";
// The popup buttons have their own entries, so changing "accent" or "button_secondary" does not
// recolour them.
inline constexpr std::string_view PopupOkButton = "popup_ok_button";
inline constexpr std::string_view PopupOkButtonText = "popup_ok_button_text";
inline constexpr std::string_view PopupCancelButton = "popup_cancel_button";
inline constexpr std::string_view PopupCancelButtonText = "popup_cancel_button_text";
inline constexpr std::string_view PopupSingleButton = "popup_single_button";
inline constexpr std::string_view PopupSingleButtonText = "popup_single_button_text";
// A themed component holds a single key, so a cell that goes from CellWhite to CellBlack needs its
// text component moved from CellWhiteText to CellBlackText as well.
inline constexpr std::string_view CellWhite = "cell_white";
inline constexpr std::string_view CellWhiteText = "cell_white_text";
inline constexpr std::string_view CellBlack = "cell_black";
inline constexpr std::string_view CellBlackText = "cell_black_text";
inline constexpr std::string_view CellGray = "cell_gray";
inline constexpr std::string_view CellGrayText = "cell_gray_text";
inline constexpr std::string_view CellError = "cell_error";
inline constexpr std::string_view CellErrorText = "cell_error_text";
inline constexpr std::string_view CellRight = "cell_right";
inline constexpr std::string_view CellRightText = "cell_right_text";
inline constexpr std::string_view CellHintStar = "cell_hint_star";
inline constexpr std::string_view FieldWinTint = "field_win_tint";
inline constexpr std::string_view HintHighlightWhite = "hint_highlight_white";
inline constexpr std::string_view HintHighlightGray = "hint_highlight_gray";
inline constexpr std::string_view HintHighlightBlack = "hint_highlight_black";
inline constexpr std::string_view TutorialHighlight = "tutorial_highlight";
inline constexpr std::string_view TutorialPointer = "tutorial_pointer";
// The colour word is only part of the key; the colour painted is the one in the theme's table.
// There is no amber highlight key beside the amber text, only the unsuffixed TutorialHighlight.
inline constexpr std::string_view TutorialTextAmber = "tutorial_text_amber";
inline constexpr std::string_view TutorialTextBlue = "tutorial_text_blue";
inline constexpr std::string_view TutorialTextRed = "tutorial_text_red";
inline constexpr std::string_view TutorialTextGreen = "tutorial_text_green";
inline constexpr std::string_view TutorialHighlightBlue = "tutorial_highlight_blue";
inline constexpr std::string_view TutorialHighlightRed = "tutorial_highlight_red";
inline constexpr std::string_view TutorialHighlightGreen = "tutorial_highlight_green";
// Two keys for two states: changing from one to the other with SetKey repaints at once while the
// component is active.
inline constexpr std::string_view SwitchOn = "switch_on";
inline constexpr std::string_view SwitchOff = "switch_off";
inline constexpr std::string_view SwitchKnob = "switch_knob";
inline constexpr std::string_view Badge = "badge";
inline constexpr std::string_view BadgeText = "badge_text";
inline constexpr std::string_view TabHighlight = "tab_highlight";
inline constexpr std::string_view TabText = "tab_text";
inline constexpr std::string_view TabTextActive = "tab_text_active";
inline constexpr std::string_view FocusRing = "focus_ring";
inline constexpr std::string_view CellCursor = "cell_cursor";
inline constexpr std::string_view CellHover = "cell_hover";
// The ends are looked up separately, so a painter needs both keys, not the single one
// KeyColorThemedBase holds.
inline constexpr std::string_view GradientStart = "gradient_start";
inline constexpr std::string_view GradientEnd = "gradient_end";
inline constexpr std::string_view BannerBackground = "banner_background";
inline constexpr std::string_view BannerBorder = "banner_border";
inline constexpr std::string_view LoadingSpinner = "loading_spinner";
// Separate from Background: a change to "background" alone leaves this colour as it was.
inline constexpr std::string_view SplashBackground = "splash_background";
// The round icon buttons' fill; lighter than the surface in the dark theme so the buttons stand out on the background.
inline constexpr std::string_view IconButton = "icon_button";

// Every key above but IgnoredKey.
std::span<const std::string_view> All();

}  // namespace ColorThemes::ColorKeys
