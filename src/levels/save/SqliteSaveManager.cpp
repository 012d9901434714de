#include "levels/save/SqliteSaveManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "levels/db/UserDbProvider.h"
#include "levels/save/LevelConfigJson.h"
#include "puzzle/history/LevelHistory.h"

namespace Game::Levels {

using Data::Sqlite::SqliteCommand;
using Data::Sqlite::SqliteValue;

namespace {

constexpr const char* ExistsSql = "SELECT EXISTS (SELECT * FROM progress)";

// EXISTS yields 1 or 0 without reading the row's contents, so the check stays cheap however large
// the stored blobs are.
bool RowExists(SqliteCommand& command) {
    command.SetCommandText(ExistsSql);
    return command.ExecuteScalar().AsInt64() == 1;
}

// The UPDATE statements have no WHERE clause because progress holds a single row. Without a row
// the mode is ignored, since an INSERT has to supply every column. The parameter names here must
// match those that Save binds.
const char* SaveSql(bool rowExists, SaveMode mode) {
    if (!rowExists)
        return "INSERT INTO progress (config, time, clicks, hints, hints_used, data, hintsMap, history) "
               "VALUES (@config, @time, @clicks, @hints, @hintsUsed, @data, @hintsMap, @history)";
    switch (mode) {
        case SaveMode::ProgressAndTime:
            return "UPDATE progress SET time=@time,clicks=@clicks,hints=@hints,hints_used=@hintsUsed,data=@data,"
                   "hintsMap=@hintsMap,history=@history";
        case SaveMode::TimeOnly:
            return "UPDATE progress SET time=@time";
        case SaveMode::All:
            return "UPDATE progress SET config=@config,time=@time,clicks=@clicks,hints=@hints,hints_used=@hintsUsed,"
                   "data=@data,hintsMap=@hintsMap,history=@history";
    }
    throw Engine::ArgumentOutOfRangeException("saveMode");
}

// Sizes a reused buffer; its storage is replaced only when a longer image is needed.
void Fit(std::vector<std::uint8_t>& buffer, std::size_t length) {
    if (buffer.size() != length) buffer.resize(length);
}

}  // namespace

SqliteSaveManager::SqliteSaveManager(Data::DbProviders::UserDbProvider& provider) : _provider(provider) {}

bool SqliteSaveManager::UnfinishedGameExists() {
    return _provider.DoTransaction<bool>([](SqliteCommand& command) { return RowExists(command); });
}

// Builds the three byte images in the member buffers, overwriting whatever the last save or load
// left there. Save calls it inside its transaction, just before binding them.
void SqliteSaveManager::FillBuffers(const LevelData& levelData) {
    const auto& cells = levelData.cellsColors;
    Fit(_data, cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) _data[i] = static_cast<std::uint8_t>(cells[i]);

    const auto& bits = levelData.hintsMap;
    // Rounds up to whole bytes: 9 cells need (9 + 7) / 8 = 2 bytes, and cell 8 lands in bit 0 of
    // byte 1.
    Fit(_hintsMap, (bits.size() + 7) / 8);
    // The loop below only sets bits, so hints left from an earlier use of the buffer would survive
    // without this clearing.
    std::fill(_hintsMap.begin(), _hintsMap.end(), std::uint8_t{0});
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) _hintsMap[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));

    if (levelData.history) {
        Fit(_history, static_cast<std::size_t>(levelData.history->GetBytesLength()));
        levelData.history->GetBytes(_history);
    } else {
        Fit(_history, 0);
    }
}

