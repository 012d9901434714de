#include "puzzle/records/PuzzleImport.h"

#include "engine/core/Format.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/records/PuzzleCode.h"
#include "puzzle/records/PuzzleTextReader.h"

namespace Game::Levels {

namespace {

using Kind = PuzzleProblem::Kind;

PuzzleImport::Result Failure(std::string error, PuzzleProblem problem) {
    PuzzleImport::Result result;
    result.error = std::move(error);
    result.problem = std::move(problem);
    return result;
}

PuzzleImport::Result Failure(std::string error, Kind kind, std::vector<std::string> args = {}) {
    return Failure(std::move(error), PuzzleProblem{kind, {}, 0, std::move(args)});
}

// 0, 1, or 2 for two or more: the solver stops at a second solution; -1 when it stopped at
// the work limit first.
int SolutionsUpToTwo(const LevelConfig& level, std::int64_t maxSearchWork) {
    const auto result = Exact::ExactSolver(level.width, level.height, level.fieldData).Solve(2, maxSearchWork);
    return result.complete ? result.solutionCount : -1;
}

}  // namespace

PuzzleImport::Result PuzzleImport::FromText(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return Failure("the text starts with a UTF-16 byte-order mark; save it as UTF-8 or ASCII text", Kind::Utf16Text);
    auto items = PuzzleTextReader::Read(text, false);
    if (items.empty()) return Failure("no puzzle: the first line must hold the number of rows and of columns", Kind::NoPuzzle);
    if (!items.front().Ok()) return Failure(items.front().error, items.front().problem);
    if (items.size() > 1)
        return Failure(Engine::Format("{0} puzzles; a file to play holds one puzzle", items.size()), Kind::SeveralPuzzles,
                       {std::to_string(items.size())});
    return Check(std::move(items.front().level));
}

PuzzleImport::Result PuzzleImport::FromCode(std::string_view code) {
    auto decoded = PuzzleCode::Decode(code);
    if (!decoded.Ok()) return Failure(decoded.error, decoded.problem);
    return Check(std::move(decoded.level));
}

PuzzleImport::Result PuzzleImport::Check(LevelConfig level, std::int64_t maxSearchWork) {
    for (std::size_t i = 0; i < level.fieldData.size(); ++i) {
        const int n = level.fieldData[i];
        if (n >= 1 && n <= PuzzleCode::MaxNumber) continue;
        const std::size_t row = i / static_cast<std::size_t>(level.width) + 1;
        const std::size_t column = i % static_cast<std::size_t>(level.width) + 1;
        return Failure(
            Engine::Format("the number {0} in row {1}, column {2} is outside 1 to {3}", n, row, column, PuzzleCode::MaxNumber),
            Kind::NumberOutOfRange,
            {std::to_string(n), std::to_string(row), std::to_string(column), std::to_string(PuzzleCode::MaxNumber)});
    }
    const int solutions = SolutionsUpToTwo(level, maxSearchWork);
    if (solutions == 0) return Failure("the puzzle has no solution", Kind::NoSolution);
    if (solutions < 0)
        return Failure(Engine::Format("the puzzle could not be checked within {0} search steps", maxSearchWork),
                       Kind::TooHardToCheck, {std::to_string(maxSearchWork)});
    Result result;
    level.id = 0;
    level.difficulty = GameDifficulty::None;
    result.level = std::move(level);
    result.severalSolutions = solutions > 1;
    return result;
}

// A puzzle that cannot be counted in time plays as one with several solutions: hints off.
bool PuzzleImport::HasSeveralSolutions(const LevelConfig& level) { return SolutionsUpToTwo(level, MaxSearchNodes) != 1; }

GameDifficulty PuzzleImport::DifficultyOfSize(int width, int height) {
    const long long cells = static_cast<long long>(width) * height;
    if (cells < 25 || cells > 225) return GameDifficulty::None;
    if (cells < 49) return GameDifficulty::Easy;
    if (cells < 81) return GameDifficulty::Medium;
    if (cells < 121) return GameDifficulty::Hard;
    return GameDifficulty::Expert;
}

GameDifficulty PuzzleImport::HintDifficultyOfSize(int width, int height) {
    const GameDifficulty bySize = DifficultyOfSize(width, height);
    if (bySize != GameDifficulty::None) return bySize;
    return static_cast<long long>(width) * height < 25 ? GameDifficulty::Easy : GameDifficulty::Expert;
}

}  // namespace Game::Levels
