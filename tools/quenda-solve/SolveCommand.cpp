#include "SolveCommand.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <istream>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/hints/LevelBooster.h"
#include "puzzle/records/PuzzleCode.h"
#include "puzzle/records/PuzzleTextReader.h"
#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/QuendaSolutionChecker.h"

namespace Tools::Solve {

namespace {

using Game::CellState;
using Game::Levels::PuzzleTextReader;
using Game::SolutionChecker::QuendaSolutionChecker;
using Input = Game::SolutionChecker::IQuendaSolutionChecker::Input;

struct Options {
    bool neededShadingOnly = false;  // the old, looser notion of one solution
};

// One way of handling a puzzle. A new mode is a new entry in Modes().
struct Mode {
    std::string_view flag;  // empty for the default mode
    std::string_view help;
    // Handed to the text reader, which then expects a shading after the numbers of each puzzle.
    bool readsShading;
    void (*run)(const PuzzleTextReader::Item& item, const Options& options, std::ostream& out);
};

// Expects the cells row by row and a width above zero. The line ends after a row's last cell: with
// width 3, index 2 gives (2 + 1) % 3 == 0 and so a newline. Gray cells print as '-', just like
// white ones.
void PrintShading(const std::vector<CellState>& cells, int width, std::ostream& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out << (cells[i] == CellState::Black ? 'x' : '-');
        out << ((static_cast<int>(i) + 1) % width == 0 ? '\n' : ' ');
    }
}

// Converts a row-by-row index to positions counted from 1: index 7 at width 5 is row 7 / 5 + 1 = 2
// and column 7 % 5 + 1 = 3.
std::string CellName(int index, int width) {
    return "row " + std::to_string(index / width + 1) + " column " + std::to_string(index % width + 1);
}

std::string_view StateName(CellState state) {
    switch (state) {
        case CellState::White:
            return "White";
        case CellState::Gray:
            return "Gray";
        case CellState::Black:
            return "Black";
    }
    return "?";
}

// The hint solver from an empty field, run after run until it has nothing more: the rules,
// the pair search within its budget, and a cell from the solution when the budget is spent
// (after which the rules may go on).
struct HintRun {
    std::vector<CellState> field;
    std::vector<Game::Hints::SolverStepData> steps;
    // The three counters split the total of cells made over all runs by where each came from, so a
    // cell is counted in just one of them.
    int ruleDeductions = 0;
    int searchCells = 0;
    int solutionCells = 0;
};

HintRun RunHintSolver(const Game::Levels::LevelConfig& level) {
    using Game::Hints::LevelBooster;
    const QuendaSolutionChecker checker;
    HintRun run;
    run.field.assign(static_cast<std::size_t>(level.CellCount()), CellState::White);
    // Every run that makes progress decides at least one cell, so this ends.
    for (int runs = 0; runs <= level.CellCount(); ++runs) {
        LevelBooster::BoostReport report;
        const int made =
            LevelBooster::TryBoost(LevelBooster::ResolverConfig(), level, run.field, checker, true, &run.steps, &report);
        if (made <= 0) break;
        run.ruleDeductions += made - report.searchCells - report.solutionCells;
        run.searchCells += report.searchCells;
        run.solutionCells += report.solutionCells;
        if (checker.Check(Input(level, run.field), nullptr)) break;
    }
    return run;
}

// Shared by the two hint modes. With alwaysSolutionCells the last line appears even at zero, as
// --explain wants it; --steps passes false and shows it only when a cell did come from the
// solution.
void PrintHintRunSummary(const Game::Levels::LevelConfig& level, const HintRun& run, bool alwaysSolutionCells,
                         std::ostream& out) {
    PrintShading(run.field, level.width, out);
    const QuendaSolutionChecker checker;
    // The field is judged again here because a HintRun doesn't record why its loop ended, and it
    // may have stopped with the puzzle unsolved.
    out << "solved: " << (checker.Check(Input(level, run.field), nullptr) ? "yes" : "no") << '\n';
    out << "rule deductions: " << run.ruleDeductions << '\n';
    out << "search cells: " << run.searchCells << '\n';
    if (alwaysSolutionCells || run.solutionCells > 0) out << "from the solution: " << run.solutionCells << '\n';
}

std::string SolutionCountText(int count) { return count >= 2 ? std::string("2+") : std::to_string(count); }

Game::Exact::ExactSolver::Counting CountingOf(const Options& options) {
    using Counting = Game::Exact::ExactSolver::Counting;
    return options.neededShadingOnly ? Counting::NeededShading : Counting::AnyShading;
}

// The exact solver gives one byte per cell, nonzero for shaded. They are turned into cell states
// so that both solvers' results go through the same printing.
void PrintSolution(const std::vector<std::uint8_t>& solution, int width, std::ostream& out) {
    std::vector<CellState> field(solution.size(), CellState::White);
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (solution[i]) field[i] = CellState::Black;
    }
    PrintShading(field, width, out);
}

