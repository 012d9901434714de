/*
 * Gathers colour keys into one list, so code can walk them without spelling them again. The list
 * is written by hand: a key belongs to it only when it is named here.
 */
#include "themes/ColorKeys.h"

namespace ColorThemes::ColorKeys {

std::span<const std::string_view> All() {
    // Must be static: the returned span only points at this array, and a local one would be gone
    // after the return.
    static constexpr std::string_view keys[] = {
        Background,
        Surface,
        Separator,
        TextPrimary,
        TextSecondary,
        Accent,
        AccentText,
        ButtonSecondary,
        ButtonSecondaryText,
        Link,
        Backdrop,
        PopupOkButton,
        PopupOkButtonText,
        PopupCancelButton,
        PopupCancelButtonText,
        PopupSingleButton,
        PopupSingleButtonText,
        CellWhite,
        CellWhiteText,
        CellBlack,
        CellBlackText,
        CellGray,
        CellGrayText,
        CellError,
        CellErrorText,
        CellRight,
        CellRightText,
        CellHintStar,
        FieldWinTint,
        HintHighlightWhite,
        HintHighlightGray,
        HintHighlightBlack,
        TutorialHighlight,
        TutorialPointer,
        SwitchOn,
        SwitchOff,
        SwitchKnob,
        Badge,
        BadgeText,
        TabHighlight,
        TabText,
        TabTextActive,
        GradientStart,
        GradientEnd,
        BannerBackground,
        BannerBorder,
        LoadingSpinner,
        SplashBackground,
    };
    // The span takes its length from the array, so a new entry needs no count changed.
    return keys;
}

}  // namespace ColorThemes::ColorKeys
