#pragma once

// The game screen's surroundings for a test: real levels and user databases in a
// temporary folder (the easy table holds the levels given by the test), the real save
// store wrapped to record the modes it is asked for, the real statistics store, the
// recording analytics, adverts and crash reporter, settings over fresh preferences, the
// window framework with a plain window standing for the main menu, and all of it
// handed down to the windows.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/TempPreferences.h"
#include "data/settings/SettingsProvider.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/system/Random.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Button.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/trends/QuendaTrendsManager.h"
#include "levels/db/LevelsDbProvider.h"
#include "levels/db/LevelsPackage.h"
#include "levels/db/TempFolder.h"
#include "levels/db/UserDbProvider.h"
#include "levels/db/UserDbScript.h"
#include "levels/provider/SqliteLevelProvider.h"
#include "levels/save/SqliteSaveManager.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "puzzle/records/TutorialLevelConfig.h"
#include "screens/ScreenServices.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/game/GameWindowController.h"
#include "screens/game/GameWindowView.h"
#include "screens/game/TutorialHosting.h"
#include "screens/win/WinScreenController.h"
#include "screens/win/WinScreenView.h"
#include "services/ads/RecordingAdsController.h"
#include "services/analytics/FakeCrashReporter.h"
#include "services/analytics/FakeQuendaAnalytics.h"
#include "services/native/FakeApplicationUtils.h"
#include "services/native/NativeUtil.h"
#include "statistics/SqliteStatisticsManager.h"
#include "ui/framework/popups/HintOfferPopupView.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace GameScreenTest {

using Game::Levels::GameDifficulty;
using Game::Levels::SaveMode;

// 3 x 3, solved only by shading cells 4 and 6.
inline constexpr const char* TwoMoveLevel = "1,3,2,3,1,1,1,1,3";
inline constexpr int TwoMoveLevelId = 7;

// Forwards to the real store and keeps the modes of the saves.
class RecordingSaves final : public Game::Levels::ISaveManager {
public:
    explicit RecordingSaves(Data::DbProviders::UserDbProvider& db) : inner(db) {}
    bool UnfinishedGameExists() override { return inner.UnfinishedGameExists(); }
    bool TryLoad(Game::Levels::LevelConfig& c, Game::Levels::LevelData& d) override { return inner.TryLoad(c, d); }
    void Save(const Game::Levels::LevelConfig& c, const Game::Levels::LevelData& d, SaveMode mode) override {
        modes.push_back(mode);
        if (beforeSave) beforeSave();
        inner.Save(c, d, mode);
    }
    void DeleteSave() override {
        ++deletes;
        inner.DeleteSave();
    }
    std::vector<int> GetExcludedLevels(GameDifficulty d) override { return inner.GetExcludedLevels(d); }
    void AddExcludedLevel(GameDifficulty d, int id) override { inner.AddExcludedLevel(d, id); }
    void ClearExcludedLevels(GameDifficulty d) override { inner.ClearExcludedLevels(d); }

    Game::Levels::SqliteSaveManager inner;
    std::vector<SaveMode> modes;
    int deletes = 0;
    // Runs before each save reaches the store (a test turns the database read-only).
    std::function<void()> beforeSave;
};

// Everything that must outlive the interface (the views keep pointers into it).
struct Services {
    explicit Services(const std::string& easyLevels)
        : package(LevelsPackage(folder.Path(), 1, "DELETE FROM easy; INSERT INTO easy VALUES " + easyLevels + ";")),
          levelsDb(folder.Path(), [this] { return std::span<const std::uint8_t>(package); }),
          userDb(folder.File("user_data.sqlite3"), UserDbScript()) {
        gameSettings = std::make_shared<Data::SettingsProvider>(prefs.Prefs(), *application);
        gameSettings->SetVibration(true);
        gameSettings->SetHighlightMistakes(true);
        levels = std::make_shared<Game::Levels::SqliteLevelProvider>(levelsDb, random);
        saves = std::make_shared<RecordingSaves>(userDb);
        statistics = std::make_shared<Statistics::SqliteStatisticsManager>(userDb);
    }

    TempFolder folder;
    std::vector<std::uint8_t> package;
    Data::DbProviders::LevelsDbProvider levelsDb;
    Data::DbProviders::UserDbProvider userDb;
    Engine::Random random{11};
    QuendaTests::TempPreferences prefs;
    // The native bridges with the recording application bridge.
    Tovera::NativeUtils::NativeUtil native{std::make_unique<QuendaTests::FakeApplicationUtils>()};
    QuendaTests::FakeApplicationUtils* application = static_cast<QuendaTests::FakeApplicationUtils*>(&native.Application());
    std::shared_ptr<Data::SettingsProvider> gameSettings;
    std::shared_ptr<Game::Levels::SqliteLevelProvider> levels;
    std::shared_ptr<RecordingSaves> saves;
    std::shared_ptr<Statistics::SqliteStatisticsManager> statistics;
    std::shared_ptr<QuendaTests::FakeQuendaAnalytics> analytics = std::make_shared<QuendaTests::FakeQuendaAnalytics>();
    Ads::RecordingAdsController ads;
    QuendaTests::FakeCrashReporter crash;
    // The packaged solver settings with two free hints before three wins, one after.
    Game::Hints::HintConfigProvider hints = [] {
        auto configs = Game::Hints::HintConfigProvider::FromJson(Engine::Resources::LoadText("hint_configs.json")).Configs();
        configs[GameDifficulty::Easy].FreeHintsPerLevelNoWins = 2;
        configs[GameDifficulty::Easy].FreeHintsPerLevel = 1;
        return Game::Hints::HintConfigProvider(configs);
    }();
};

