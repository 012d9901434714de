#include "gameplay/session/GameSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ServiceScope.h"
#include "engine/ui/UiTestScene.h"
#include "game/field/FieldModel.h"
#include "gameplay/field/FieldController.h"
#include "gameplay/field/FieldView.h"
#include "gameplay/field/FieldViewSettingsSO.h"
#include "screens/game/GameTestScene.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "ui/framework/notices/INotices.h"
#include "ui/widgets/LongPressButton.h"

namespace {

using Game::CellState;
using Game::GameSession;
using Game::Levels::GameDifficulty;
using Game::Levels::SaveMode;
using GameScreenTest::TwoMoveLevelId;

// The session with no screen above it: the real stores under a bare field view.
class GameSessionTest : public ::testing::Test, protected GameScreenTest::Services {
protected:
    GameSessionTest()
        : Services(std::string("(") + std::to_string(TwoMoveLevelId) + ", 3, 3, '" + GameScreenTest::TwoMoveLevel + "')") {
        themes.SetTheme(ColorThemes::QuendaThemeKey::Light);
        scene.canvasObject->AddComponent<Engine::ServiceScope>()->Provide(&themes);
        view = scene.Add("Field", Engine::UI::AnchorPreset::Center, {300, 300})->AddComponent<Game::Field::FieldView>();
        view->SetServices(gameSettings.get(), &themes);
        handed.settings = gameSettings.get();
        handed.themes = &themes;
        handed.levels = levels.get();
        handed.saves = saves.get();
        handed.statistics = statistics.get();
        handed.analytics = analytics.get();
        handed.hintConfigs = &hints;
        handed.ads = &ads;
        handed.crashReporter = &crash;
        handed.applicationFocus = &applicationFocus;
        handed.applicationPause = &applicationPause;
        session = MakeSession();
    }
    ~GameSessionTest() override { session.reset(); }

    std::unique_ptr<GameSession> MakeSession() {
        return std::make_unique<GameSession>([this]() -> const Game::GameServices& { return handed; });
    }
    // A game as the screen starts one: the level chosen, then the field started and its clock.
    Game::Field::FieldModel& Start(const Game::GameWindowSettings& settings = Game::GameWindowSettings("menu",
                                                                                                       GameDifficulty::Easy)) {
        session->ChooseLevel(settings);
        session->Start(std::make_unique<Game::Field::FieldController>(*view, viewSettings, *gameSettings));
        session->Activate();
        scene.Frame();
        return *session->Model();
    }
    void Tap(int cell) { view->Cell(cell)->Button()->onClick().Raise(); }
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) scene.Frame(0.1f);
    }
    Game::Levels::LevelData Stored() {
        Game::Levels::LevelConfig config;
        Game::Levels::LevelData data;
        EXPECT_TRUE(saves->TryLoad(config, data)) << "no unfinished game stored";
        return data;
    }

    ColorThemes::QuendaThemesProvider themesProvider = ColorThemes::QuendaThemesProvider::FromResource();
    ColorThemes::QuendaThemesManager themes{themesProvider};
    Game::Field::FieldView::Settings viewSettings = Game::Field::FieldViewSettingsSO::FromResource().settings;
    EngineTest::UiTestScene scene;
    Game::Field::FieldView* view = nullptr;
    Game::GameServices handed;
    Engine::Event<bool> applicationFocus;
    Engine::Event<bool> applicationPause;
    std::unique_ptr<GameSession> session;
};

TEST_F(GameSessionTest, SavesANewGameWholeAtOnceThenAtEachClockReportWhatChanged) {
    Start();
    EXPECT_EQ(saves->modes, (std::vector<SaveMode>{SaveMode::All})) << "before the first move";
    EXPECT_TRUE(saves->UnfinishedGameExists()) << "the menu can offer it at once";
    Play(1.05f);
    EXPECT_EQ(saves->modes.back(), SaveMode::TimeOnly);
    Tap(4);
    EXPECT_EQ(saves->modes.size(), 2u) << "a move waits for the clock's report";
    Play(1.0f);
    EXPECT_EQ(saves->modes.back(), SaveMode::ProgressAndTime);
    Play(1.0f);
    EXPECT_EQ(saves->modes.back(), SaveMode::TimeOnly) << "the move was saved already";

    Game::Levels::LevelConfig config;
    Game::Levels::LevelData data;
    ASSERT_TRUE(saves->TryLoad(config, data));
    EXPECT_EQ(config.id, TwoMoveLevelId);
    EXPECT_EQ(data.cellsColors[4], CellState::Black);
    EXPECT_EQ(data.clickCount, 1);
    EXPECT_NEAR(data.timePlayed, 3.0f, 0.15f);

    // Going to the background saves what changed since the last report.
    const auto count = saves->modes.size();
    applicationPause.Raise(true);
    EXPECT_EQ(saves->modes.size(), count) << "nothing changed";
    Tap(0);
    applicationPause.Raise(true);
    EXPECT_EQ(saves->modes.back(), SaveMode::ProgressAndTime);
    EXPECT_EQ(Stored().cellsColors[0], CellState::Black);
}

