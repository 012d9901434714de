#include "tutorial/TutorialV2View.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/StepControllerBase.h"
#include "tutorial/StepControllerCommon.h"
#include "tutorial/TutorialV2Config.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace Game::Tutorial {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float Padding = 12.0f;
constexpr float ButtonHeight = 40.0f;

Engine::UI::Button* AddButton(GameObject& row, const char* name, const char* key, bool primary,
                              std::vector<Engine::UI::Label*>& bound) {
    auto themed = Views::AddThemedButton(row, name,
                                         {.height = ButtonHeight,
                                          .width = 0,
                                          .radius = 12,
                                          .outline = primary ? 0.0f : 2.0f,
                                          .fillKey = primary ? Keys::Accent : Keys::ButtonSecondary,
                                          .textKey = primary ? Keys::AccentText : Keys::ButtonSecondaryText});
    themed.label->SetFontSize(16);
    if (auto* localization = Localization::LocalizationProvider::Find(row)) {
        localization->BindText(themed.label, key);
        bound.push_back(themed.label);
    } else {
        themed.label->SetText(key);
    }
    themed.button->GetGameObject().GetComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(120);
    return themed.button;
}

// Adds an alpha fade to the sequence: alongside the tween added before it when join is true, after
// it otherwise. The closures keep the bare group pointer, so the group must live as long as the
// sequence can run.
void Fade(Engine::Sequence& sequence, bool join, Engine::UI::CanvasGroup* group, float to, float duration) {
    auto tween = Engine::Runtime::Current().GetTweens().To<float>([group] { return group->Alpha(); },
                                                                  [group](const float& a) { group->SetAlpha(a); }, to, duration);
    if (join) sequence.Join(tween);
    else sequence.Append(tween);
}

}  // namespace

TutorialV2View* TutorialV2View::Create(GameObject& parent) {
    auto* object = GameObject::Create("TutorialV2View", &parent);
    RectTransform::Of(*object).Set(AnchorPreset::StretchAll);
    auto* view = object->AddComponent<TutorialV2View>();
    view->Build();
    // Hidden only after Build, so the whole tree already exists when Show activates it.
    object->SetActive(false);
    return view;
}

void TutorialV2View::Build() {
    auto& object = GetGameObject();
    m_canvasGroup = object.AddComponent<Engine::UI::CanvasGroup>();

    // Catches the taps meant for the field and the bottom bar; the top bar stays usable.
    m_inputBlockingPanel = GameObject::Create("InputBlockingPanel", &object);
    auto& blocking = RectTransform::Of(*m_inputBlockingPanel);
    blocking.Set(AnchorPreset::StretchAll);
    blocking.SetOffsetMax({0, -(TopInset + PanelHeight)});
    m_inputBlockingPanel->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color::Clear());
    // Not a control of its own: no focus stop, no pressed look.
    auto* catcher = m_inputBlockingPanel->AddComponent<Engine::UI::Button>();
    catcher->SetTransition(Engine::UI::Selectable::Transition::None);
    catcher->SetNavigable(false);
    _blockedTap = catcher->OnClick.Subscribe([this] { BlockedTap.Raise(); });

    auto* panel = GameObject::Create("Panel", &object);
    auto& panelRect = RectTransform::Of(*panel);
    panelRect.Set(AnchorPreset::TopStretch, {-2 * Padding, PanelHeight - Padding}, {0, -TopInset});
    panelRect.SetPivot({0.5f, 1.0f});
    // A readable column in a wide window, not a line across it.
    Views::ScreenScaling::KeepInColumn(*panel, Padding);
    panel->AddComponent<Engine::UI::Image>()->SetRadius(16);
    panel->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));

    auto* textObject = GameObject::Create("Text", panel);
    auto& textRect = RectTransform::Of(*textObject);
    textRect.Set(AnchorPreset::StretchAll);
    textRect.SetOffsetMin({Padding + 4, ButtonHeight + 2 * Padding});
    textRect.SetOffsetMax({-(Padding + 4), -Padding});
    _textGroup = textObject->AddComponent<Engine::UI::CanvasGroup>();
    m_text = Views::AddThemedLabel(*textObject, "Label", {.size = 14, .bold = false, .colorKey = Keys::TextPrimary});
    m_text->SetAlignment(Engine::UI::Alignment::MiddleLeft);
    m_text->SetWrap(true);
    m_text->SetRichText(true);

    // Previous at the left, the way on at the right.
    auto* left = GameObject::Create("LeftButtons", panel);
    auto& leftRect = RectTransform::Of(*left);
    leftRect.Set(AnchorPreset::BottomLeft, {120, ButtonHeight}, {Padding, Padding});
    leftRect.SetPivot({0.0f, 0.0f});
    m_prevButton = AddButton(*left, "Prev", "game.tutorial_v2.button_prev", false, _boundLabels);
    RectTransform::Of(m_prevButton->GetGameObject()).Set(AnchorPreset::StretchAll);

    auto* right = GameObject::Create("RightButtons", panel);
    auto& rightRect = RectTransform::Of(*right);
    rightRect.Set(AnchorPreset::BottomRight, {150, ButtonHeight}, {-Padding, Padding});
    rightRect.SetPivot({1.0f, 0.0f});
    m_nextButton = AddButton(*right, "Next", "game.tutorial_v2.button_next", true, _boundLabels);
    m_skipButton = AddButton(*right, "Skip", "game.tutorial_v2.button_skip", false, _boundLabels);
    m_finishButton = AddButton(*right, "Finish", "game.tutorial_v2.button_finish", true, _boundLabels);
    for (auto* button : {m_nextButton, m_skipButton, m_finishButton})
        RectTransform::Of(button->GetGameObject()).Set(AnchorPreset::StretchAll);
}

