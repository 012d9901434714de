#pragma once

// Connects one field model with the field view: a tap on a cell cycles it (White, Black,
// Gray), a long press shades it and marks its neighbours Gray, both with a history
// snapshot, clicks, a check of the field and a short vibration; pausing stops the clock
// and hides the numbers; a win starts the view's win wave from the last changed cell.
// A right click marks a cell Gray (a Gray one White again). A stroke (a drag across
// cells) gives every cell it passes what its first cell got, as one move for undo.
// Cells fixed by a hint ignore them all, and so does a paused field.
//
//     Game::Field::FieldController field(*view, viewSettings, settings);
//     field.Initialize(hintConfig, levelConfig, hintsAtStart);   // a new game
//     field.model()->StartTimeTracker();
//
// The view's settings and the settings provider must outlive the controller; the view
// may go first (the controller then lets the model go alone). The vibration goes through
// the native bridges in the view's interface root's scope (none there: no vibration). The tutorial derives its own controller and
// overrides the virtual steps.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "gameplay/field/FieldView.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"

namespace Data {
class SettingsProvider;
}

namespace Game::Field {

class FieldModel;

class FieldController {
public:
    static constexpr int VibrationMilliseconds = 30;

    FieldController(FieldView& view, const FieldView::Settings& viewSettings, Data::SettingsProvider& settingsProvider);
    virtual ~FieldController();
    FieldController(const FieldController&) = delete;
    FieldController& operator=(const FieldController&) = delete;

    bool paused() const { return _paused; }
    // Null before the first Initialize and after Dispose.
    FieldModel* model() const { return _model.get(); }
    // The model shared, for those that keep it past the next game.
    std::shared_ptr<FieldModel> SharedModel() const { return _model; }
    int LastChangedCell() const { return _lastChangedCell; }

    // A continued game (its stored play state) or a new one.
    void Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config, Levels::LevelData levelData);
    void Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config, int hintsAtStart);
    void SetPaused(bool value);
    bool CheckWin();
    void Dispose() { Uninitialize(); }
    // What the keyboard does to the cursor's cell: a tap, the gray mark or a long press.
    void PlayCell(int index, FieldStroke kind);

protected:
    virtual void Uninitialize();
    virtual void InitializeInternal(std::shared_ptr<FieldModel> model);
    virtual void OnCellClick(int index);
    virtual void OnCellLongPress(int index);
    virtual void OnCellMarkGray(int index);
    virtual void OnStrokeBegin(int index, FieldStroke kind);
    virtual void OnStrokeCell(int index);
    virtual void OnWin();

    void Vibrate();
    // Null once the view has been destroyed.
    FieldView* View() const { return _view.Get(); }
    Data::SettingsProvider& SettingsService() const { return _settingsProvider; }
    // Stops listening to the view's taps and long presses.
    void DetachView();

private:
    // The stroke's change on one cell; the cells it changed are marked as stroked.
    void StrokeOne(int index);
    // Shades the cell and marks its neighbours Gray; the number of cells changed.
    int ShadeAndSurround(int index);

    Data::SettingsProvider& _settingsProvider;
    const FieldView::Settings& _viewSettings;
    Engine::WeakRef<FieldView> _view;
    std::shared_ptr<FieldModel> _model;
    int _lastChangedCell = 0;
    bool _paused = false;
    Engine::Subscription _win;
    // The view's taps, long presses and strokes, while this controller plays on it.
    std::vector<Engine::Subscription> _viewListeners;
    struct Stroke {
        bool active = false;
        FieldStroke kind = FieldStroke::Tap;
        CellState target = CellState::White;
        std::vector<bool> done;
    } _stroke;
};

}  // namespace Game::Field