TEST_F(GameSessionTest, AFailedSaveIsToldKeepsTheGameInMemoryAndTheNextSaveWritesItWhole) {
    struct Notices final : Tovera::UI::INotices {
        std::vector<std::string> failures;
        int successes = 0;
        void WriteFailed(const std::exception& error) override { failures.emplace_back(error.what()); }
        void WriteSucceeded() override { ++successes; }
    } notices;
    handed.notices = &notices;
    // A database that refuses writes, as a read-only or full one does: SQLite's own error.
    bool refuse = true;
    saves->beforeSave = [&] {
        if (refuse)
            userDb.Do([](Data::Sqlite::SqliteCommand& command) {
                command.SetCommandText("PRAGMA query_only = 1");
                command.ExecuteNonQuery();
            });
    };
    auto& model = Start();
    Tap(4);
    Play(1.05f);
    EXPECT_EQ(saves->modes, (std::vector<SaveMode>{SaveMode::All, SaveMode::All})) << "the first save is retried whole";
    ASSERT_EQ(notices.failures.size(), 2u);
    EXPECT_NE(notices.failures[0].find("readonly"), std::string::npos) << notices.failures[0];
    EXPECT_FALSE(saves->UnfinishedGameExists());
    EXPECT_EQ(model.levelData.cellsColors[4], CellState::Black) << "the game goes on from memory";

    refuse = false;
    Play(1.0f);
    EXPECT_EQ(saves->modes.back(), SaveMode::All);
    EXPECT_EQ(notices.successes, 1);
    Game::Levels::LevelConfig config;
    Game::Levels::LevelData data;
    ASSERT_TRUE(saves->TryLoad(config, data));
    EXPECT_EQ(config.id, TwoMoveLevelId);
    EXPECT_EQ(data.cellsColors[4], CellState::Black);
    Play(1.0f);
    EXPECT_EQ(saves->modes.back(), SaveMode::TimeOnly);
    EXPECT_EQ(notices.successes, 1) << "told only after a failure";
    handed.notices = nullptr;
}