// The tutorial's hosting for a tutorial test: a base before the scene, so it outlives
// the windows that were handed it.
struct TutorialHostingFixture {
    UI::Windows::TutorialHosting hosting;
};

class Scene : protected FrameworkTest::PopupServices, protected Services, public FrameworkTest::FrameworkTestScene {
public:
    explicit Scene(const std::string& easyLevels = std::string("(") + std::to_string(TwoMoveLevelId) + ", 3, 3, '" +
                                                   TwoMoveLevel + "')")
        : Services(easyLevels) {
        ServeTree(*scene.canvasObject);
        scene.canvasObject->GetComponent<Engine::ServiceScope>()->Provide(&native);
        ui.reset();
        settings.Add<UI::Windows::GameWindowView>("Game");
        settings.Add<UI::Windows::WinScreenView>("WinScreen");
        settings.Add<UI::Windows::DifficultySelectorWindowView>("DifficultySelector");
        settings.Add<Tovera::UI::HintOfferPopupView>("HintOfferPopup");
        ui = std::make_unique<Tovera::UI::UiManager>(*root, settings);
        trends = std::make_shared<Game::Trends::QuendaTrendsManager>(localization);
        handed.settings = gameSettings.get();
        handed.prefs = &prefs.Prefs();
        handed.native = &native;
        handed.themes = &themes;
        handed.localization = &localization;
        handed.levels = levels.get();
        handed.saves = saves.get();
        handed.statistics = statistics.get();
        handed.analytics = analytics.get();
        handed.trends = trends.get();
        handed.hintConfigs = &hints;
        handed.ads = &ads;
        handed.crashReporter = &crash;
        handed.anyGameStartedThisSession = &startedThisSession;
        handed.applicationFocus = &applicationFocus;
        handed.applicationPause = &applicationPause;
        ui->SetServices(handed);
        menu = ui->Open<FrameworkTest::TestWindow<1>>(Tovera::UI::Interfaces::WindowTransition::None);
    }
    ~Scene() { ui.reset(); }

    // Changes what the windows are handed (they read it at each use).
    template <class F>
    void Hand(F change) {
        change(handed);
        ui->SetServices(handed);
    }

    std::shared_ptr<UI::Windows::GameWindowController> Open(const Game::GameWindowSettings& s) {
        game = ui->Open<UI::Windows::GameWindowController>(s, Tovera::UI::Interfaces::WindowTransition::AnimateOpening);
        view = game->ViewTransform()->GetComponent<UI::Windows::GameWindowView>();
        Advance(0.5f);
        return game;
    }
    std::shared_ptr<UI::Windows::GameWindowController> OpenNew() {
        return Open(Game::GameWindowSettings("menu", GameDifficulty::Easy));
    }

    Game::Field::FieldModel& Model() const { return *game->FieldModel(); }
    void TapCell(int index) { TapOn(view->fieldView()->Cell(index)->GetGameObject()); }
    void Tap(Engine::UI::Button* button) { TapOn(button->GetGameObject()); }
    // A key press, as the platform reports one, and a frame.
    void Press(Engine::Key key, Engine::KeyModifiers modifiers = {}) {
        scene.events.BeginFrame();
        scene.events.KeyDown(key, modifiers);
        scene.runtime.Tick(1.0f / 60);
        scene.ui.UpdateLayout();
    }
    // The centre of a cell in screen pixels.
    Engine::Vector2 CellPoint(int index) {
        scene.ui.UpdateLayout();
        const auto corners = Engine::UI::RectTransform::Of(view->fieldView()->Cell(index)->GetGameObject()).GetWorldCorners();
        return scene.ui.WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    // A mouse click on a cell with any button, Shift held when asked.
    void ClickCell(int index, Engine::PointerButton button, bool shift = false) {
        const Engine::Vector2 p = CellPoint(index);
        scene.events.BeginFrame();
        scene.events.SetModifiers({.shift = shift});
        scene.events.PointerMove(p);
        scene.events.PointerDown(p, button);
        scene.runtime.Tick(1.0f / 60);
        scene.events.PointerUp(p, button);
        scene.events.SetModifiers({});
        scene.runtime.Tick(1.0f / 60);
    }
    // A press on one cell, moved over a few frames to another, released there.
    void DragCells(int from, int to, Engine::PointerButton button) {
        const Engine::Vector2 a = CellPoint(from), b = CellPoint(to);
        scene.events.BeginFrame();
        scene.events.PointerDown(a, button);
        for (int i = 1; i <= 6; ++i) {
            scene.runtime.Tick(1.0f / 60);
            scene.events.PointerMove(a + (b - a) * (static_cast<float>(i) / 6));
        }
        scene.events.PointerUp(b, button);
        scene.runtime.Tick(1.0f / 60);
    }
    // Real time passing without frames, as while the app sits in the background.
    void Wait(double seconds) { scene.runtime.GetManualClock()->Advance(seconds); }
    std::string TopId() const {
        auto top = ui->CurrentWindow();
        return top ? top->WindowId() : std::string("none");
    }
    bool Has(const std::string& call) const {
        for (const auto& c : analytics->calls)
            if (c.rfind(call, 0) == 0) return true;
        return false;
    }

    std::shared_ptr<Game::Trends::QuendaTrendsManager> trends;
    UI::Windows::ScreenServices handed;
    bool startedThisSession = false;
    // The application losing focus or going to the background, as the platform tells it.
    Engine::Event<bool> applicationFocus;
    Engine::Event<bool> applicationPause;
    std::shared_ptr<FrameworkTest::TestWindow<1>> menu;
    std::shared_ptr<UI::Windows::GameWindowController> game;
    UI::Windows::GameWindowView* view = nullptr;
};

}  // namespace GameScreenTest
