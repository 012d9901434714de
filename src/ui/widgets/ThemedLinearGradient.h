#pragma once

// Paints a LinearGradient's two colours from the colour theme and repaints them on every
// theme change; a key of "_" leaves that colour as it was set.
//
//     object->AddComponent<Tovera::UI::LinearGradient>();
//     object->AddComponent<Tovera::UI::ThemedLinearGradient>(std::string(ColorKeys::GradientEnd),
//                                                            std::string(ColorKeys::GradientStart));

#include <string>
#include <utility>

#include "themes/ThemedBase.h"

namespace Tovera::UI {

class LinearGradient;

class ThemedLinearGradient final : public ColorThemes::ThemedBase {
public:
    ThemedLinearGradient(std::string color1, std::string color2) : _color1(std::move(color1)), _color2(std::move(color2)) {}

    LinearGradient* Gradient() const { return _gradient; }

protected:
    void Awake() override;
    void OnThemeChanged(const ::ColorThemes::QuendaThemeConfig& theme) override;

private:
    std::string _color1;
    std::string _color2;
    LinearGradient* _gradient = nullptr;
};

}  // namespace Tovera::UI