// A null layer is accepted: Show and SetStep then fade the rest alone, and ShowHint shows nothing.
// A null config makes hint colours fall back to white.
void TutorialV2View::Init(HighlightedField* highlightedField, const TutorialV2Config* config) {
    _highlightedField = highlightedField;
    _config = config;
}

void TutorialV2View::Listen(Engine::UI::Button* button, Engine::Event<>& event) {
    // The handler lives as long as its entry in _clicks. It refers to an event member of this
    // view, which is why OnDestroy clears the list.
    _clicks.push_back(button->OnClick.Subscribe([&event] { event.Raise(); }));
}

void TutorialV2View::Subscribe() {
    // Dropping the old handlers first makes a repeated call harmless; otherwise one click would
    // raise its event twice.
    Unsubscribe();
    Listen(m_prevButton, PrevClick);
    Listen(m_nextButton, NextClick);
    Listen(m_skipButton, SkipClick);
    Listen(m_finishButton, FinishClick);
}

void TutorialV2View::Unsubscribe() { _clicks.clear(); }

void TutorialV2View::Show(bool animate, Callback onFinish) {
    if (_tween) _tween->Kill();
    _tween.reset();
    auto& object = GetGameObject();
    // The immediate path sets the overlay's own alpha and calls onFinish before returning. It
    // leaves the highlight layer's alpha alone.
    if (!animate) {
        m_canvasGroup->SetAlpha(1.0f);
        object.SetActive(true);
        if (onFinish) onFinish();
        return;
    }
    m_canvasGroup->SetAlpha(0.0f);
    object.SetActive(true);
    auto& tweens = GetRuntime().GetTweens();
    _tween = tweens.CreateSequence();
    Fade(*_tween, false, m_canvasGroup, 1.0f, ShowDuration);
    // Only the overlay was reset to zero above; the layer fades in from whatever alpha it has now.
    if (_highlightedField) Fade(*_tween, true, &_highlightedField->CanvasGroup(), 1.0f, ShowDuration);
    _tween->AppendCallback([onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
    });
    // Ties the sequence to this object, because the fades write to its groups through bare
    // pointers.
    _tween->SetLink(&object);
}

// Closes the current step properly. AfterClose runs while the subscriptions are still live, so an
// update the step raises there still reaches the view. DetachStep alone skips AfterClose.
void TutorialV2View::ReleaseStep() {
    if (!_currentStep) return;
    _currentStep->AfterClose();
    DetachStep();
}

void TutorialV2View::DetachStep() {
    _textUpdated.Reset();
    _blockUpdated.Reset();
    _currentStep = nullptr;
}

void TutorialV2View::RefillText() {
    if (_currentStep && m_text) m_text->SetText(_currentStep->GetText());
}

// The old step is closed before the new one prepares. The text is read after BeforeShow, so it
// reflects what that call sets up, and later changes arrive through the subscriptions. A null step
// leaves the last text in the label.
void TutorialV2View::SwapContent(StepControllerBase* step) {
    ReleaseStep();
    _currentStep = step;
    if (!step) return;
    step->BeforeShow();
    RefillText();
    _textUpdated = step->TextUpdated.Subscribe([this] { RefillText(); });
    _blockUpdated = step->BlockGameInputUpdated.Subscribe([this](bool value) { SetGameInputBlocked(value); });
}

void TutorialV2View::SetStep(StepControllerBase* step, bool animate, Callback onFinish) {
    // Having no step counts as blocked. The value is read now, but applied only when the change
    // completes.
    const bool block = step ? step->BlockGameInput() : true;
    Callback completion = [this, block, onFinish = std::move(onFinish)] {
        // Compared first so that GameInputBlockedChanged is not raised when the state stays the
        // same.
        if (block != GameInputBlocked()) SetGameInputBlocked(block);
        if (onFinish) onFinish();
    };
    if (_stepTween) _stepTween->Kill();
    _stepTween.reset();
    Engine::UI::CanvasGroup* layer = _highlightedField ? &_highlightedField->CanvasGroup() : nullptr;
    if (!animate) {
        SwapContent(step);
        // A fade killed above may have left the text or the layer half transparent, so both are
        // set back to full.
        _textGroup->SetAlpha(1.0f);
        if (layer) layer->SetAlpha(1.0f);
        completion();
        return;
    }
    // Skip is disabled during the change so that it cannot be pressed between two steps.
    m_skipButton->SetInteractable(false);
    auto& tweens = GetRuntime().GetTweens();
    _stepTween = tweens.CreateSequence();
    Fade(*_stepTween, false, _textGroup, 0.0f, FadeDuration);
    if (layer) Fade(*_stepTween, true, layer, 0.0f, FadeDuration);
    // The swap happens at 0.2 s, when text and layer have faded out, and the new content fades in
    // until 0.4 s. Until the swap CurrentStep still returns the old step, so both steps must stay
    // alive that long.
    _stepTween->AppendCallback([this, step] { SwapContent(step); });
    Fade(*_stepTween, false, _textGroup, 1.0f, FadeDuration);
    if (layer) Fade(*_stepTween, true, layer, 1.0f, FadeDuration);
    _stepTween->AppendCallback([this, completion = std::move(completion)] {
        // Skip first follows the current block state, then completion may change it. Going from a
        // free step to a blocking one, it is enabled here and disabled again by
        // SetGameInputBlocked within the same callback.
        m_skipButton->SetInteractable(!GameInputBlocked());
        completion();
    });
    _stepTween->SetLink(&GetGameObject());
}