void SqliteSaveManager::Save(const LevelConfig& levelConfig, const LevelData& levelData, SaveMode saveMode) {
    // Checked before the transaction starts, so an unknown mode is refused even when no row exists
    // and the mode would be replaced by All.
    if (saveMode != SaveMode::All && saveMode != SaveMode::ProgressAndTime && saveMode != SaveMode::TimeOnly)
        throw Engine::ArgumentOutOfRangeException("saveMode");
    _provider.DoTransaction([&](SqliteCommand& command) {
        const bool exists = RowExists(command);
        // The first save of a game writes everything whatever the caller asked for: a TimeOnly
        // request on an empty table becomes a full INSERT, which needs all eight parameters.
        const SaveMode mode = exists ? saveMode : SaveMode::All;
        command.SetCommandText(SaveSql(exists, mode));
        command.ClearParameters();
        if (mode == SaveMode::All) command.AddParameter("@config", LevelConfigJson::ToJson(levelConfig));
        if (mode != SaveMode::TimeOnly) {
            // The blobs bound below refer to the member buffers, so nothing may refill or resize
            // these between here and ExecuteNonQuery.
            FillBuffers(levelData);
            command.AddParameter("@clicks", levelData.clickCount);
            command.AddParameter("@hints", levelData.hints);
            command.AddParameter("@hintsUsed", levelData.hintsUsed);
            command.AddParameter("@data", SqliteValue::BlobView(_data));
            command.AddParameter("@hintsMap", SqliteValue::BlobView(_hintsMap));
            command.AddParameter("@history", SqliteValue::BlobView(_history));
        }
        // Bound in every mode, as each statement SaveSql can return sets the time.
        command.AddParameter("@time", levelData.timePlayed);
        command.ExecuteNonQuery();
    });
}

bool SqliteSaveManager::TryLoad(LevelConfig& levelConfig, LevelData& levelData) {
    struct Loaded {
        LevelConfig config;
        LevelData data;
    };
    const auto read = [&](SqliteCommand& command) -> std::optional<Loaded> {
        command.SetCommandText("SELECT config, time, clicks, hints, hints_used, data, hintsMap, history FROM progress");
        auto reader = command.ExecuteReader();
        if (!reader.Read()) return std::nullopt;

        auto config = LevelConfigJson::FromJson(reader.GetString(0));
        if (!config) throw Engine::NullReferenceException("config is null");
        const long long cells = static_cast<long long>(config->width) * config->height;
        if (config->width <= 0 || config->height <= 0 || cells > LevelHistory::MaxCells ||
            static_cast<long long>(config->fieldData.size()) != cells)
            throw Engine::FormatException(
                Engine::Format("The saved level config is {0} x {1} cells with {2} numbers, not a playable level", config->width,
                               config->height, config->fieldData.size()));
        // A difficulty the game has no hint settings for would open nothing at Continue.
        if (config->difficulty < GameDifficulty::None || config->difficulty > GameDifficulty::Expert)
            throw Engine::FormatException(Engine::Format("The saved level's difficulty {0} is not one of the game's",
                                                         static_cast<int>(config->difficulty)));
        const auto n = static_cast<std::size_t>(cells);

        std::optional<Loaded> result(std::in_place);
        result->config = std::move(*config);
        LevelData& data = result->data;
        data.timePlayed = reader.GetFloat(1);
        // An endless time (a REAL past a float's range) failed every Continue.
        if (!std::isfinite(data.timePlayed) || data.timePlayed < 0)
            throw Engine::FormatException(Engine::Format("The saved play time {0} is not a number of seconds", data.timePlayed));
        data.clickCount = reader.GetInt32(2);
        data.hints = reader.GetInt32(3);
        data.hintsUsed = reader.GetInt32(4);

        _data.clear();
        reader.GetAllBytes(5, _data);
        if (_data.size() != n)
            throw Engine::FormatException(
                Engine::Format("The saved game holds {0} cells but its level has {1}", _data.size(), n));
        data.cellsColors.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (_data[i] > static_cast<std::uint8_t>(CellState::Black))
                throw Engine::FormatException(
                    Engine::Format("The saved game's cell {0} holds {1}, not a cell state", i, _data[i]));
            data.cellsColors[i] = static_cast<CellState>(_data[i]);
        }

        // Bytes missing from a shorter BLOB stay 0: no hint there.
        Fit(_hintsMap, (n + 7) / 8);
        std::fill(_hintsMap.begin(), _hintsMap.end(), std::uint8_t{0});
        reader.GetBytes(6, 0, _hintsMap);
        data.hintsMap.assign(n, false);
        for (std::size_t i = 0; i < n; ++i) data.hintsMap[i] = (_hintsMap[i / 8] >> (i % 8)) & 1u;

        // The history takes its size from the level; a stored block of another size (an
        // upgraded save with the 9 x 9 default, say) is not adopted by it.
        data.history->Init(static_cast<int>(n));
        Fit(_history, static_cast<std::size_t>(data.history->GetBytesLength()));
        std::fill(_history.begin(), _history.end(), std::uint8_t{0});
        reader.GetBytes(7, 0, _history);
        data.history->Init(_history);
        return result;
    };
    std::optional<Loaded> loaded;
    try {
        loaded = _provider.DoTransaction<std::optional<Loaded>>(read);
    } catch (const Engine::FormatException& e) {
        SetAside(e.what());
        return false;
    } catch (const Engine::NullReferenceException& e) {
        SetAside(e.what());
        return false;
    } catch (const Engine::OverflowException& e) {
        SetAside(e.what());
        return false;
    }
    if (!loaded) return false;
    levelConfig = std::move(loaded->config);
    levelData = std::move(loaded->data);
    return true;
}

