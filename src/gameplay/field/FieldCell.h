#pragma once

// One cell of the puzzle field on screen: a background, its number and a star for a
// cell fixed by a hint, coloured from the theme by its state (White, Gray, Black) or by
// an overlay (Error, Right), with short colour animations. A mark in the bottom-left
// corner says the same by shape, for players who cannot tell the colours apart: a dot
// on a gray (kept) cell, a cross on a mistake, a tick on a confirmed cell. Its long-press button reports
// taps and long presses as onClick and onLongPress with the cell; a right click comes out
// as onMarkGray, a middle click or Shift+click as onAlternateClick, and the mouse
// entering and leaving the cell as onHover.
//
//     FieldCell* cell = FieldCell::Create(grid);          // builds the cell's objects
//     cell->Initialize(7, settings.m_cellSettings, &themes);
//     cell->BeginBatch().SetState(CellState::Black, false).SetIsHint(true).EndBatch(false);
//
// Setters store their value and redraw (unless in a batch) and return the cell, so calls
// chain. A hidden cell (the paused game) looks White with neither number nor star.

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "gameplay/field/CellAdditionalState.h"
#include "gameplay/field/CellColor.h"
#include "puzzle/solution/CellState.h"

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace ColorThemes {
class QuendaThemesManager;
class QuendaThemeConfig;
}  // namespace ColorThemes

namespace Tovera::UI {
class LongPressButton;
}

namespace Game::Field {

class FieldCell : public Engine::Component,
                  public Engine::IPointerClickHandler,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler {
public:
    static constexpr float ANIMATION_DURATION = 0.2f;
    static constexpr float BLINK_HOLD = 0.3f;
    // The least space left and right of a number, as a share of the cell.
    static constexpr float NumberMargin = 0.14f;
    static constexpr const char* STAR_TEXT = "\u2605";
    static constexpr const char* GRAY_MARK = "\u25CF";
    static constexpr const char* ERROR_MARK = "\u2715";
    static constexpr const char* RIGHT_MARK = "\u2713";
    // The mark a look carries ("" for none): the overlay's when there is one, else the state's.
    static const char* MarkText(CellState state, CellAdditionalState overlay);

    struct Settings {
        std::map<CellState, CellColor> m_stateColors;
        std::map<CellAdditionalState, CellColor> m_additionalStateColors;
    };

    // Builds a cell under parent: background image with the button, the number and the star.
    static FieldCell* Create(Engine::GameObject* parent);

    // Uninitialises first, then shows the number and follows theme changes. The settings
    // and the themes manager must outlive the cell's initialisation.
    void Initialize(int number, const Settings& settings, ColorThemes::QuendaThemesManager* themesManager);
    // Stops the animation and the theme listener.
    void Uninitialize();

    FieldCell& SetState(CellState state, bool animate);
    FieldCell& SetAdditionalState(CellAdditionalState state, bool animate);
    FieldCell& SetHidden(bool hidden);
    FieldCell& SetIsHint(bool isHint);
    FieldCell& BeginBatch();
    FieldCell& EndBatch(bool animate);

    // The background to the state's colour times tint and back (yoyo), over duration per
    // way. The caller places the returned tween (the field's win wave puts it in a sequence).
    Engine::TweenPtr PlayWinAnimation(const Engine::Color& tint, float duration);
    void PlayErrorBlink();
    void PlayRightBlink();

    bool LongPressEnabled() const;
    void SetLongPressEnabled(bool value);
    bool IsHint() const { return _isHint; }
    CellState State() const { return _state; }
    CellAdditionalState AdditionalState() const { return _additionalState; }
    bool Hidden() const { return _hidden; }
    bool IsAnimating() const;
    // Sizes the number and the star to the cell's height (after Initialize: a long
    // number is set smaller to keep its margins).
    void SetCellHeight(float height);

    Engine::UI::Image* Background() const { return m_background; }
    Engine::UI::Label* Number() const { return m_text; }
    Engine::UI::Label* Star() const { return m_star; }
    Engine::UI::Label* Mark() const { return m_mark; }
    Tovera::UI::LongPressButton* Button() const { return m_button; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    Engine::Event<FieldCell*> onClick;
    Engine::Event<FieldCell*> onLongPress;
    Engine::Event<FieldCell*> onMarkGray;
    Engine::Event<FieldCell*> onAlternateClick;
    Engine::Event<FieldCell*, bool> onHover;  // true on entering

protected:
    void OnDestroy() override;

private:
    struct Look {
        Engine::Color background;
        Engine::Color text;
    };

    const CellColor& Entry() const;
    Look Resolve(const CellColor& entry) const;
    Engine::Color ThemeColor(const std::string& key, const Engine::Color& fallback) const;
    void UpdateStateInternal(bool animate, bool killPrevTween);
    void Redraw(bool animate);
    void StopTween(bool complete);
    void PlayBlink(CellAdditionalState overlay);
    // The three colour tweens (background, number, star) to a look, joined in the sequence.
    void JoinColorTweens(Engine::Sequence& sequence, const Look& look, float atSeconds);
    void OnThemeChanged(const ColorThemes::QuendaThemeConfig& theme);
    void ShowMark(CellAdditionalState overlay);

    Engine::UI::Image* m_background = nullptr;
    Tovera::UI::LongPressButton* m_button = nullptr;
    Engine::UI::Label* m_text = nullptr;
    Engine::UI::Label* m_star = nullptr;
    Engine::UI::Label* m_mark = nullptr;
    const Settings* _settings = nullptr;
    ColorThemes::QuendaThemesManager* _themesManager = nullptr;
    Engine::Subscription _themeSubscription;
    Engine::TweenPtr _tween;
    CellState _state = CellState::White;
    CellAdditionalState _additionalState = CellAdditionalState::None;
    bool _isHint = false;
    bool _hidden = false;
    bool _batchMode = false;
};

}  // namespace Game::Field
