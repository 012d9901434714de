#include "levels/save/ImportedLevelStore.h"

#include <chrono>
#include <string>

#include "engine/resources/Resources.h"
#include "levels/db/DbProviderBase.h"
#include "puzzle/records/PuzzleCode.h"
#include "puzzle/records/PuzzleImport.h"

namespace Game::Levels {

using Data::Sqlite::SqliteCommand;

ImportedLevelStore::ImportedLevelStore(Data::DbProviders::DbProviderBase& provider) : _provider(provider) {}

// The migration adds the table once, but a user database made again (deleted by the player,
// or set aside as damaged) starts from the init script while the stored data version says
// the migration already ran: the same script, which only creates what is missing, runs
// before the table is first used.
void ImportedLevelStore::EnsureTable() {
    if (_tableReady) return;
    _provider.Do([](SqliteCommand& command) {
        command.SetCommandText(std::string(Engine::Resources::LoadText("sql/migration_4_imported_levels.sql")));
        command.ExecuteNonQuery();
    });
    _tableReady = true;
}

LevelConfig ImportedLevelStore::Keep(const LevelConfig& puzzle, bool severalSolutions) {
    const std::string code = PuzzleCode::Encode(puzzle.width, puzzle.height, puzzle.fieldData);
    std::string numbers;
    for (int n : puzzle.fieldData) numbers += (numbers.empty() ? "" : ",") + std::to_string(n);
    EnsureTable();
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
    EnsureTable();
    return _provider.Do<int>([](SqliteCommand& command) {
        command.SetCommandText("SELECT COUNT(*) FROM imported_levels");
        return static_cast<int>(command.ExecuteScalar().AsInt64());
    });
}

}  // namespace Game::Levels
