#pragma once

// The win screen's surroundings for a test: the languages and themes, the window
// framework with a plain window standing for the game screen, the handed-down services
// with a statistics store that answers from fields and the game's trends, and a rate-us
// flow that records what it is asked and finishes when the test says so.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "gameplay/session/GameServices.h"
#include "gameplay/session/IRateUsRequest.h"
#include "gameplay/trends/QuendaTrendsManager.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "screens/win/WinScreenController.h"
#include "screens/win/WinScreenView.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace WinScreenTest {

class FakeStatistics final : public Statistics::IStatisticsManager {
public:
    Statistics::StatisticsData GetStatistics(Game::Levels::GameDifficulty difficulty) override {
        askedDifficulties.push_back(difficulty);
        Statistics::StatisticsData data;
        data.GamesWon = difficulty == wonDifficulty ? winsAtDifficulty : 0;
        data.GamesStarted = data.GamesWon;
        return data;
    }
    int GetWinStreak() override { return winStreak; }
    int GetWinsTotal() override { return winsTotal; }
    void AddCompletedLevel(const Game::Levels::LevelConfig&, const Game::Levels::LevelData&) override {}
    void AddStartedLevel(int, Game::Levels::GameDifficulty) override {}
    void Clear(Game::Levels::GameDifficulty) override {}

    Game::Levels::GameDifficulty wonDifficulty = Game::Levels::GameDifficulty::Hard;
    int winsAtDifficulty = 7;
    int winsTotal = 23;
    int winStreak = 2;
    std::vector<Game::Levels::GameDifficulty> askedDifficulties;
};

class FakeRateUs final : public Game::IRateUsRequest {
public:
    bool CanShow() override { return canShow; }
    void PrepareDialog() override { ++prepared; }
    void RequestShow(std::function<void()> onFinished) override {
        ++requested;
        pending = std::move(onFinished);
    }
    void Finish() {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done();
    }

    bool canShow = true;
    int prepared = 0;
    int requested = 0;
    std::function<void()> pending;
};

class Scene : protected FrameworkTest::PopupServices, public FrameworkTest::FrameworkTestScene {
public:
    explicit Scene(bool withStatistics = true) {
        ServeTree(*scene.canvasObject);
        ui.reset();
        settings.Add<UI::Windows::WinScreenView>("WinScreen");
        settings.Add<UI::Windows::DifficultySelectorWindowView>("DifficultySelector");
        ui = std::make_unique<Tovera::UI::UiManager>(*root, settings);
        if (withStatistics) {
            handed.statistics = statistics.get();
            handed.trends = trends.get();
        }
        handed.localization = &localization;
        ui->SetServices(handed);
        game = ui->Open<FrameworkTest::TestWindow<1>>(Tovera::UI::Interfaces::WindowTransition::None);
    }
    void SetRateUs(Game::IRateUsRequest* rateUs) {
        handed.rateUs = rateUs;
        ui->SetServices(handed);
    }

    UI::Windows::WinScreenSettings Settings(Game::Levels::GameDifficulty difficulty, int clicks, float seconds) {
        UI::Windows::WinScreenSettings s;
        s.Difficulty = difficulty;
        s.ClicksCount = clicks;
        s.PlayTime = seconds;
        s.OnBack = [this] { ++backs; };
        s.OnNewGame = [this](bool restart, Game::Levels::GameDifficulty d) { newGames.emplace_back(restart, d); };
        return s;
    }

    // Opens the win screen the way the game screen does and, unless told not to, lets
    // its show animation run out.
    std::shared_ptr<UI::Windows::WinScreenController> OpenWin(const UI::Windows::WinScreenSettings& s,
                                                              bool finishAnimation = true) {
        auto win = ui->Open<UI::Windows::WinScreenController>(s, Tovera::UI::Interfaces::WindowTransition::AnimateOpening);
        winView = win->ViewTransform()->GetComponent<UI::Windows::WinScreenView>();
        if (finishAnimation) Advance(3.0f);
        return win;
    }

    std::string TopId() const {
        auto top = ui->CurrentWindow();
        return top ? top->WindowId() : std::string("none");
    }

    std::shared_ptr<FakeStatistics> statistics = std::make_shared<FakeStatistics>();
    std::shared_ptr<Game::Trends::QuendaTrendsManager> trends = std::make_shared<Game::Trends::QuendaTrendsManager>(localization);
    Game::GameServices handed;
    std::shared_ptr<FrameworkTest::TestWindow<1>> game;
    UI::Windows::WinScreenView* winView = nullptr;
    int backs = 0;
    std::vector<std::pair<bool, Game::Levels::GameDifficulty>> newGames;
};

}  // namespace WinScreenTest
