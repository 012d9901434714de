#pragma once

// Paints the graphic (image or label) on its object with a theme colour.
//
//     auto* card = object->AddComponent<Engine::UI::Image>();
//     object->AddComponent<ColorThemes::ThemedGraphic>(std::string(ColorThemes::ColorKeys::Surface));

#include "engine/ui/Graphic.h"
#include "themes/KeyColorThemedBase.h"

namespace ColorThemes {

class ThemedGraphic final : public KeyColorThemedBase<Engine::UI::Graphic> {
public:
    using KeyColorThemedBase::KeyColorThemedBase;

protected:
    void ApplyColor(const Engine::Color& color) override;
};

}  // namespace ColorThemes
