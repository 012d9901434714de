#include "engine/ui/LayoutBoundary.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

LayoutBoundary* LayoutBoundary::Around(GameObject& object) {
    for (GameObject* o = &object; o; o = o->Parent())
        if (auto* boundary = o->GetComponent<LayoutBoundary>(); boundary && boundary->Enabled()) return boundary;
    return nullptr;
}

void LayoutBoundary::RequestLayout() {
    UiSystem* ui = UiSystem::CurrentOrNull();
    if (ui && &ui->GetRuntime() == &GetRuntime()) ui->LayOutAlone(GetGameObject());
    else LayoutVersion::Bump();
}

}  // namespace Engine::UI
