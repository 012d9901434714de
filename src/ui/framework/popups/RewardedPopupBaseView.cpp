#include "ui/framework/popups/RewardedPopupBaseView.h"

#include <cmath>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "ui/framework/popups/PopupLayout.h"

namespace Tovera::UI {

namespace {

// A white "play" triangle; the label tints it with its own colour.
Engine::UI::Sprite AdIconSprite() {
    // Drawn once and shared by later sprites. The right edge is 28 - 1.5 * half: 27.25 in the
    // middle rows, filling x from 6 to 26, and 4.75 in the top row, which stays empty.
    static const std::shared_ptr<const Engine::Bitmap> bitmap = [] {
        constexpr int size = 32;
        auto icon = std::make_shared<Engine::Bitmap>(size, size);
        icon->Fill({0, 0, 0, 0});
        for (int y = 0; y < size; ++y) {
            const float half = std::abs(y + 0.5f - size / 2.0f);
            const float right = size - 4 - half * 2.0f * (size - 8) / size;
            for (int x = 6; x < size; ++x)
                if (x + 0.5f <= right) icon->SetPixel(x, y, {255, 255, 255, 255});
        }
        return icon;
    }();
    return Engine::UI::Sprite{bitmap};
}

}  // namespace

void RewardedPopupBaseView::Awake() {
    BuildDefaultLayout();
    if (m_subtitleText) m_subtitleText->GetGameObject().SetActive(false);
    if (m_okButtonText) m_okButtonText->SetSprites({AdIconSprite()});
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, GetTitleKey());
    localization.BindTextFormat(m_okButtonText, "common.rewarded.button_ok", {_adIcon});
    localization.BindText(m_cancelButtonText, "common.rewarded.button_cancel");
}

void RewardedPopupBaseView::Dispose() {
    // Must come before the base call, which may destroy the object that holds the bound labels.
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace Tovera::UI
