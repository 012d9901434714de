#include "levels/save/ImportedLevelStore.h"

#include <chrono>
#include <string>

#include "levels/db/DbProviderBase.h"
#include "levels/records/PuzzleCode.h"
#include "levels/records/PuzzleImport.h"

namespace Game::Levels {

using Data::Sqlite::SqliteCommand;

ImportedLevelStore::ImportedLevelStore(Data::DbProviders::DbProviderBase& provider) : _provider(provider) {}

LevelConfig ImportedLevelStore::Keep(const LevelConfig& puzzle, bool severalSolutions) {
    const std::string code = PuzzleCode::Encode(puzzle.width, puzzle.height, puzzle.fieldData);
    std::string numbers;
    for (int n : puzzle.fieldData) numbers += (numbers.empty() ? "" : ",") + std::to_string(n);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::int64_t rowId = _provider.DoTransaction<std::int64_t>([&](SqliteCommand& command) {
        command.SetCommandText(
            "INSERT OR IGNORE INTO imported_levels (code, width, height, field_data, several_solutions, imported) "
            "VALUES (@code, @width, @height, @field_data, @several, @imported)");
        command.AddParameter("@code", code);
        command.AddParameter("@width", puzzle.width);
        command.AddParameter("@height", puzzle.height);
        command.AddParameter("@field_data", numbers);
        command.AddParameter("@several", severalSolutions ? 1 : 0);
        command.AddParameter("@imported", now);
        command.ExecuteNonQuery();
        command.ClearParameters();
        command.SetCommandText("SELECT id FROM imported_levels WHERE code=@code");
        command.AddParameter("@code", code);
        return command.ExecuteScalar().AsInt64();
    });
    LevelConfig level(static_cast<int>(-rowId), PuzzleImport::DifficultyOfSize(puzzle.width, puzzle.height), puzzle.width,
                      puzzle.height, puzzle.fieldData);
    return level;
}

int ImportedLevelStore::Count() {
    return _provider.Do<int>([](SqliteCommand& command) {
        command.SetCommandText("SELECT COUNT(*) FROM imported_levels");
        return static_cast<int>(command.ExecuteScalar().AsInt64());
    });
}

}  // namespace Game::Levels