// The exact solver's answer at once, for any puzzle: the solution it found and whether it
// is the only one.
void Solve(const PuzzleTextReader::Item& item, const Options& options, std::ostream& out) {
    const auto& level = item.level;
    Game::Exact::ExactSolver solver(level.width, level.height, level.fieldData, CountingOf(options));
    // A limit of two is enough to tell a unique solution from several without counting them all.
    const auto result = solver.Solve(2);
    // With several solutions the first one found is printed, and the count below says that it
    // isn't the only one. With none there is no entry to read, hence the test.
    if (result.solutionCount > 0) PrintSolution(result.solutions[0], level.width, out);
    out << "solutions: " << SolutionCountText(result.solutionCount) << '\n';
    // The code to pass the puzzle on (quenda --play CODE); numbers beyond a code's range have none.
    try {
        // Encoded into a local before anything is printed, so a puzzle without a code leaves no
        // half-written "code: " line behind.
        const std::string code = Game::Levels::PuzzleCode::Encode(level.width, level.height, level.fieldData);
        out << "code: " << code << '\n';
    } catch (const Engine::ArgumentException&) {
    }
}

// The hint solver's way to the solution, as the game's hints would give it.
void Steps(const PuzzleTextReader::Item& item, const Options&, std::ostream& out) {
    const auto& level = item.level;
    const HintRun run = RunHintSolver(level);
    // The final field and the counts come first here and the numbered steps follow; Explain prints
    // them the other way round.
    PrintHintRunSummary(level, run, false, out);
    int number = 0;
    for (const auto& step : run.steps) {
        out << "step " << ++number << ": " << CellName(step.Index, level.width) << ' ' << StateName(step.State)
            << (step.ComposedWithNext ? " (composed with next)" : "") << '\n';
    }
}

// Every deduction of the hint solver in order, with the rule that made it.
void Explain(const PuzzleTextReader::Item& item, const Options&, std::ostream& out) {
    const auto& level = item.level;
    const HintRun run = RunHintSolver(level);
    int number = 0;
    for (const auto& step : run.steps) {
        out << ++number << ". " << CellName(step.Index, level.width) << ' '
            << (step.State == CellState::Black ? "shaded" : "kept") << " (" << Game::Hints::SolverRuleName(step.Rule) << ")\n";
    }
    PrintHintRunSummary(level, run, true, out);
}

// Judges the shading that came with the puzzle and solves nothing. The cells the checker marks are
// listed on one line, as in "mistakes: row 1 column 2, row 3 column 1".
void Check(const PuzzleTextReader::Item& item, const Options&, std::ostream& out) {
    const auto& level = item.level;
    const QuendaSolutionChecker checker;
    Game::CellIndexSet mistakes;
    const bool accepted = checker.Check(Input(level, item.shading), &mistakes);
    out << "accepted: " << (accepted ? "yes" : "no") << '\n';
    if (accepted) return;
    // The checker can reject a shading without marking a cell, so an empty set doesn't mean that
    // the shading was accepted. This case gets its own line instead of an empty list.
    if (mistakes.Empty()) {
        out << "mistakes: none to mark (a number repeats among unshaded cells)\n";
        return;
    }
    out << "mistakes:";
    bool first = true;
    for (int cell : mistakes) {
        out << (first ? " " : ", ") << CellName(cell, level.width);
        first = false;
    }
    out << '\n';
}

// The exact solver's verdict: how many solutions (stopping at two), the solution when there
// is exactly one, and the time the count took. By default every shading the game's checker
// would accept counts, as a player sees it.
void Count(const PuzzleTextReader::Item& item, const Options& options, std::ostream& out) {
    const auto& level = item.level;
    // A steady clock isn't moved by changes to the system time. The measured span covers building
    // the solver as well as solving, but none of the printing.
    const auto start = std::chrono::steady_clock::now();
    Game::Exact::ExactSolver solver(level.width, level.height, level.fieldData, CountingOf(options));
    const auto result = solver.Solve(2);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Unlike the default mode, this shows a solution only when it is the single one.
    if (result.solutionCount == 1) PrintSolution(result.solutions[0], level.width, out);
    out << "solutions: " << SolutionCountText(result.solutionCount) << '\n';
    out << "time: " << std::fixed << std::setprecision(3) << ms << " ms\n" << std::defaultfloat;
}

const std::vector<Mode>& Modes() {
    static const std::vector<Mode> modes{
        {"",
         "print the exact solver's solution, whether it is unique (solutions: 1, 2+ or 0)\n"
         "\t\tand the puzzle's code",
         false, Solve},
        {"--explain",
         "the hint solver's deductions from an empty field in order, each with its rule:\n"
         "\t\tABA, AAA, ABAA, triple corners, double corners, mark remaining,\n"
         "\t\teliminate isolations, search (the pair search once the rules are stuck),\n"
         "\t\tor from the solution (when the search ran out of work); then the field\n"
         "\t\tand how many cells the rules, the search and the solution decided",
         false, Explain},
        {"--steps",
         "solve with the hint solver from an empty field and print every deduction in\n"
         "\t\torder: cell, state, composed flag",
         false, Steps},
        {"--check", "the input gives each puzzle's shading after its numbers; judge it", true, Check},
        {"--count",
         "count the solutions with the exact solver (0, 1 or 2+; every shading that keeps the\n\t\tgame's three rules counts) "
         "and show the time taken",
         false, Count},
    };
    return modes;
}

