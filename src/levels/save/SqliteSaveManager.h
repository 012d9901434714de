#pragma once

// ISaveManager over the user database: the unfinished game is the single row of the
// progress table, the recent levels are the rows of excluded_levels. Every operation is
// one transaction. Stored forms of the progress row:
//
//     config      the LevelConfig as JSON (LevelConfigJson)
//     time        play time in seconds; clicks, hints, hints_used: the counters
//     data        one CellState byte per cell, row-major
//     hintsMap    ceil(n / 8) bytes; bit i is bit (i mod 8) of byte (i div 8)
//     history     the undo history's whole byte block (2 + 50 * n bytes)
//
// A save runs about once a second during play, so the three byte images are built in
// buffers the store keeps, which grow only when a game needs more; a TimeOnly save binds
// and writes one number.
//
// A row that would not make a playable game (a config that is not a level of 1 to 900
// cells of one of the game's difficulties, cells that do not match it, a counter that is
// not a number) is never a wall:
// loading copies it unchanged into the table "progress_damaged" (kept, never deleted),
// removes it from progress, logs why and reports no save, so Play and Continue go on.
// Start-up calls SetAsideUnplayableSave() once to tell the player. A stored history of another field size starts the game with an
// empty history instead of restoring cells of another shape.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/save/ISaveManager.h"

namespace Data::DbProviders {
class UserDbProvider;
}

namespace Game::Levels {

class SqliteSaveManager final : public ISaveManager {
public:
    // The provider is kept by reference and must outlive the store.
    explicit SqliteSaveManager(Data::DbProviders::UserDbProvider& provider);

    bool UnfinishedGameExists() override;
    bool TryLoad(LevelConfig& levelConfig, LevelData& levelData) override;
    void Save(const LevelConfig& levelConfig, const LevelData& levelData, SaveMode saveMode) override;
    void DeleteSave() override;

    std::vector<int> GetExcludedLevels(GameDifficulty difficulty) override;
    void AddExcludedLevel(GameDifficulty difficulty, int id) override;
    void ClearExcludedLevels(GameDifficulty difficulty) override;

    // Tries the stored game; when its row could not make a game and was set aside, the
    // reason, else nothing.
    std::optional<std::string> SetAsideUnplayableSave();

    static constexpr const char* DamagedTable = "progress_damaged";

private:
    void FillBuffers(const LevelData& levelData);
    void SetAside(const std::string& reason);

    Data::DbProviders::UserDbProvider& _provider;
    std::vector<std::uint8_t> _data;
    std::vector<std::uint8_t> _hintsMap;
    std::vector<std::uint8_t> _history;
    std::optional<std::string> _setAsideReason;
};

}  // namespace Game::Levels
