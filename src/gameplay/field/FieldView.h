#pragma once

// The puzzle field on screen: lays out a grid of FieldCell views for a FieldModel, keeps
// every cell in step with the model, marks mistakes (when mistake highlighting is on),
// hides the numbers while the game is paused and plays the win wave. Taps and long
// presses on cells come out as onCellClick and onCellLongPress with the cell's index, a
// right click as onCellMarkGray, a middle click or Shift+click as onCellLongPress with
// long-press marking on and as a right click without it. A drag with a button held is a stroke: onStrokeBegin
// with the first cell and the kind of change, onStrokeCell for every cell passed over,
// onStrokeEnd. A frame shows the cell under the mouse; a second one is the keyboard's
// cursor (MoveCursor), hidden again when the mouse is used.
//
//     auto* view = fieldObject->AddComponent<Game::Field::FieldView>();
//     view->SetServices(&settings, &themes);   // both outlive the view
//     view->Initialize(viewSettings, model);   // lays the cells out in the field's rectangle
//
// Cells are kept across games: released cells wait, deactivated, in a pool and are reused
// by the next layout, so a new game of the same size makes no new objects.

#include <memory>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Sequence.h"
#include "gameplay/field/FieldCell.h"

namespace Engine::UI {
class GridLayoutGroup;
class Image;
}  // namespace Engine::UI

namespace ColorThemes {
class QuendaThemesManager;
}

namespace Data {
class SettingsProvider;
}

namespace Game::Field {

class FieldModel;

// What a stroke (a drag across cells) does to each cell: what a tap does to its first
// cell, the right button's gray mark, or the long press's shade and surround.
enum class FieldStroke { Tap, MarkGray, LongPress };

class FieldView : public Engine::Component,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    struct Settings {
        FieldCell::Settings m_cellSettings;
        std::string m_winAniamtionColorKey;
        const std::string& winAnimationColorKey() const { return m_winAniamtionColorKey; }
    };

    static constexpr float WIN_CELL_DURATION = 0.275f;
    static constexpr float HoverWidth = 2.0f;
    static constexpr float CursorWidth = 3.0f;
    static constexpr float MarkerRadius = 3.0f;
    static constexpr float StrokeStepPixels = 3.0f;

    // The grid that holds the cells; unless one is set, the first Initialize uses (or
    // adds) a GridLayoutGroup on this object.
    void SetCellsContainer(Engine::UI::GridLayoutGroup* grid) { m_cellsContainer = grid; }
    Engine::UI::GridLayoutGroup* CellsContainer() const { return m_cellsContainer; }
    void SetServices(Data::SettingsProvider* settingsProvider, ColorThemes::QuendaThemesManager* themesManager);

    // Settings and model must outlive the initialisation (until Uninitialize or the next
    // Initialize). InvalidOperationException when SetServices was not called.
    void Initialize(const Settings& settings, FieldModel& model);
    void Uninitialize();

    void SetCellState(int index, CellState state, bool isHint, bool animate);
    // The win wave from the last changed cell outwards; the view keeps it running.
    Engine::SequencePtr PlayWinAnimation(int lastCellClicked);
    void PlayErrorBlink(int index);
    void PlayRightBlink(int index);
    void SetValuesHidden(bool hidden);
    virtual float GetSpacing() const { return 1.0f; }
    // Lays the cells out again for the field's current rectangle (the window changed
    // size); the grid keeps whole-unit cells and the field shrinks to fit them. Does
    // nothing before Initialize, and touches the cells only when their size changes.
    void FitCells();
    // The same for an area the field is given (its screen's layout): the field's size is
    // written once, already shrunk, so a layout pass that changes nothing moves nothing.
    void FitCells(Engine::Vector2 area);

    const std::vector<FieldCell*>& Cells() const { return _cells; }
    FieldCell* Cell(int index) const;
    std::size_t PooledCount() const { return _cellsPool.size(); }
    const std::vector<int>& LastMistakes() const { return _lastMistakes; }

    // The grid's cell size and field size for a rectangle (whole units).
    struct GridMetrics {
        float cellWidth, cellHeight, fieldWidth, fieldHeight;
    };
    static GridMetrics Measure(float width, float height, int columns, int rows, float spacing);
    // Seconds after the start of the win wave at which a cell starts.
    static float WinDelay(int cell, int lastCellClicked, int width);

    // The keyboard's cursor: the first call only shows it (on the top-left cell at first);
    // later calls move it, stopping at the field's edges.
    void MoveCursor(int columns, int rows);
    void HideCursor();
    bool CursorVisible() const { return _cursorShown; }
    int CursorIndex() const { return _cursor; }
    // The cell the mouse is over, -1 for none.
    int HoveredIndex() const { return _hovered; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::Event<int> onCellClick;
    Engine::Event<int> onCellLongPress;
    Engine::Event<int> onCellMarkGray;
    Engine::Event<int, FieldStroke> onStrokeBegin;
    Engine::Event<int> onStrokeCell;
    Engine::Event<> onStrokeEnd;

protected:
    void OnDestroy() override;
    // Makes a new cell inside the grid (the cell template).
    virtual FieldCell* CreateCell(Engine::GameObject& grid);

private:
    void EnsureContainer();
    void GenerateField();
    void UpdateCell(int index);
    void OnMistakesChanged();
    void ApplyLongTapMarking(bool enabled);
    void ApplyHighlightMistakes(bool enabled);
    bool LongPressMarking() const;
    void OnCellClicked(FieldCell* cell);
    void OnCellLongPressed(FieldCell* cell);
    void OnCellAlternateClick(FieldCell* cell);
    void OnCellHover(FieldCell* cell, bool entered);
    int IndexOf(const FieldCell* cell) const;
    // The cell's index under a screen point, -1 for none.
    int IndexAt(Engine::Vector2 screenPoint) const;
    // Every cell along the segment (screen pixels), each once, in order.
    void StrokeAlong(Engine::Vector2 from, Engine::Vector2 to);
    // Puts a frame over the cell (hides it for -1), making it on first use.
    void PlaceMarker(Engine::WeakRef<Engine::UI::Image>& marker, const char* name, std::string_view key, float width, int index);
    void RefreshMarkers();

    Engine::UI::GridLayoutGroup* m_cellsContainer = nullptr;
    Data::SettingsProvider* _settingsProvider = nullptr;
    ColorThemes::QuendaThemesManager* _themesManager = nullptr;
    const Settings* _settings = nullptr;
    FieldModel* _model = nullptr;
    std::stack<FieldCell*, std::vector<FieldCell*>> _cellsPool;
    std::vector<FieldCell*> _cells;
    std::vector<int> _lastMistakes;
    std::vector<Engine::Subscription> _cellHandles;    // click and long press per cell
    std::vector<Engine::Subscription> _cellListeners;  // the other cell events
    Engine::Subscription _cellChanged;
    Engine::Subscription _mistakes;
    Engine::Subscription _longTap;
    Engine::Subscription _highlightChanged;
    Engine::SequencePtr _winAnimation;
    float _cellWidth = 0.0f;
    float _cellHeight = 0.0f;
    Engine::WeakRef<Engine::UI::Image> _hoverMarker;
    Engine::WeakRef<Engine::UI::Image> _cursorMarker;
    int _cursor = 0;
    bool _cursorShown = false;
    int _hovered = -1;
    bool _stroking = false;
    int _lastStrokeCell = -1;
    Engine::Vector2 _lastStrokePoint;
};

}  // namespace Game::Field
