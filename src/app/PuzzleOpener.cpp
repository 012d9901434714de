#include "app/PuzzleOpener.h"

#include <exception>
#include <filesystem>

#include "app/PuzzleSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "levels/records/LevelData.h"
#include "levels/save/ISaveManager.h"
#include "levels/save/ImportedLevelStore.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/UiManagerExtensions.h"
#include "ui/windows/game/GameWindowController.h"

namespace App {

using Tovera::UI::Interfaces::IWindowController;
using Tovera::UI::Interfaces::WindowTransition;

PuzzleOpener::PuzzleOpener(Tovera::UI::UiManager& ui, Game::Levels::ImportedLevelStore& store, Engine::Runtime& runtime,
                           MenuLookup menu)
    : _ui(ui), _store(store), _runtime(runtime), _menu(std::move(menu)) {
    _dropped = runtime.FileDropped.Subscribe([this](const std::string& path) { OpenFile(path); });
}

PuzzleOpener::~PuzzleOpener() { *_alive = false; }

void PuzzleOpener::Play(const Game::Levels::PuzzleImport::Result& puzzle, const IWindowController* first) {
    if (!first) {
        PlayNow(puzzle);
        return;
    }
    // Opened once the closing has run its course, not from inside it.
    _waiting = _ui.WindowClosing.Subscribe([this, first, puzzle](IWindowController& closing) {
        if (&closing != first) return;
        _waiting.Reset();
        _runtime.GetDispatcher().Post([this, puzzle, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) PlayNow(puzzle);
        });
    });
}

void PuzzleOpener::OpenFile(const std::string& path) {
    auto puzzle = PuzzleSource::FromFile(path);
    // The popup names the file as the player sees it in the folder, not its whole path.
    const std::string name = std::filesystem::path(path).filename().string();
    if (!puzzle.Ok() && !name.empty() && puzzle.error.starts_with(path)) puzzle.error = name + puzzle.error.substr(path.size());
    if (!puzzle.Ok()) {
        Engine::Log::Warning("The dropped file is not a puzzle to play: {0}", puzzle.error);
        ShowProblem(puzzle.error);
        return;
    }
    _waiting.Reset();  // a puzzle dropped now wins over one still waiting
    PlayNow(puzzle);
}

void PuzzleOpener::PlayNow(const Game::Levels::PuzzleImport::Result& puzzle) {
    Game::Levels::LevelConfig level;
    try {
        level = _store.Keep(puzzle.level, puzzle.severalSolutions);
    } catch (const std::exception& e) {
        Engine::Log::Error("The puzzle could not be kept. Exception: {0}", e.what());
        ShowProblem(e.what());
        return;
    }
    // Back to the menu the usual way: the game on the screen saves as it closes.
    if (auto menu = _menu ? _menu() : nullptr) {
        for (int guard = 0; guard < 32 && _ui.CurrentWindow() && _ui.CurrentWindow() != menu; ++guard)
            if (!_ui.Back(WindowTransition::None)) break;
    }
    // The unfinished game gives way to the new one, as a new game from the menu does;
    // unless it is this very puzzle, which goes on where it was.
    const auto& handed = _ui.Services();
    if (auto* saves = handed.saves; saves && saves->UnfinishedGameExists()) {
        auto config = std::make_shared<Game::Levels::LevelConfig>();
        auto data = std::make_shared<Game::Levels::LevelData>();
        if (saves->TryLoad(*config, *data)) {
            if (config->id == level.id) {
                _ui.Open<Game::GameWindowController>(Game::GameWindowSettings(StartedFrom, config, data),
                                                     WindowTransition::AnimateOpening);
                return;
            }
            if (handed.analytics) handed.analytics->LogGameDrop(config->id, config->difficulty, *data);
            if (handed.statistics) handed.statistics->AddStartedLevel(config->id, config->difficulty);
        }
    }
    _ui.Open<Game::GameWindowController>(
        Game::GameWindowSettings(StartedFrom, std::make_shared<Game::Levels::LevelConfig>(level), false),
        WindowTransition::AnimateOpening);
}

void PuzzleOpener::ShowProblem(const std::string& problem) {
    auto settings = Tovera::UI::GenericPopupWindowSettings::Info(ProblemPopupId, "puzzle_import.problem.title",
                                                                 "puzzle_import.problem.message");
    settings.MessageArgs.emplace_back(Engine::Log::Shorten(problem));
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(_ui, settings);
}

}  // namespace App
