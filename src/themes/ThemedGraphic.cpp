#include "themes/ThemedGraphic.h"

namespace ColorThemes {

void ThemedGraphic::ApplyColor(const Engine::Color& color) {
    _paintable->SetColor(_keepAlpha ? color.WithAlpha(_paintable->GetColor().a) : color);
}

}  // namespace ColorThemes
