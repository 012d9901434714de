#include "ui/widgets/Switch.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tovera::UI {

namespace {

// Compared with squared distances, so it stands for a difference of about 0.00001.
constexpr float kEpsilon = 1e-10f;

float SquaredDistance(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void Switch::SetParts(Engine::UI::Graphic* background, Engine::GameObject* knob, Engine::UI::CanvasGroup* canvasGroup) {
    _bgGraphic = background;
    _knobTransform = knob;
    _canvasGroup = canvasGroup;
    // Called for its side effect: it attaches the rect transform that later layout code relies on.
    if (knob) Engine::UI::RectTransform::Of(*knob);
    if (IsActiveAndEnabled()) RefreshState();
}

Engine::UI::RectTransform* Switch::Knob() const {
    Engine::GameObject* knob = _knobTransform.Get();
    return knob ? &Engine::UI::RectTransform::Of(*knob) : nullptr;
}

void Switch::SetInteractable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    // A locked switch is no keyboard stop either.
    Selectable::SetInteractable(value);
    ApplyAlpha();
}

void Switch::SetColorOn(const Engine::Color& color) {
    if (SquaredDistance(color, _colorOn) < kEpsilon) return;
    _colorOn = color;
    // Repaints without animation, so a slide under way jumps to its end; SetColors keeps it moving
    // instead.
    Set(_isOn, false, true);
}

void Switch::SetColorOff(const Engine::Color& color) {
    if (SquaredDistance(color, _colorOff) < kEpsilon) return;
    _colorOff = color;
    Set(_isOn, false, true);
}

void Switch::SetInactiveAlpha(float alpha) {
    _inactiveAlpha = std::clamp(alpha, 0.0f, 1.0f);
    ApplyAlpha();
}

// A switch 100 wide with a knob 40 wide gives 50 - 20 = 30, so the knob rests at 30 when on and
// -30 when off. This counts on the knob's pivot being at its centre, which RefreshState enforces.
float Switch::KnobPosition(bool isOn) const {
    const auto& own = Engine::UI::RectTransform::Of(GetGameObject());
    const Engine::UI::RectTransform* knob = Knob();
    const float knobWidth = knob ? knob->Size().x : 0.0f;
    const float x = own.Size().x / 2 - knobWidth / 2;
    return isOn ? x : -x;
}

void Switch::Set(bool isOn, bool animate, bool silent) {
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
    _isOn = isOn;
    Engine::UI::RectTransform* knob = Knob();
    Engine::UI::Graphic* background = _bgGraphic.Get();
    const float x = KnobPosition(isOn);
    const Engine::Color color = isOn ? _colorOn : _colorOff;
    if (animate) {
        auto& tweens = GetRuntime().GetTweens();
        auto sequence = tweens.CreateSequence();
        if (knob) {
            Engine::WeakRef<Engine::GameObject> knobObject = &knob->Owner();
            auto move = tweens.To<float>(
                [knobObject] {
                    auto* o = knobObject.Get();
                    return o ? Engine::UI::RectTransform::Of(*o).AnchoredPosition().x : 0.0f;
                },
                [knobObject](const float& value) {
                    if (auto* o = knobObject.Get()) {
                        auto& rt = Engine::UI::RectTransform::Of(*o);
                        rt.SetAnchoredPosition({value, rt.AnchoredPosition().y});
                    }
                },
                x, AnimationDuration);
            move->SetEase(Engine::Ease::OutCubic);
            sequence->Join(move);
        }
        if (background) {
            Engine::WeakRef<Engine::UI::Graphic> track = background;
            sequence->Join(tweens.To<Engine::Color>([track] { return track ? track->GetColor() : Engine::Color::White(); },
                                                    [track](const Engine::Color& c) {
                                                        if (auto* g = track.Get()) g->SetColor(c);
                                                    },
                                                    color, AnimationDuration));
        }
        sequence->SetLink(&GetGameObject());
        _tween = sequence;
    } else {
        if (knob) knob->SetAnchoredPosition({x, knob->AnchoredPosition().y});
        if (background) background->SetColor(color);
    }
    if (!silent) StateChanged.Raise(isOn);
}

void Switch::SetColors(const Engine::Color& on, const Engine::Color& off) {
    // Read before Set, which kills the tween and would make the answer false.
    const bool animating = IsAnimating();
    _colorOn = on;
    _colorOff = off;
    Set(_isOn, animating, true);
}

void Switch::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerButton::Primary) Flip();
}

void Switch::OnSubmit() { Flip(); }

void Switch::Flip() {
    if (_interactable) Set(!_isOn, true, false);
}

void Switch::Awake() {
    Selectable::Awake();
    // The track's colour is the state; a hover or focus tint would hide it.
    SetTransition(Transition::None);
    Engine::UI::RectTransform::Of(GetGameObject());
}

void Switch::OnEnable() {
    Selectable::OnEnable();
    RefreshState();
}

void Switch::OnDisable() {
    Selectable::OnDisable();
    if (_tween) {
        _tween->Kill();
        _tween.reset();
    }
}

void Switch::RefreshState() {
    if (Engine::UI::RectTransform* knob = Knob()) {
        Engine::Vector2 pivot = knob->Pivot();
        // The pivot is centred before the position is compared, since KnobPosition assumes a
        // centred knob.
        if (pivot.x != 0.5f) knob->SetPivot({0.5f, pivot.y});
        const float x = KnobPosition(_isOn);
        const float dx = knob->AnchoredPosition().x - x;
        if (dx * dx >= kEpsilon) knob->SetAnchoredPosition({x, knob->AnchoredPosition().y});
    }
    if (Engine::UI::Graphic* background = _bgGraphic.Get()) {
        const Engine::Color color = _isOn ? _colorOn : _colorOff;
        if (SquaredDistance(background->GetColor(), color) >= kEpsilon) background->SetColor(color);
    }
    ApplyAlpha();
}

void Switch::ApplyAlpha() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_interactable ? 1.0f : _inactiveAlpha);
}

}  // namespace Tovera::UI
