#include "data/migration/MigrationStep1.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/resources/Resources.h"
#include "levels/db/DbProviderBase.h"
#include "levels/provider/ILevelProvider.h"
#include "levels/save/LevelConfigJson.h"
#include "puzzle/hints/HintConfigProvider.h"
#include "puzzle/records/LevelConfig.h"

namespace Data::User::Migration {

namespace {

using Game::Levels::GameDifficulty;
using Game::Levels::LevelConfig;

constexpr const char* kSchemaVersion = "PRAGMA user_version=1";
constexpr const char* kAddHints = "ALTER TABLE progress ADD COLUMN hints INTEGER NOT NULL\nDEFAULT 1";
constexpr const char* kAddHintsUsed = "ALTER TABLE progress ADD COLUMN hints_used INTEGER NOT NULL\nDEFAULT 0";
constexpr const char* kSelectWins = "SELECT timestamp_completed FROM games_started";
constexpr const char* kSelectDifficulties = "SELECT rowid, difficulty FROM progress";
constexpr const char* kUpdateHints = "UPDATE progress SET hints=@hints WHERE rowid=@rowid";
constexpr const char* kSelectLevels = "SELECT rowid, level_id, difficulty FROM progress";
// SQLite adds a NOT NULL column to an existing table only with a non-null default; the rows get
// their real value right after.
constexpr const char* kAddConfigColumn = "ALTER TABLE progress ADD COLUMN config TEXT NOT NULL DEFAULT ''";
constexpr const char* kUpdateConfig = "UPDATE progress SET config=@config WHERE rowid=@rowid";
constexpr const char* kDeleteRow = "DELETE FROM progress WHERE rowid=@rowid";

}  // namespace

void MigrationStep1::Execute() {
    auto& levels = Levels();
    const auto& hintConfigs = HintConfigs();
    Commit([&](Sqlite::SqliteCommand& command) {
        // Already done (by a run whose version never reached the preferences): the game is
        // keyed by its level record and the old identity columns are gone.
        if (HasColumn(command, "progress", "config") && !HasColumn(command, "progress", "level_id")) return;
        command.SetCommandText("PRAGMA user_version");
        if (command.ExecuteScalar().AsInt64() < 1) {
            command.SetCommandText(kSchemaVersion);
            command.ExecuteNonQuery();
        }
        for (const auto& [column, sql] : {std::pair{"hints", kAddHints}, std::pair{"hints_used", kAddHintsUsed}}) {
            if (HasColumn(command, "progress", column)) continue;
            command.SetCommandText(sql);
            command.ExecuteNonQuery();
        }

        int oldWins = 0;
        command.SetCommandText(kSelectWins);
        {
            auto reader = command.ExecuteReader();
            while (reader.Read())
                if (!reader.IsDBNull(0)) ++oldWins;
        }

        std::map<std::int64_t, int> hintsByRow;
        command.SetCommandText(kSelectDifficulties);
        {
            auto reader = command.ExecuteReader();
            while (reader.Read()) {
                const auto difficulty = static_cast<GameDifficulty>(reader.GetInt32(1));
                // A difficulty without settings is a key-not-found error, and fails the step.
                const auto& config = hintConfigs[difficulty];
                hintsByRow[reader.GetInt64(0)] = oldWins > 2 ? config.FreeHintsPerLevel : config.FreeHintsPerLevelNoWins;
            }
        }
        command.SetCommandText(kUpdateHints);
        for (const auto& [rowid, hints] : hintsByRow) {
            command.ClearParameters();
            command.AddParameter("@rowid", static_cast<int>(rowid));
            command.AddParameter("@hints", hints);
            command.ExecuteNonQuery();
        }
        command.ClearParameters();

        std::map<std::int64_t, std::pair<int, GameDifficulty>> levelByRow;
        command.SetCommandText(kSelectLevels);
        {
            auto reader = command.ExecuteReader();
            while (reader.Read())
                levelByRow[reader.GetInt64(0)] = {reader.GetInt32(1), static_cast<GameDifficulty>(reader.GetInt32(2))};
        }
        std::map<std::int64_t, std::optional<LevelConfig>> configByRow;
        for (const auto& [rowid, level] : levelByRow) {
            LevelConfig config;
            if (levels.TryGet(level.first, level.second, config)) configByRow[rowid] = std::move(config);
            else configByRow[rowid] = std::nullopt;
        }

        if (!HasColumn(command, "progress", "config")) {
            command.SetCommandText(kAddConfigColumn);
            command.ExecuteNonQuery();
        }

        for (const auto& [rowid, config] : configByRow) {
            command.ClearParameters();
            command.AddParameter("@rowid", static_cast<int>(rowid));
            if (config) {
                command.SetCommandText(kUpdateConfig);
                command.AddParameter("@config", Game::Levels::LevelConfigJson::ToJson(*config));
            } else {
                command.SetCommandText(kDeleteRow);
            }
            command.ExecuteNonQuery();
        }
        command.ClearParameters();

        command.SetCommandText(std::string(Engine::Resources::LoadText("sql/migration_1_progress_by_config.sql")));
        command.ExecuteNonQuery();
    });
}

}  // namespace Data::User::Migration
