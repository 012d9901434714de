#include "ui/framework/views/TextSizeFitter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Exceptions.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI {

namespace {

float ScaleOf(const Engine::UI::Label& label) {
    const auto* canvas = label.GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// The widest word of the text at the label's size, in layout units.
float WidestWord(const Engine::UI::Label& label, float scale) {
    auto& fonts = Engine::FontLibrary::Shared();
    float widest = 0;
    for (const auto& run : label.RunsAtFullScale()) {
        if (run.IsSprite()) continue;
        const Engine::FontKey key{run.bold || label.Bold() ? Engine::FontWeight::Bold : Engine::FontWeight::Regular,
                                  std::max(1, static_cast<int>(std::lround(run.size * scale)))};
        std::istringstream words(run.text);
        for (std::string word; words >> word;)
            widest = std::max(widest, static_cast<float>(fonts.MeasureWidth(key, word)) / scale);
    }
    return widest;
}

}  // namespace

void TextSizeFitter::Set(float full, float minimum) {
    if (!(minimum > 0) || !(full >= minimum) || !std::isfinite(full))
        throw Engine::ArgumentOutOfRangeException("minimum", "A text size fitter needs 0 < minimum <= full.");
    _full = full;
    Engine::LayoutVersion::Bump();
    _minimum = minimum;
    _fittedSize = {-1, -1};
}

std::optional<float> TextSizeFitter::LargestFitting(Engine::UI::Label& label, Engine::Vector2 size, float full, float minimum,
                                                    bool breakWords) {
    const float scale = ScaleOf(label);
    // The sizes tried are the drawn ones: the player's text scale raises the largest, and
    // the smallest stays the readable minimum, so a larger text setting never ends
    // smaller than the designed one would.
    const float textScale = label.TextScale();
    for (float drawn = full * textScale; drawn >= minimum - 1e-3f; drawn -= 0.5f) {
        const float candidate = drawn / textScale;
        label.SetFontSize(candidate);
        if (label.PreferredSize(size.x).y > size.y + 0.01f) continue;
        if (!breakWords && WidestWord(label, scale) > size.x + 0.01f) continue;
        return candidate;
    }
    return std::nullopt;
}

void TextSizeFitter::Apply() {
    auto* label = GetGameObject().GetComponent<Engine::UI::Label>();
    if (!label) return;
    const Engine::Vector2 size = Engine::UI::RectTransform::Of(GetGameObject()).Size();
    const float scale = ScaleOf(*label);
    if (label->Text() == _fittedText && size == _fittedSize && scale == _fittedScale) return;
    // An empty rectangle leaves the font size alone; its later real size differs from the recorded
    // one and triggers the fit.
    if (size.x > 0 && size.y > 0) label->SetFontSize(LargestFitting(*label, size, _full, _minimum).value_or(_minimum));
    _fittedText = label->Text();
    _fittedSize = size;
    _fittedScale = scale;
}

}  // namespace Tovera::UI
