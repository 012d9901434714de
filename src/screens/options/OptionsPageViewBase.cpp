#include "screens/options/OptionsPageViewBase.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"

namespace UI::Windows {

Engine::GameObject& OptionsPageViewBase::BuildColumn() {
    auto& object = GetGameObject();
    object.AddComponent<Engine::UI::Image>();
    object.AddComponent<ColorThemes::ThemedGraphic>(std::string(::ColorThemes::ColorKeys::Background));
    auto* column = Engine::GameObject::Create("Rows", &object);
    auto& rect = Engine::UI::RectTransform::Of(*column);
    rect.Set(Engine::UI::AnchorPreset::TopStretch, {0, 0});
    rect.SetPivot({0.5f, 1.0f});
    auto* group = column->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetPadding({16, 16, 8, 16});
    // Close enough that every row of the settings page fits a 568-unit-high window.
    group->SetSpacing(6);
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, false);
    column->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::Unconstrained,
                                                                  Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    return *column;
}

}  // namespace UI::Windows