// The way out of a game that gives no clock report time to come: leaving it (its window
// closing, also when the application closes) and the application going to the background.
TEST_F(GameSessionTest, AMoveInTheLastSecondIsStoredWhenTheGameGoesAndPlaysOnAtTheNextStart) {
    struct Case {
        const char* name;
        std::function<void()> goAway;
        bool savesAfter;
    };
    const Case cases[] = {
        {"left", [&] { session->Leave(); }, false},
        {"sent to the background", [&] { applicationPause.Raise(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saves->DeleteSave();
        saves->modes.clear();
        session = MakeSession();
        Start();
        Play(1.05f);
        Tap(4);
        Play(0.3f);
        const auto beforeLeaving = saves->modes.size();
        c.goAway();
        ASSERT_EQ(saves->modes.size(), beforeLeaving + 1);
        EXPECT_EQ(saves->modes.back(), SaveMode::ProgressAndTime);
        const auto stored = Stored();
        EXPECT_EQ(stored.cellsColors[4], CellState::Black);
        EXPECT_EQ(stored.clickCount, 1);
        Play(2.0f);
        EXPECT_EQ(saves->modes.size() > beforeLeaving + 1, c.savesAfter) << "a game left saves nothing more";
        session->Dispose();

        // The next start continues it from the store.
        auto config = std::make_shared<Game::Levels::LevelConfig>();
        auto data = std::make_shared<Game::Levels::LevelData>();
        ASSERT_TRUE(saves->TryLoad(*config, *data));
        session = MakeSession();
        auto& model = Start(Game::GameWindowSettings("menu", config, data));
        EXPECT_EQ(model.GetCell(4), CellState::Black);
        EXPECT_EQ(model.levelData.clickCount, 1);
        Tap(6);
        EXPECT_TRUE(model.Completed()) << "the stored move counts toward the win";
        session->Dispose();
    }
}

TEST_F(GameSessionTest, AWinIsRecordedAtOnceAndTheWinScreenIsDueAfterTheDelayAndTheAdvert) {
    Start();
    int won = 0, due = 0;
    auto onWon = session->won.Subscribe([&] { ++won; });
    auto onDue = session->winScreenDue.Subscribe([&] { ++due; });
    Tap(4);
    Tap(6);
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(saves->UnfinishedGameExists());
    EXPECT_EQ(statistics->GetWinsTotal(), 1);
    EXPECT_FALSE(session->CanSave());
    const float time = session->Model()->levelData.timePlayed;
    Play(1.5f);
    EXPECT_EQ(due, 0);
    EXPECT_FLOAT_EQ(session->Model()->levelData.timePlayed, time) << "the clock stopped with the win";
    Play(0.2f);
    ASSERT_FALSE(ads.requests.empty());
    EXPECT_EQ(ads.requests.back().placement, "game_win");
    EXPECT_EQ(due, 0) << "the advert comes first";
    ads.FinishInterstitial();
    EXPECT_EQ(due, 1);
    session->Leave();
    EXPECT_FALSE(saves->UnfinishedGameExists()) << "a won game is not stored again on the way out";
}

// A win on a full disk froze the board: recording it threw after the field stopped
// taking input, so no win screen came; or the save stayed, and Continue offered a solved
// board that could never be won again.
TEST_F(GameSessionTest, AWinThatCannotBeRecordedStillReachesTheWinScreenAndIsRetried) {
    struct Notices final : Tovera::UI::INotices {
        std::vector<std::string> failures;
        void WriteFailed(const std::exception& error) override { failures.emplace_back(error.what()); }
        void WriteSucceeded() override {}
    } notices;
    handed.notices = &notices;
    Start();
    int due = 0;
    auto onDue = session->winScreenDue.Subscribe([&] { ++due; });
    // Every write of the win refused, as a full disk refuses it, until room comes back.
    const auto refuseWrites = [&](bool refuse) {
        userDb.Do([refuse](Data::Sqlite::SqliteCommand& command) {
            command.SetCommandText(refuse ? "CREATE TRIGGER no_insert BEFORE INSERT ON games_started BEGIN "
                                            "SELECT RAISE(ABORT, 'database or disk is full'); END; "
                                            "CREATE TRIGGER no_update BEFORE UPDATE ON games_started BEGIN "
                                            "SELECT RAISE(ABORT, 'database or disk is full'); END; "
                                            "CREATE TRIGGER no_delete BEFORE DELETE ON progress BEGIN "
                                            "SELECT RAISE(ABORT, 'database or disk is full'); END;"
                                          : "DROP TRIGGER no_insert; DROP TRIGGER no_update; DROP TRIGGER no_delete;");
            command.ExecuteNonQuery();
        });
    };
    refuseWrites(true);
    Tap(4);
    Tap(6);
    EXPECT_TRUE(session->Won());
    EXPECT_EQ(notices.failures.size(), 2u) << "the statistics row and the deleted save, each told";
    EXPECT_EQ(statistics->GetWinsTotal(), 0);
    EXPECT_TRUE(saves->UnfinishedGameExists());

    refuseWrites(false);  // room again before the win screen: the retry records it
    Play(1.7f);
    ads.FinishInterstitial();
    EXPECT_EQ(due, 1) << "the win screen comes whatever the disk";
    EXPECT_EQ(statistics->GetWinsTotal(), 1);
    EXPECT_FALSE(saves->UnfinishedGameExists()) << "no solved board is left to continue";
    session->Leave();
    EXPECT_EQ(statistics->GetWinsTotal(), 1) << "counted once";
    handed.notices = nullptr;
}

TEST_F(GameSessionTest, OnlyAMinuteOnThePauseScreenEarnsAnAdvertOnContinue) {
    struct Case {
        const char* name;
        bool adTimer;
        double pausedFor;
        bool advert;
    };
    const Case cases[] = {
        {"half a minute", true, 30.0, false},
        {"a minute", true, 60.0, true},
        // The pause for a hint's question starts no timer however long it lasts.
        {"paused for a message", false, 120.0, false},
    };
    Start();
    std::vector<bool> shown;
    auto onPaused = session->pausedChanged.Subscribe([&](bool paused) { shown.push_back(paused); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.requests.clear();
        shown.clear();
        session->Pause(c.adTimer);
        EXPECT_TRUE(session->Paused());
        scene.runtime.GetManualClock()->Advance(c.pausedFor);
        session->Continue();
        const bool asked = !ads.requests.empty() && ads.requests.back().placement == "game_unpause";
        EXPECT_EQ(asked, c.advert);
        EXPECT_EQ(session->Paused(), c.advert) << "the game goes on once the advert is over";
        if (asked) ads.FinishInterstitial();
        EXPECT_FALSE(session->Paused());
        EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    }
}

}  // namespace
