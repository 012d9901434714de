#pragma once

// Opens the puzzles a player brings: the one named on the command line (--play, checked
// by main before anything starts) and any file dropped on the window. A puzzle is kept in
// the imported levels' table and played like any level: the game on the screen is left
// the usual way first (saved when it closes), and the new game opens over the menu once
// the player agrees to give up the unfinished game (then counted as started, as a new
// game from the menu counts it; kept, that game goes on). The same puzzle brought again
// while its game is unfinished continues that game. A dropped file that is not
// a playable puzzle, or a puzzle the database cannot keep, is told in a popup naming the
// problem, and the game on the screen is kept.
//
//     PuzzleOpener opener(uiManager, importedLevels, runtime, [&] { return menu.lock(); });
//     opener.Play(checkedPuzzle);
//     // drops arrive by Runtime::FileDropped, later starts' puzzles by
//     // Runtime::OpenRequested, while the opener lives
//
// While a window that must come first is open (the first start's tutorial), Play waits
// until it closes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "puzzle/records/PuzzleImport.h"

namespace Engine {
class Runtime;
}
namespace Game::Levels {
class ImportedLevelStore;
class LevelData;
}  // namespace Game::Levels
namespace Tovera::UI {
class UiManager;
namespace Interfaces {
class IWindowController;
}
}  // namespace Tovera::UI

namespace App {

class PuzzleOpener {
public:
    static constexpr const char* ProblemPopupId = "puzzle_problem_popup";
    static constexpr const char* StartedFrom = "imported";

    using MenuLookup = std::function<std::shared_ptr<Tovera::UI::Interfaces::IWindowController>()>;

    // All must outlive the opener.
    PuzzleOpener(Tovera::UI::UiManager& ui, Game::Levels::ImportedLevelStore& store, Engine::Runtime& runtime, MenuLookup menu);
    ~PuzzleOpener();
    PuzzleOpener(const PuzzleOpener&) = delete;
    PuzzleOpener& operator=(const PuzzleOpener&) = delete;

    // Plays a checked puzzle (PuzzleImport's result without error) now, or once `first`
    // has closed when it is given and still open.
    void Play(const Game::Levels::PuzzleImport::Result& puzzle, const Tovera::UI::Interfaces::IWindowController* first = nullptr);
    // A dropped file: played when it holds a puzzle, else the problem is shown.
    void OpenFile(const std::string& path);
    // A file or a code as --play takes it, from a later start of the game
    // (Runtime::OpenRequested): played, or the problem is shown, as for a dropped file.
    void OpenArgument(const std::string& argument);

private:
    void PlayNow(const Game::Levels::PuzzleImport::Result& puzzle);
    // Plays a read puzzle, or shows why it cannot be played; name is how the popup calls
    // the file (empty for a code).
    void PlayOrTell(const Game::Levels::PuzzleImport::Result& puzzle, const std::string& name);
    void OpenNew(const Game::Levels::LevelConfig& level);
    void OpenSaved(const std::shared_ptr<Game::Levels::LevelConfig>& config,
                   const std::shared_ptr<Game::Levels::LevelData>& data);
    // The popup's message: a language-table key and the values for its {0}, {1}...
    void ShowProblem(const std::string& messageKey, const std::vector<std::string>& args);

    Tovera::UI::UiManager& _ui;
    Game::Levels::ImportedLevelStore& _store;
    Engine::Runtime& _runtime;
    MenuLookup _menu;
    Engine::Subscription _dropped;
    Engine::Subscription _requested;
    Engine::Subscription _waiting;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace App
