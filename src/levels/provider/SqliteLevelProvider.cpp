#include "levels/provider/SqliteLevelProvider.h"

#include <charconv>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "levels/db/LevelsDbProvider.h"
#include "puzzle/history/LevelHistory.h"

namespace Game::Levels {

using Data::Sqlite::SqliteCommand;

namespace {

// Runs ahead of GetTableName, which would answer None with ArgumentOutOfRangeException instead of
// the ArgumentException the interface promises.
void RequireDifficulty(GameDifficulty difficulty) {
    if (difficulty == GameDifficulty::None) throw Engine::ArgumentException("Difficulty required", "difficulty");
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// The numbers of field_data: split at every comma, empty pieces dropped, order kept. A
// number may stand between white space and carry a sign; a piece of white space alone is
// not a number.
std::vector<int> ParseFieldData(std::string_view text, int id, std::string_view table) {
    std::vector<int> numbers;
    // Enough for the densest text, one-digit numbers: "1,2,3" has 5 characters, and 5 / 2 + 1
    // gives 3.
    numbers.reserve(text.size() / 2 + 1);
    while (true) {
        const auto comma = text.find(',');
        // At the last piece comma is npos, so substr takes the rest. raw keeps its white space for
        // the error messages.
        const auto raw = text.substr(0, comma);
        if (!raw.empty()) {
            // Only a plus before something other than a second sign is dropped. Otherwise "+-5"
            // would be read as -5; now it keeps its plus and is refused. " +2" gives 2.
            auto piece = Trim(raw);
            // from_chars takes a '-' but not a '+'.
            if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-' && piece[1] != '+') piece.remove_prefix(1);
            int value = 0;
            const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // Tested before the general check below, which would also match this error and report
            // a number that is merely too large as not being an integer.
            if (error == std::errc::result_out_of_range)
                throw Engine::OverflowException(
                    Engine::Format("Level {0} of table {1}: field_data number '{2}' does not fit 32 bits", id, table, raw));
            // Reading must stop exactly at the end of the piece: "12x" parses as 12 but leaves the
            // x, so it is refused.
            if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
                throw Engine::FormatException(
                    Engine::Format("Level {0} of table {1}: field_data holds '{2}', not an integer", id, table, raw));
            numbers.push_back(value);
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

}  // namespace

SqliteLevelProvider::SqliteLevelProvider(Data::DbProviders::LevelsDbProvider& provider, Engine::Random& random)
    : _provider(provider), _random(random) {}

std::string_view SqliteLevelProvider::GetTableName(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::Easy:
            return "easy";
        case GameDifficulty::Medium:
            return "medium";
        case GameDifficulty::Hard:
            return "hard";
        case GameDifficulty::Expert:
            return "expert";
        default:
            throw Engine::ArgumentOutOfRangeException("difficulty");
    }
}

LevelConfig SqliteLevelProvider::LevelFromRow(int id, GameDifficulty difficulty, int width, int height,
                                              std::string_view fieldData) {
    const auto table = GetTableName(difficulty);
    LevelConfig level(id, difficulty, width, height, ParseFieldData(fieldData, id, table));
    // The sides are tested first because two negative ones could pass the count: -3 x -3 is 9. The
    // product is taken in 64 bits so that large sides cannot overflow. The MaxCells limit is the
    // one the LevelData constructor applies, so an oversized level is refused here, before a game
    // is made from it.
    if (level.width <= 0 || level.height <= 0 ||
        static_cast<long long>(level.width) * level.height != static_cast<long long>(level.fieldData.size()) ||
        level.fieldData.size() > static_cast<std::size_t>(LevelHistory::MaxCells))
        throw Engine::FormatException(Engine::Format("Level {0} of table {1} is {2} x {3} cells but field_data holds {4} numbers",
                                                     id, table, level.width, level.height, level.fieldData.size()));
    return level;
}

bool SqliteLevelProvider::TryGet(int id, GameDifficulty difficulty, LevelConfig& config) {
    RequireDifficulty(difficulty);
    const auto table = GetTableName(difficulty);
    auto found = _provider.Do<std::optional<LevelConfig>>([&](SqliteCommand& command) -> std::optional<LevelConfig> {
        // A table name cannot be a bound parameter, so it is joined into the text; it comes from
        // the fixed names of GetTableName. The id is bound.
        command.SetCommandText("SELECT width, height, field_data FROM " + std::string(table) + " WHERE id=@id");
        command.AddParameter("@id", id);
        command.Prepare();
        auto reader = command.ExecuteReader();
        if (!reader.Read()) return std::nullopt;
        return LevelFromRow(id, difficulty, reader.GetInt32(0), reader.GetInt32(1), reader.GetString(2));
    });
    if (!found) {
        config = LevelConfig();
        return false;
    }
    config = std::move(*found);
    return true;
}

std::optional<std::pair<int, int>> SqliteLevelProvider::SideRange(GameDifficulty difficulty) {
    RequireDifficulty(difficulty);
    const auto table = GetTableName(difficulty);
    return _provider.Do<std::optional<std::pair<int, int>>>([&](SqliteCommand& command) -> std::optional<std::pair<int, int>> {
        // The two-argument MIN and MAX work within a row, the outer ones over the table: levels of
        // 4 x 6 and 5 x 5 give 4 and 6.
        command.SetCommandText("SELECT MIN(MIN(width, height)), MAX(MAX(width, height)), COUNT(*) FROM " + std::string(table));
        auto reader = command.ExecuteReader();
        // An aggregate query returns a row even for an empty table, with NULL for both sides, so
        // the count is looked at before they are read.
        if (!reader.Read() || reader.GetInt32(2) == 0) return std::nullopt;
        return std::pair{reader.GetInt32(0), reader.GetInt32(1)};
    });
}

bool SqliteLevelProvider::TryGetExcludedOrAny(GameDifficulty difficulty, std::span<const int> exclude, bool& anyReturned,
                                              LevelConfig& config) {
    RequireDifficulty(difficulty);
    const auto table = GetTableName(difficulty);
    const auto ids = _provider.Do<std::vector<int>>([&](SqliteCommand& command) {
        command.SetCommandText("SELECT id FROM " + std::string(table));
        std::vector<int> all;
        auto reader = command.ExecuteReader();
        while (reader.Read()) all.push_back(reader.GetInt32(0));
        return all;
    });

    // An exclude list that is empty leaves every level a candidate, exactly as none would.
    const std::unordered_set<int> excluded(exclude.begin(), exclude.end());
    std::vector<int> candidates;
    candidates.reserve(ids.size());
    for (const int id : ids)
        if (!excluded.contains(id)) candidates.push_back(id);
    anyReturned = candidates.empty() && !exclude.empty();
    std::vector<int> pool = std::move(candidates);
    if (pool.empty()) pool = ids;
    if (pool.empty()) throw Engine::IndexOutOfRangeException(Engine::Format("The levels table {0} holds no level", table));

    // A row that cannot make a level is passed over for another of the same difficulty,
    // so one bad row never keeps the player from a game.
    std::string lastProblem;
    while (!pool.empty()) {
        const auto at = static_cast<std::size_t>(_random.Range(0, static_cast<int>(pool.size())));
        const int pick = pool[at];
        try {
            return TryGet(pick, difficulty, config);
        } catch (const Engine::FormatException& e) {
            lastProblem = e.what();
        } catch (const Engine::OverflowException& e) {
            lastProblem = e.what();
        }
        Engine::Log::Warning("Skipping level {0} of table {1}, which cannot be played: {2}", pick, table, lastProblem);
        pool[at] = pool.back();
        pool.pop_back();
    }
    throw Engine::FormatException(
        Engine::Format("The levels table {0} holds no level that can be played; the last: {1}", table, lastProblem));
}

}  // namespace Game::Levels
