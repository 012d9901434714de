#pragma once

// The tutorial's overlay on the game screen: a text panel under the top bar with the
// step's text and the previous, next, skip and finish buttons, and a panel that catches
// the taps meant for the field and the bottom bar while a step blocks game input (each
// caught tap is raised as BlockedTap, so the player is shown the way on). It
// switches between step controllers with a short cross-fade of the text and the
// highlight layer, and flashes hints on the layer.
//
//     auto* view = TutorialV2View::Create(overlayParent);
//     view->Init(layer, config);
//     view->SetStep(stepController, true, [] { ... });
//     Engine::Subscription onNext = view->NextClick.Subscribe([&] { ... });  // raised between Subscribe and Unsubscribe

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "puzzle/solution/CellState.h"
#include "tutorial/CellRect.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine::UI

namespace Game::Tutorial {

class HighlightedField;
class StepControllerBase;
class TutorialV2Config;

class TutorialV2View final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float TopInset = 56.0f;  // the game screen's top bar stays free
    static constexpr float PanelHeight = 236.0f;
    static constexpr float ShowDuration = 0.4f;
    static constexpr float FadeDuration = 0.2f;
    static constexpr float HintFlashDuration = 0.4f;

    // Builds the overlay under parent, stretched over it, hidden until Show.
    static TutorialV2View* Create(Engine::GameObject& parent);

    void Init(HighlightedField* highlightedField, const TutorialV2Config* config);
    HighlightedField* GetHighlightedField() const { return _highlightedField; }

    void Subscribe();
    void Unsubscribe();
    void Show(bool animate, Callback onFinish);
    void SetStep(StepControllerBase* step, bool animate, Callback onFinish);
    void SetActiveButtons(bool prev, bool next, bool skip, bool finish);
    void SetGameInputBlocked(bool value);
    bool GameInputBlocked() const;
    void ShowHint(const std::vector<std::pair<CellRect, CellState>>& highlights);
    // The button grows and shrinks back once, to draw the eye to it.
    void Pulse(Engine::UI::Button& button);
    bool AnimationInProcess() const;
    // Forgets the current step without closing it (the tutorial is going away).
    void DetachStep();

    StepControllerBase* CurrentStep() const { return _currentStep; }
    Engine::UI::Label* Text() const { return m_text; }
    const Engine::SequencePtr& StepTween() const { return _stepTween; }

    Engine::UI::Button* m_prevButton = nullptr;
    Engine::UI::Button* m_nextButton = nullptr;
    Engine::UI::Button* m_skipButton = nullptr;
    Engine::UI::Button* m_finishButton = nullptr;
    Engine::UI::Label* m_text = nullptr;
    Engine::UI::CanvasGroup* m_canvasGroup = nullptr;
    Engine::GameObject* m_inputBlockingPanel = nullptr;

    Engine::Event<> PrevClick;
    Engine::Event<> NextClick;
    Engine::Event<> SkipClick;
    Engine::Event<> FinishClick;
    // The blocking panel was switched: the field's own input follows it.
    Engine::Event<bool> GameInputBlockedChanged;
    // A tap the blocking panel caught (on the field or the bottom bar).
    Engine::Event<> BlockedTap;

protected:
    void OnDestroy() override;

private:
    void Build();
    void SwapContent(StepControllerBase* step);
    void ReleaseStep();
    void RefillText();
    void Listen(Engine::UI::Button* button, Engine::Event<>& event);

    HighlightedField* _highlightedField = nullptr;
    const TutorialV2Config* _config = nullptr;
    StepControllerBase* _currentStep = nullptr;
    Engine::SequencePtr _tween;
    Engine::SequencePtr _stepTween;
    Engine::SequencePtr _pulse;
    Engine::Subscription _blockedTap;
    Engine::UI::CanvasGroup* _textGroup = nullptr;
    std::vector<Engine::Subscription> _clicks;
    Engine::Subscription _textUpdated;
    Engine::Subscription _blockUpdated;
    // The button labels bound to the language tables, unbound when the overlay goes.
    std::vector<Engine::UI::Label*> _boundLabels;
};

}  // namespace Game::Tutorial