void TutorialV2View::SetActiveButtons(bool prev, bool next, bool skip, bool finish) {
    m_prevButton->GetGameObject().SetActive(prev);
    m_nextButton->GetGameObject().SetActive(next);
    m_skipButton->GetGameObject().SetActive(skip);
    m_finishButton->GetGameObject().SetActive(finish);
}

// The panel's own active flag is the state; there is no separate field to keep in step. ActiveSelf
// ignores the parents, so the answer also holds while the overlay is hidden.
bool TutorialV2View::GameInputBlocked() const { return m_inputBlockingPanel->ActiveSelf(); }

// Keeps the panel, the skip button and the listeners in agreement, so switch blocking through here
// and not on the panel directly. The event is raised on each call, even when the value is
// unchanged.
void TutorialV2View::SetGameInputBlocked(bool value) {
    m_inputBlockingPanel->SetActive(value);
    m_skipButton->SetInteractable(!value);
    GameInputBlockedChanged.Raise(value);
}

void TutorialV2View::ShowHint(const std::vector<std::pair<CellRect, CellState>>& highlights) {
    if (_stepTween) _stepTween->Kill();
    auto& tweens = GetRuntime().GetTweens();
    _stepTween = tweens.CreateSequence();
    HighlightedField* layer = _highlightedField;
    if (!layer) return;
    auto* group = &layer->CanvasGroup();
    if (group->Alpha() > 0.0f) {
        if (layer->IsEmpty()) {
            group->SetAlpha(0.0f);
        } else {
            Fade(*_stepTween, false, group, 0.0f, FadeDuration);
            layer->Clear();
        }
    }
    std::vector<std::pair<CellRect, Engine::Color>> colored;
    for (const auto& [rect, state] : highlights) {
        const auto index = static_cast<std::size_t>(state);
        const std::string key = _config && index < _config->HintColorKeys.size() ? _config->HintColorKeys[index] : std::string();
        colored.emplace_back(rect, key.empty() ? Engine::Color::White() : StepControllerCommon::ThemeColor(this, key));
    }
    _stepTween->AppendCallback([layer, colored] {
        for (const auto& [rect, color] : colored) layer->AddHighlight(rect, color);
    });
    for (int i = 0; i < 4; ++i) Fade(*_stepTween, false, group, i % 2 == 0 ? 1.0f : 0.0f, HintFlashDuration);
    _stepTween->AppendCallback([layer, group] {
        layer->Clear();
        group->SetAlpha(1.0f);
    });
    _stepTween->SetLink(&GetGameObject());
}

void TutorialV2View::Pulse(Engine::UI::Button& button) {
    if (_pulse) _pulse->Complete();
    auto* rect = &RectTransform::Of(button.GetGameObject());
    auto& tweens = GetRuntime().GetTweens();
    _pulse = tweens.CreateSequence();
    _pulse->Append(tweens.Punch<Engine::Vector2>([rect] { return rect->LocalScale(); },
                                                 [rect](const Engine::Vector2& s) { rect->SetLocalScale(s); }, {0.12f, 0.12f},
                                                 0.5f, 2, 1.0f));
    _pulse->OnKill([rect] { rect->SetLocalScale({1.0f, 1.0f}); });
    _pulse->SetLink(&button.GetGameObject());
}

bool TutorialV2View::AnimationInProcess() const {
    // The pointers stay set after a sequence ends or is killed, so being non-null is not enough to
    // mean that something is running.
    if (_stepTween && _stepTween->IsActive() && _stepTween->IsPlaying()) return true;
    return _tween && _tween->IsActive() && _tween->IsPlaying();
}

void TutorialV2View::OnDestroy() {
    Unsubscribe();
    if (_tween) _tween->Kill();
    if (_stepTween) _stepTween->Kill();
    if (_pulse) _pulse->Kill();
    _blockedTap.Reset();
    DetachStep();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject()))
        for (auto* label : _boundLabels) localization->UnbindText(label);
    _boundLabels.clear();
}

}  // namespace Game::Tutorial
