#include "ui/framework/windows/WindowTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI::WindowBase {

using Engine::UI::RectTransform;

void WindowTweens::SetLocalX(RectTransform& target, float x) {
    // Read first so that y survives. MoveLocalX comes through here on each step, so a y changed by
    // other code during a slide is kept.
    const Engine::Vector2 position = target.LocalPosition();
    target.SetLocalPosition({x, position.y});
}

Engine::TweenPtr WindowTweens::MoveLocalX(Engine::TweenManager& tweens, RectTransform& target, float x, float duration,
                                          Engine::Ease ease) {
    RectTransform* rect = &target;
    auto tween = tweens.To<float>([rect] { return rect->LocalPosition().x; }, [rect](const float& v) { SetLocalX(*rect, v); }, x,
                                  duration);
    tween->SetEase(ease).SetLink(&target.Owner());
    return tween;
}

Engine::TweenPtr WindowTweens::FadeColor(Engine::TweenManager& tweens, Engine::UI::Graphic& target, Engine::Color color,
                                         float duration, Engine::Ease ease) {
    // Colours have no arithmetic of their own, so the tween runs a fraction and blends.
    Engine::UI::Graphic* graphic = &target;
    auto from = std::make_shared<Engine::Color>();
    auto tween = tweens.Fade<float>(
        [graphic, from] {
            *from = graphic->GetColor();
            return 0.0f;
        },
        [graphic, from, color](const float& t) { graphic->SetColor(Engine::Color::Lerp(*from, color, t)); }, 1.0f, duration);
    tween->SetEase(ease).SetLink(&target.GetGameObject());
    return tween;
}

Engine::TweenPtr WindowTweens::Scale(Engine::TweenManager& tweens, RectTransform& target, float scale, float duration,
                                     Engine::Ease ease) {
    RectTransform* rect = &target;
    auto tween = tweens.To<float>([rect] { return rect->LocalScale().x; },
                                  [rect](const float& v) {
                                      rect->SetLocalScale({v, v});
                                  },
                                  scale, duration);
    tween->SetEase(ease).SetLink(&target.Owner());
    return tween;
}

Engine::TweenPtr WindowTweens::FadeGroup(Engine::TweenManager& tweens, Engine::UI::CanvasGroup& target, float alpha,
                                         float duration, Engine::Ease ease) {
    Engine::UI::CanvasGroup* group = &target;
    auto tween =
        tweens.Fade<float>([group] { return group->Alpha(); }, [group](const float& v) { group->SetAlpha(v); }, alpha, duration);
    tween->SetEase(ease).SetLink(&target.GetGameObject());
    return tween;
}

}  // namespace Tovera::UI::WindowBase