// The copy and the removal are one transaction: the row ends up in the damaged table or
// stays in progress, never lost.
void SqliteSaveManager::SetAside(const std::string& reason) {
    _provider.DoTransaction([](SqliteCommand& command) {
        command.SetCommandText(std::string("CREATE TABLE IF NOT EXISTS ") + DamagedTable +
                               " AS SELECT * FROM progress WHERE 0; INSERT INTO " + DamagedTable +
                               " SELECT * FROM progress; DELETE FROM progress;");
        command.ExecuteNonQuery();
    });
    Engine::Log::Error("The saved game cannot be played ({0}); it was copied to the table {1} and a new game can start", reason,
                       DamagedTable);
    _setAsideReason = reason;
}

// The outcome of TryLoad is dropped, since only the reason matters here. The exchange hands the
// reason over and clears it, so it is reported once; a reason left by an earlier TryLoad is
// returned as well.
std::optional<std::string> SqliteSaveManager::SetAsideUnplayableSave() {
    LevelConfig config;
    LevelData data;
    TryLoad(config, data);
    return std::exchange(_setAsideReason, std::nullopt);
}

// Removes the unfinished game only; excluded_levels and the damaged table are not touched. With no
// saved game it deletes nothing.
void SqliteSaveManager::DeleteSave() {
    _provider.DoTransaction([](SqliteCommand& command) {
        command.SetCommandText("DELETE FROM progress");
        command.ExecuteNonQuery();
    });
}

std::vector<int> SqliteSaveManager::GetExcludedLevels(GameDifficulty difficulty) {
    return _provider.DoTransaction<std::vector<int>>([&](SqliteCommand& command) {
        // A row whose id is no 32-bit whole number kept the difficulty from ever opening:
        // it is dropped (it only held a level back from coming again), and logged.
        command.SetCommandText(
            "SELECT rowid, level_id, typeof(level_id) = 'integer' AND level_id BETWEEN -2147483648 AND 2147483647 "
            "FROM excluded_levels WHERE difficulty=@difficulty");
        command.AddParameter("@difficulty", static_cast<std::int32_t>(difficulty));
        std::vector<int> ids;
        std::vector<std::int64_t> unusable;
        {
            auto reader = command.ExecuteReader();
            while (reader.Read()) {
                if (reader.GetInt64(2) != 0) ids.push_back(reader.GetInt32(1));
                else unusable.push_back(reader.GetInt64(0));
            }
        }
        if (!unusable.empty()) {
            command.ClearParameters();
            command.SetCommandText("DELETE FROM excluded_levels WHERE rowid=@rowid");
            for (const auto rowid : unusable) {
                command.AddParameter("@rowid", rowid);
                command.ExecuteNonQuery();
            }
            Engine::Log::Warning("Dropped {0} recently played level rows whose id is not a level number", unusable.size());
        }
        return ids;
    });
}

void SqliteSaveManager::AddExcludedLevel(GameDifficulty difficulty, int id) {
    _provider.DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText("INSERT INTO excluded_levels (difficulty, level_id) VALUES (@difficulty, @level_id)");
        command.AddParameter("@difficulty", static_cast<std::int32_t>(difficulty));
        command.AddParameter("@level_id", id);
        command.ExecuteNonQuery();
    });
}

// Clears one difficulty's list and leaves the others as they are.
void SqliteSaveManager::ClearExcludedLevels(GameDifficulty difficulty) {
    _provider.DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText("DELETE FROM excluded_levels WHERE difficulty=@difficulty");
        command.AddParameter("@difficulty", static_cast<std::int32_t>(difficulty));
        command.ExecuteNonQuery();
    });
}

}  // namespace Game::Levels
