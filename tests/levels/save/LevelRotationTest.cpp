// The level rotation as the game session runs it, over the real level provider and save
// store: a difficulty's levels come in a random order without repeats, and once all were
// played the cycle starts again.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Exceptions.h"
#include "engine/system/Random.h"
#include "levels/db/LevelsDbProvider.h"
#include "levels/db/LevelsPackage.h"
#include "levels/db/TempFolder.h"
#include "levels/db/UserDbProvider.h"
#include "levels/db/UserDbScript.h"
#include "levels/provider/SqliteLevelProvider.h"
#include "levels/save/SqliteSaveManager.h"

using namespace Game::Levels;

namespace {

// Draws one level and records it as played. The pick is made against the excluded list of the
// difficulty; when that list already holds all of its levels, everyLevelPlayed comes back true
// together with a level.
LevelConfig NextLevel(ILevelProvider& levels, ISaveManager& saves, GameDifficulty difficulty) {
    const auto excluded = saves.GetExcludedLevels(difficulty);
    LevelConfig config;
    bool everyLevelPlayed = false;
    if (!levels.TryGetExcludedOrAny(difficulty, excluded, everyLevelPlayed, config))
        throw Engine::InvalidOperationException("Can't get level config");
    // Clearing must come before adding. With six levels the seventh draw empties the list and then
    // enters its own level, leaving one entry. The other way round that level would be missing
    // from the list and could come again in the same cycle.
    if (everyLevelPlayed) saves.ClearExcludedLevels(difficulty);
    saves.AddExcludedLevel(config.difficulty, config.id);
    return config;
}

}  // namespace

TEST(SqliteSaveManager, ExcludedLevelsMakeTheRotationVisitEveryLevelOncePerCycle) {
    TempFolder folder;
    const auto package = LevelsPackage(folder.Path(), 6);
    // The callback hands out only a view of the bytes, so package has to live as long as the
    // provider may ask for them.
    Data::DbProviders::LevelsDbProvider levelsDb(folder.Path(), [&] { return std::span<const std::uint8_t>(package); });
    Data::DbProviders::UserDbProvider userDb(folder.File("user_data.sqlite3"), UserDbScript());
    // A fixed seed, so that a failing order can be repeated.
    Engine::Random random(99);
    SqliteLevelProvider levels(levelsDb, random);
    SqliteSaveManager saves(userDb);

    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> seen;
        for (int game = 0; game < 6; ++game) {
            const auto config = NextLevel(levels, saves, GameDifficulty::Medium);
            EXPECT_TRUE(seen.insert(config.id).second) << "cycle " << cycle << " repeated level " << config.id;
        }
        EXPECT_EQ(seen.size(), 6u);
        // The list stays full after the sixth game; it is the next draw that empties it.
        EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Medium).size(), 6u);
    }
    // Another difficulty's rotation is its own.
    EXPECT_TRUE(saves.GetExcludedLevels(GameDifficulty::Easy).empty());
    NextLevel(levels, saves, GameDifficulty::Easy);
    EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Easy).size(), 1u);
    EXPECT_EQ(saves.GetExcludedLevels(GameDifficulty::Medium).size(), 6u);
}
