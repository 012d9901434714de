#include "levels/records/PuzzleImport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Format.h"
#include "game/exact/ExactSolver.h"
#include "levels/records/PuzzleCode.h"
#include "levels/records/PuzzleTextReader.h"

namespace Game::Levels {

namespace {

PuzzleImport::Result Failure(std::string error) {
    PuzzleImport::Result result;
    result.error = std::move(error);
    return result;
}

}  // namespace

PuzzleImport::Result PuzzleImport::FromArgument(std::string_view argument) {
    std::error_code error;
    const std::filesystem::path path{std::string(argument)};
    if (!argument.empty() && std::filesystem::exists(path, error)) return FromFile(path);
    // Letters and digits only: meant as a code, so a short or mistyped one is told as such.
    const bool alphanumeric = !argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (alphanumeric) return FromCode(argument);
    // A name with a folder or an extension was meant as a file.
    if (argument.find_first_of("/.") != std::string_view::npos) return FromFile(path);
    // Neither: say both, since the player may have mistyped either.
    return Failure(Engine::Format("\"{0}\" is neither a puzzle file nor a puzzle code (letters and digits only)",
                                  std::string(argument.substr(0, 80))));
}

PuzzleImport::Result PuzzleImport::FromFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    auto fail = [&](const std::string& problem) { return Failure(name + ": " + problem); };
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return fail(error.message());
    if (std::filesystem::is_directory(status)) return fail(std::strerror(EISDIR));
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail(std::strerror(errno));
    // Read to one byte past the limit, so a device that never ends is not read forever.
    std::string text(MaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return fail(std::strerror(errno));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxFileBytes)
        return fail(Engine::Format("larger than {0} KiB, which no puzzle file is", MaxFileBytes / 1024));
    Result result = FromText(text);
    if (!result.Ok()) result.error = name + ": " + result.error;
    return result;
}

PuzzleImport::Result PuzzleImport::FromText(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return Failure("the text starts with a UTF-16 byte-order mark; save it as UTF-8 or ASCII text");
    auto items = PuzzleTextReader::Read(text, false);
    if (items.empty()) return Failure("no puzzle: the first line must hold the number of rows and of columns");
    if (!items.front().Ok()) return Failure(items.front().error);
    if (items.size() > 1)
        return Failure(Engine::Format("{0} puzzles; a file to play holds one puzzle", items.size()));
    return Check(std::move(items.front().level));
}

PuzzleImport::Result PuzzleImport::FromCode(std::string_view code) {
    auto decoded = PuzzleCode::Decode(code);
    if (!decoded.Ok()) return Failure(decoded.error);
    return Check(std::move(decoded.level));
}

PuzzleImport::Result PuzzleImport::Check(LevelConfig level) {
    for (std::size_t i = 0; i < level.fieldData.size(); ++i) {
        const int n = level.fieldData[i];
        if (n < 1 || n > PuzzleCode::MaxNumber)
            return Failure(Engine::Format("the number {0} in row {1}, column {2} is outside 1 to {3}", n,
                                          i / static_cast<std::size_t>(level.width) + 1,
                                          i % static_cast<std::size_t>(level.width) + 1, PuzzleCode::MaxNumber));
    }
    const int solutions = Exact::ExactSolver(level.width, level.height, level.fieldData).Solve(2).solutionCount;
    if (solutions == 0) return Failure("the puzzle has no solution");
    Result result;
    level.id = 0;
    level.difficulty = GameDifficulty::None;
    result.level = std::move(level);
    result.severalSolutions = solutions > 1;
    return result;
}

bool PuzzleImport::HasSeveralSolutions(const LevelConfig& level) {
    return Exact::ExactSolver(level.width, level.height, level.fieldData).Solve(2).solutionCount > 1;
}

GameDifficulty PuzzleImport::DifficultyOfSize(int width, int height) {
    // Widened before multiplying, so large sides cannot overflow int.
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
    // None stands for both ends of the scale, so the cell count decides again: 4x4 = 16 gives
    // Easy, 16x16 = 256 gives Expert.
    return static_cast<long long>(width) * height < 25 ? GameDifficulty::Easy : GameDifficulty::Expert;
}

}  // namespace Game::Levels
