#pragma once

// Base of the elements a player presses: it follows the pointer (inside, held down) and
// the focus, knows whether it may be used (its own Interactable switch and every opacity
// group above it), and shows its state by tinting its target graphic with a colour
// transition that fades in unscaled time, so a paused game's buttons still respond.
// Derived widgets override the pointer callbacks and call the base first.
//
// States: Disabled when not interactable, else Pressed while held, else Selected when
// focused, else Highlighted while the pointer is over it, else Normal. Only the primary
// button presses.

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/ColorBlock.h"

namespace Engine::UI {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, and allowed by the opacity groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    // The graphic tinted by the transition; by default the first graphic on the object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }

    // Gives this element the focus.
    void Select();
    // Whether Tab stops here (the field's cells have a cursor of their own instead).
    bool Navigable() const { return _navigable; }
    void SetNavigable(bool value) { _navigable = value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts the fade to the state's tint (at once when instant).
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and transitions when it changed.
    void EvaluateAndTransition(bool instant = false);

private:
    void StartTint(const Color& target, bool instant);

    bool _interactable = true;
    bool _navigable = true;
    Transition _transition = Transition::ColorTint;
    WeakRef<Graphic> _target;
    bool _targetSet = false;
    ColorBlock _colors;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    SelectionState _shown = SelectionState::Normal;
    bool _shownValid = false;
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
    bool _fading = false;
};

}  // namespace Engine::UI
