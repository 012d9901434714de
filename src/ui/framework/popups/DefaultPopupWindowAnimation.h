#pragma once

// The animation of popups: the card grows from 0.9 to full size while the backdrop
// darkens (0.3 s, OutQuart), and on closing the whole popup fades out with the backdrop
// (0.3 s, OutQuart). Any reference left null is simply not animated.

#include "ui/framework/popups/PopupWindowAnimationBase.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Tovera::UI {

class DefaultPopupWindowAnimation final : public PopupWindowAnimationBase {
public:
    void ShowImmediate() override;
    void PlayShowAnimation(bool push, Callback animationFinished = {}) override;
    void PlayCloseAnimation(bool pop, Callback animationFinished = {}) override;

    Engine::UI::CanvasGroup* m_canvasGroup = nullptr;
};

}  // namespace Tovera::UI
