#pragma once

// Connects one field model with the field view: a tap on a cell cycles it (White, Black,
// Gray), a long press shades it and marks its neighbours Gray, both with a history
// snapshot, clicks, a check of the field and a short vibration; pausing stops the clock
// and hides the numbers; a win starts the view's win wave from the last changed cell.
// Cells fixed by a hint ignore taps and long presses.
//
//     Game::Field::FieldController field(*view, viewSettings, settings);
//     field.Initialize(hintConfig, levelConfig, hintsAtStart);   // a new game
//     field.model()->StartTimeTracker();
//
// The view's settings and the settings provider must outlive the controller; the view
// may go first (the controller then lets the model go alone). The tutorial derives its own controller and overrides the virtual steps.

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/WeakRef.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/IFieldController.h"

namespace UI::Windows {
class SettingsProvider;
}

namespace Game::Field {

class FieldController : public IFieldController {
public:
    static constexpr int VibrationMilliseconds = 30;

    FieldController(FieldView& view, const FieldView::Settings& viewSettings, UI::Windows::SettingsProvider& settingsProvider);
    ~FieldController() override;
    FieldController(const FieldController&) = delete;
    FieldController& operator=(const FieldController&) = delete;

    bool paused() const override { return _paused; }
    FieldModel* model() const override { return _model.get(); }
    // The model shared, for those that keep it past the next game.
    std::shared_ptr<FieldModel> SharedModel() const { return _model; }
    int LastChangedCell() const { return _lastChangedCell; }

    void Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config, Levels::LevelData levelData) override;
    void Initialize(const Hints::HintConfig& hintConfig, const Levels::LevelConfig& config, int hintsAtStart) override;
    void SetPaused(bool value) override;
    bool CheckWin() override;
    void Dispose() { Uninitialize(); }

protected:
    virtual void Uninitialize();
    virtual void InitializeInternal(std::shared_ptr<FieldModel> model);
    virtual void OnCellClick(int index);
    virtual void OnCellLongPress(int index);
    virtual void OnWin();

    void Vibrate();
    // Null once the view has been destroyed.
    FieldView* View() const { return _view.Get(); }
    UI::Windows::SettingsProvider& SettingsService() const { return _settingsProvider; }

private:
    void DetachView();

    UI::Windows::SettingsProvider& _settingsProvider;
    const FieldView::Settings& _viewSettings;
    Engine::WeakRef<FieldView> _view;
    std::shared_ptr<FieldModel> _model;
    int _lastChangedCell = 0;
    bool _paused = false;
    Engine::EventHandle _winHandle = 0;
    Engine::EventHandle _clickHandle = 0;
    Engine::EventHandle _longPressHandle = 0;
};

}  // namespace Game::Field
