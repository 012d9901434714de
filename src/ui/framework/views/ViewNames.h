#pragma once

// The names a view that builds its own object tree writes on nearly every line: the
// scene object, the rect transform and its anchor presets, the theme's colour keys and
// the shared builders. A view's source takes them with one directive inside its own
// anonymous namespace, so they reach no other file:
//
//     namespace {
//     using namespace ::Tovera::UI::Views::Names;
//     }
//
//     auto* titleObject = GameObject::Create("Title", &parent);
//     RectTransform::Of(*titleObject).Set(AnchorPreset::StretchAll);
//     Views::AddThemedLabel(*titleObject, "Text", {.size = 32, .colorKey = Keys::TextPrimary});

#include "engine/ui/AnchorPreset.h"
#include "themes/ColorKeys.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Tovera::UI::Views::Names {

using Engine::GameObject;
using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;
namespace Keys = ::ColorThemes::ColorKeys;
namespace Views = ::Tovera::UI::Views;

}  // namespace Tovera::UI::Views::Names
