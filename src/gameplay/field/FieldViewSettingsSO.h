#pragma once

// The field view's editor data: the theme keys of each cell state and overlay and of the
// win tint, read from "field_view_settings.json" among the packaged resources:
//
//     { "cellSettings": { "stateColors": { "White": { "backgroundKey": "cell_white", "textKey": ... }, ... },
//                         "additionalStateColors": { "None": {...}, "Error": {...}, "Right": {...} } },
//       "winAnimationColorKey": "field_win_tint" }
//
// Every state and overlay must be described; an entry may also give fixed "background"
// and "text" colours ("#RRGGBB" or "#RRGGBBAA"), used where no theme paints. A file that
// breaks this is a FormatException naming the source and what is wrong.

#include <string_view>

#include "gameplay/field/FieldView.h"

namespace Game::Field {

class FieldViewSettingsSO {
public:
    static FieldViewSettingsSO FromJson(std::string_view json, std::string_view source);
    static FieldViewSettingsSO FromResource(std::string_view path = "field_view_settings.json");

    FieldView::Settings settings;
};

}  // namespace Game::Field