// Reads the whole stream unless it holds more than MaxInputBytes (then false, with the
// text cut there), so an endless source (/dev/zero, a runaway pipe) is refused.
bool ReadCapped(std::istream& in, std::string& text) {
    char buffer[64 * 1024];
    // A read that hits the end fails but may still have delivered bytes, so gcount() is tested
    // too. For 100000 bytes the first round takes 65536 and the second, failed one the remaining
    // 34464; the third delivers none and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so the text can pass the limit by at most one buffer before
        // reading stops. Input of exactly the limit is still accepted.
        if (text.size() > SolveCommand::MaxInputBytes) return false;
    }
    return true;
}

void Usage(std::ostream& out) {
    out << "usage: quenda-solve [options] [file]\n"
           "Reads puzzles from the file or standard input: a line with the number of rows and of\n"
           "columns, then one line per row with the numbers separated by blanks; puzzles are\n"
           "separated by blank lines. Shadings are rows of x (shaded) and - (unshaded).\n"
           "Rows and columns are counted from 1.\n\n";
    // The mode lines come from the table, so a new entry shows up here by itself. The default mode
    // has no flag and is listed as "(none)".
    for (const auto& mode : Modes()) {
        out << "  " << (mode.flag.empty() ? std::string_view("(none)") : mode.flag) << "\t" << mode.help << '\n';
    }
    out << "  --needed\twith --count or the default mode, count only shadings whose every shaded cell repeats an\n"
           "\t\tunshaded number of its row or column (extra harmless shading is no new answer)\n"
           "  --help\tthis text\n\n"
           "Exit code: 0 when every puzzle was read, 2 when some input was malformed (the\n"
           "other puzzles are still handled) or there was none, 1 for a bad option or an\n"
           "unreadable file.\n";
}

}  // namespace

int SolveCommand::Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    const Mode* mode = &Modes().front();
    Options options;
    std::string path;
    for (const std::string& argument : args) {
        const std::string_view arg = argument;
        if (arg == "--help" || arg == "-h") {
            Usage(out);
            return ExitOk;
        }
        if (arg == "--needed") {
            options.neededShadingOnly = true;
            continue;
        }
        const Mode* chosen = nullptr;
        for (const auto& candidate : Modes()) {
            if (!candidate.flag.empty() && candidate.flag == arg) chosen = &candidate;
        }
        if (chosen != nullptr) {
            // Two modes at once (--check --count) used to run the last one silently.
            if (mode != &Modes().front() && mode != chosen) {
                err << "quenda-solve: " << mode->flag << " and " << chosen->flag << " cannot be used together\n";
                return ExitUsage;
            }
            mode = chosen;
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "quenda-solve: unknown option '" << arg << "'\n";
            Usage(err);
            return ExitUsage;
        } else if (path.empty()) {
            path = arg;
        } else {
            err << "quenda-solve: only one input file may be given\n";
            return ExitUsage;
        }
    }

    std::string text;
    const bool fromStdin = path.empty() || path == "-";
    const std::string name = fromStdin ? "standard input" : path;
    bool tooLarge = false;
    if (fromStdin) {
        tooLarge = !ReadCapped(in, text);
    } else {
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored)) {
            err << "quenda-solve: cannot read " << path << ": " << std::strerror(EISDIR) << '\n';
            return ExitUsage;
        }
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            err << "quenda-solve: cannot read " << path << ": " << std::strerror(errno) << '\n';
            return ExitUsage;
        }
        tooLarge = !ReadCapped(file, text);
        if (!tooLarge && file.bad()) {
            err << "quenda-solve: cannot read " << path << ": " << std::strerror(errno) << '\n';
            return ExitUsage;
        }
    }
    if (tooLarge) {
        err << "quenda-solve: " << name << " is larger than " << MaxInputBytes / (std::size_t{1024} * 1024)
            << " MiB; no puzzle collection is that long\n";
        return ExitBadInput;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos ||
        (text.starts_with("\xEF\xBB\xBF") && text.find_first_not_of(" \t\r\n", 3) == std::string::npos)) {
        err << "quenda-solve: " << name << " holds no puzzle\n";
        return ExitBadInput;
    }
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        err << "quenda-solve: " << name << " starts with a UTF-16 byte-order mark; save it as UTF-8 or ASCII text\n";
        return ExitBadInput;
    }

    int exitCode = ExitOk;
    for (const auto& item : PuzzleTextReader::Read(text, mode->readsShading)) {
        if (!item.Ok()) {
            out.flush();  // keep the report next to its place in the output
            err << "quenda-solve: " << item.error << '\n';
            out << "Puzzle " << item.number << ": not read\n\n";
            exitCode = ExitBadInput;
            continue;
        }
        out << "Puzzle " << item.number << " (" << item.level.height << " x " << item.level.width << ")\n";
        mode->run(item, options, out);
        out << '\n';
    }
    return exitCode;
}

}  // namespace Tools::Solve
