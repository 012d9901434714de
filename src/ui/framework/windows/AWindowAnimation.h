#pragma once

// How a window view shows and hides itself. A view uses the animation component on its
// own object, if it has one: at once (ShowImmediate, CloseImmediate) or animated, with a
// callback when the animation has finished. A stopped animation never calls back.
// Initialize is called at every opening; only the first call takes effect.

#include <functional>

#include "engine/scene/Component.h"

namespace Tovera::UI {
class UiRoot;
}

namespace Tovera::UI::WindowBase {

class AWindowAnimation : public Engine::Component {
public:
    using Callback = std::function<void()>;

    void Initialize(UiRoot& uiRoot);
    bool IsInitialized() const { return _initialized; }

    virtual void ShowImmediate() = 0;
    virtual void PlayShowAnimation(bool push, Callback animationFinished = {}) = 0;
    virtual void CloseImmediate() = 0;
    virtual void PlayCloseAnimation(bool pop, Callback animationFinished = {}) = 0;

protected:
    virtual void OnInitialized() {}

    UiRoot* UIRoot = nullptr;

private:
    bool _initialized = false;
};

}  // namespace Tovera::UI::WindowBase
