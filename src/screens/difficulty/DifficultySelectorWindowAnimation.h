#pragma once

// The difficulty sheet's animation: the sheet slides up from just below the bottom
// edge while the backdrop darkens (0.3 s, OutCubic), and slides back down while the
// backdrop clears (0.3 s, OutQuart). A new call stops the one under way without
// completing it. The view sets the references when it builds its tree.

#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "ui/framework/popups/PopupWindowAnimationBase.h"

namespace UI::Windows {

class DifficultySelectorWindowAnimation final : public Tovera::UI::PopupWindowAnimationBase {
public:
    void ShowImmediate() override;
    void PlayShowAnimation(bool push, Callback animationFinished = {}) override;
    void PlayCloseAnimation(bool pop, Callback animationFinished = {}) override;

private:
    void SetFrameY(float y);
    float FrameHeight() const;
    void Slide(float frameY, Engine::Color backdrop, Engine::Ease ease, Callback onComplete);
};

}  // namespace UI::Windows
