#include "app/PuzzleOpener.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PuzzleSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/CappedFile.h"
#include "engine/ui/RichTextParser.h"
#include "levels/save/ISaveManager.h"
#include "levels/save/ImportedLevelStore.h"
#include "puzzle/records/LevelData.h"
#include "screens/game/GameWindowController.h"
#include "screens/menu/UnfinishedGameQuestion.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "statistics/IStatisticsManager.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/UiManagerExtensions.h"

namespace App {

namespace {

using Kind = Game::Levels::PuzzleProblem::Kind;

// The popup's text for each kind; its {0} is the file's name (a code has none), then
// comes the line where there is one, then the kind's values.
const char* ProblemKey(Kind kind) {
    switch (kind) {
        case Kind::None:
            break;
        case Kind::Unreadable:
            return "puzzle_import.problem.unreadable";
        case Kind::NeitherFileNorCode:
            return "puzzle_import.problem.neither_file_nor_code";
        case Kind::Utf16Text:
            return "puzzle_import.problem.utf16_text";
        case Kind::NoPuzzle:
            return "puzzle_import.problem.no_puzzle";
        case Kind::SeveralPuzzles:
            return "puzzle_import.problem.several_puzzles";
        case Kind::BadHeader:
            return "puzzle_import.problem.bad_header";
        case Kind::NoCells:
            return "puzzle_import.problem.no_cells";
        case Kind::TooManyCells:
            return "puzzle_import.problem.too_many_cells";
        case Kind::MissingRow:
            return "puzzle_import.problem.missing_row";
        case Kind::MissingShadingRow:
            return "puzzle_import.problem.missing_shading_row";
        case Kind::RowLength:
            return "puzzle_import.problem.row_length";
        case Kind::ShadingRowLength:
            return "puzzle_import.problem.shading_row_length";
        case Kind::NotANumber:
            return "puzzle_import.problem.not_a_number";
        case Kind::NotAShading:
            return "puzzle_import.problem.not_a_shading";
        case Kind::LineAfterRows:
            return "puzzle_import.problem.line_after_rows";
        case Kind::LineAfterShading:
            return "puzzle_import.problem.line_after_shading";
        case Kind::LineTooLong:
            return "puzzle_import.problem.line_too_long";
        case Kind::NumberOutOfRange:
            return "puzzle_import.problem.number_out_of_range";
        case Kind::NoSolution:
            return "puzzle_import.problem.no_solution";
        case Kind::TooHardToCheck:
            return "puzzle_import.problem.too_hard_to_check";
        case Kind::CodeEmpty:
            return "puzzle_import.problem.code_empty";
        case Kind::CodeBadCharacter:
            return "puzzle_import.problem.code_bad_character";
        case Kind::CodeControlCharacter:
            return "puzzle_import.problem.code_control_character";
        case Kind::CodeTooShort:
            return "puzzle_import.problem.code_too_short";
        case Kind::CodeCheckMismatch:
            return "puzzle_import.problem.code_check_mismatch";
        case Kind::CodeNoCells:
            return "puzzle_import.problem.code_no_cells";
        case Kind::CodeTooManyCells:
            return "puzzle_import.problem.code_too_many_cells";
        case Kind::CodeNoNumbers:
            return "puzzle_import.problem.code_no_numbers";
        case Kind::CodeLength:
            return "puzzle_import.problem.code_length";
        case Kind::CodeNumbersDoNotFit:
            return "puzzle_import.problem.code_numbers_do_not_fit";
    }
    return "puzzle_import.problem.message";
}

}  // namespace

using Tovera::UI::Interfaces::IWindowController;
using Tovera::UI::Interfaces::WindowTransition;

PuzzleOpener::PuzzleOpener(Tovera::UI::UiManager& ui, Game::Levels::ImportedLevelStore& store, Engine::Runtime& runtime,
                           MenuLookup menu)
    : _ui(ui), _store(store), _runtime(runtime), _menu(std::move(menu)) {
    _dropped = runtime.FileDropped.Subscribe([this](const std::string& path) { OpenFile(path); });
    _requested = runtime.OpenRequested.Subscribe([this](const std::string& argument) { OpenArgument(argument); });
}

// Calls posted by Play hold a weak_ptr to _alive. It expires with this object, so a call that runs
// late finds nothing to lock and does not touch the destroyed opener.
PuzzleOpener::~PuzzleOpener() { *_alive = false; }

// With no window to wait for, the puzzle opens at once. Otherwise first serves only as an identity
// to compare with and is not dereferenced here.
void PuzzleOpener::Play(const Game::Levels::PuzzleImport::Result& puzzle, const IWindowController* first) {
    if (!first) {
        PlayNow(puzzle);
        return;
    }
    // Opened once the closing has run its course, not from inside it.
    _waiting = _ui.WindowClosing.Subscribe([this, first, puzzle](IWindowController& closing) {
        if (&closing != first) return;
        _waiting.Reset();
        // The puzzle is copied into the call because it runs later, when the caller's reference
        // may no longer be valid.
        _runtime.GetDispatcher().Post([this, puzzle, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) PlayNow(puzzle);
        });
    });
}

