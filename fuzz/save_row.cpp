// The saved game's row as the user database may hold it after damage: the config JSON,
// the time and counters as any SQLite value (an integer, a real, a text or a BLOB), and
// the three byte blocks. Loading either gives a playable game, which saves and loads back
// as the same game, or sets the row aside; it never crashes or throws.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "levels/db/UserDbProvider.h"
#include "levels/records/LevelData.h"
#include "levels/save/SqliteSaveManager.h"

using Data::DbProviders::UserDbProvider;
using Data::Sqlite::SqliteCommand;
using Data::Sqlite::SqliteValue;
using namespace Game::Levels;

namespace {

struct Store {
    std::filesystem::path folder;
    std::unique_ptr<UserDbProvider> provider;
    std::unique_ptr<SqliteSaveManager> saves;

    Store() {
        std::string name = (std::filesystem::temp_directory_path() / "quenda-fuzz-save-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        folder = name;
        provider = std::make_unique<UserDbProvider>(folder / UserDbProvider::FileName,
                                                    std::string(Engine::Resources::LoadText("sql/user_data_init.sql")));
        saves = std::make_unique<SqliteSaveManager>(*provider);
    }
    ~Store() {
        saves.reset();
        provider.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

SqliteValue AnyValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return input.ConsumeIntegral<std::int64_t>();
        case 1: return input.ConsumeFloatingPoint<double>();
        case 2: return input.ConsumeRandomLengthString(16);
        default: return SqliteValue::Blob(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<int>(0, 16)));
    }
}

SqliteValue::Blob Bytes(FuzzedDataProvider& input) {
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 4096));
}

void Check(const LevelConfig& config, const LevelData& data) {
    const long long cells = static_cast<long long>(config.width) * config.height;
    const auto n = static_cast<std::size_t>(cells);
    if (config.width < 1 || config.height < 1 || cells > 255 || config.fieldData.size() != n ||
        data.cellsColors.size() != n || data.hintsMap.size() != n || !data.history)
        std::abort();
    for (const auto cell : data.cellsColors)
        if (static_cast<int>(cell) < 0 || cell > Game::CellState::Black) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Store store;
    FuzzedDataProvider input(data, size);
    const std::string config = input.ConsumeRandomLengthString(2048);
    SqliteValue time = AnyValue(input), clicks = AnyValue(input), hints = AnyValue(input), hintsUsed = AnyValue(input);
    SqliteValue::Blob cells = Bytes(input), hintsMap = Bytes(input), history = input.ConsumeRemainingBytes<std::uint8_t>();
    store.provider->DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText(
            "DELETE FROM progress; INSERT INTO progress (config, time, clicks, hints, hints_used, data, hintsMap, history) "
            "VALUES (@config, @time, @clicks, @hints, @hintsUsed, @data, @hintsMap, @history)");
        command.AddParameter("@config", config);
        command.AddParameter("@time", std::move(time));
        command.AddParameter("@clicks", std::move(clicks));
        command.AddParameter("@hints", std::move(hints));
        command.AddParameter("@hintsUsed", std::move(hintsUsed));
        command.AddParameter("@data", std::move(cells));
        command.AddParameter("@hintsMap", std::move(hintsMap));
        command.AddParameter("@history", std::move(history));
        command.ExecuteNonQuery();
    });

    LevelConfig level;
    LevelData game;
    if (!store.saves->TryLoad(level, game)) {
        if (store.saves->UnfinishedGameExists()) std::abort();  // a row that cannot load must be set aside
        return 0;
    }
    Check(level, game);
    store.saves->Save(level, game, SaveMode::All);
    LevelConfig again;
    LevelData gameAgain;
    if (!store.saves->TryLoad(again, gameAgain)) std::abort();
    Check(again, gameAgain);
    if (again.fieldData != level.fieldData || gameAgain.cellsColors != game.cellsColors ||
        gameAgain.hintsMap != game.hintsMap || gameAgain.clickCount != game.clickCount)
        std::abort();
    return 0;
}