void PuzzleOpener::OpenFile(const std::string& path) {
    // The popup names the file as the player sees it in the folder, not its whole path.
    PlayOrTell(PuzzleSource::FromFile(path, Engine::CappedFile::Accept::RegularOnly),
               std::filesystem::path(path).filename().string());
}

void PuzzleOpener::OpenArgument(const std::string& argument) {
    std::error_code error;
    const bool file = std::filesystem::exists(argument, error);
    PlayOrTell(PuzzleSource::FromArgument(argument), file ? std::filesystem::path(argument).filename().string() : "");
}

void PuzzleOpener::PlayOrTell(const Game::Levels::PuzzleImport::Result& puzzle, const std::string& name) {
    if (!puzzle.Ok()) {
        Engine::Log::Warning("The brought puzzle is not one to play: {0}", puzzle.error);
        const auto& problem = puzzle.problem;
        if (problem.kind == Kind::None) {
            ShowProblem("puzzle_import.problem.message", {puzzle.error});
            return;
        }
        std::vector<std::string> args;
        if (!problem.source.empty()) args.push_back(name.empty() ? problem.source : name);
        if (problem.line > 0) args.push_back(std::to_string(problem.line));
        args.insert(args.end(), problem.args.begin(), problem.args.end());
        ShowProblem(ProblemKey(problem.kind), args);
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
        ShowProblem("puzzle_import.problem.not_kept", {e.what()});
        return;
    }
    // Back to the menu the usual way: the game on the screen saves as it closes.
    if (auto menu = _menu ? _menu() : nullptr) {
        for (int guard = 0; guard < 32 && _ui.CurrentWindow() && _ui.CurrentWindow() != menu; ++guard)
            if (!_ui.Back(WindowTransition::None)) break;
    }
    // The unfinished game goes on when it is this very puzzle. Another one gives way to
    // the new puzzle only once the player agrees, as for a new game from the menu; kept,
    // it goes on instead.
    const auto& handed = _ui.Services();
    auto* saves = handed.saves;
    auto config = std::make_shared<Game::Levels::LevelConfig>();
    auto data = std::make_shared<Game::Levels::LevelData>();
    if (!saves || !saves->UnfinishedGameExists() || !saves->TryLoad(*config, *data)) {
        OpenNew(level);
        return;
    }
    if (config->id == level.id) {
        OpenSaved(config, data);
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    UI::Windows::UnfinishedGameQuestion::Ask(
        _ui, *saves,
        [this, alive, level, config, data] {
            if (!alive.lock()) return;
            const auto& now = _ui.Services();
            if (now.analytics) now.analytics->LogGameDrop(config->id, config->difficulty, *data);
            if (now.statistics) now.statistics->AddStartedLevel(config->id, config->difficulty);
            OpenNew(level);
        },
        [this, alive, config, data] {
            if (alive.lock()) OpenSaved(config, data);
        });
}

void PuzzleOpener::OpenNew(const Game::Levels::LevelConfig& level) {
    _ui.Open<UI::Windows::GameWindowController>(
        Game::GameWindowSettings(StartedFrom, std::make_shared<Game::Levels::LevelConfig>(level), false),
        WindowTransition::AnimateOpening);
}

void PuzzleOpener::OpenSaved(const std::shared_ptr<Game::Levels::LevelConfig>& config,
                             const std::shared_ptr<Game::Levels::LevelData>& data) {
    _ui.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings(StartedFrom, config, data),
                                                WindowTransition::AnimateOpening);
}

void PuzzleOpener::ShowProblem(const std::string& messageKey, const std::vector<std::string>& args) {
    auto settings = Tovera::UI::GenericPopupWindowSettings::Info(ProblemPopupId, "puzzle_import.problem.title", messageKey);
    // A file's name or a line from it shows as written, never as the label's markup.
    for (const auto& arg : args) settings.MessageArgs.emplace_back(Engine::UI::RichTextParser::Escape(Engine::Log::Shorten(arg)));
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(_ui, settings);
}

}  // namespace App
