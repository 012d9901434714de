// The saved game's row as the user database may hold it after damage. The input is the
// row's columns separated by the byte FF: config, time, clicks, hints, hints_used, data,
// hintsMap, history (the last takes the rest). A number column is bound as an integer
// when its text is one, else as a real when it is one, as a BLOB of the rest when it
// starts with "x", else as text. Loading either gives a playable game, which saves and
// loads back as the same game, or sets the row aside; it never crashes or throws.
#include <unistd.h>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "levels/db/UserDbProvider.h"
#include "levels/save/SqliteSaveManager.h"
#include "puzzle/records/LevelData.h"

using Data::DbProviders::UserDbProvider;
using Data::Sqlite::SqliteCommand;
using Data::Sqlite::SqliteValue;
using namespace Game::Levels;

namespace {

SqliteValue::Blob Bytes(std::string_view text) { return SqliteValue::Blob(text.begin(), text.end()); }

struct Store {
    std::filesystem::path folder;
    std::unique_ptr<UserDbProvider> provider;
    std::unique_ptr<SqliteSaveManager> saves;

    Store() {
        // A memory-backed folder where there is one: each run commits twice, and a disk's
        // syncs would slow the fuzzer twentyfold without testing the parsing any better.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string name = (base / "quenda-fuzz-save-XXXXXX").string();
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

SqliteValue Column(std::string_view text) {
    std::int64_t integer = 0;
    if (auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), integer);
        ec == std::errc() && end == text.data() + text.size())
        return integer;
    double real = 0;
    if (auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), real);
        ec == std::errc() && end == text.data() + text.size())
        return real;
    if (text.starts_with('x')) return Bytes(text.substr(1));
    return text;
}

void Check(const LevelConfig& config, const LevelData& data) {
    const long long cells = static_cast<long long>(config.width) * config.height;
    const auto n = static_cast<std::size_t>(cells);
    if (config.difficulty < GameDifficulty::None || config.difficulty > GameDifficulty::Expert) std::abort();
    if (config.width < 1 || config.height < 1 || cells > 255 || config.fieldData.size() != n || data.cellsColors.size() != n ||
        data.hintsMap.size() != n || !data.history)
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
    std::vector<std::string_view> columns;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (columns.size() < 7) {
        const auto cut = rest.find('\xFF');
        columns.push_back(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    columns.push_back(rest);
    store.provider->DoTransaction([&](SqliteCommand& command) {
        command.SetCommandText(
            "DELETE FROM progress; INSERT INTO progress (config, time, clicks, hints, hints_used, data, hintsMap, history) "
            "VALUES (@config, @time, @clicks, @hints, @hintsUsed, @data, @hintsMap, @history)");
        command.AddParameter("@config", columns[0]);
        command.AddParameter("@time", Column(columns[1]));
        command.AddParameter("@clicks", Column(columns[2]));
        command.AddParameter("@hints", Column(columns[3]));
        command.AddParameter("@hintsUsed", Column(columns[4]));
        command.AddParameter("@data", Bytes(columns[5]));
        command.AddParameter("@hintsMap", Bytes(columns[6]));
        command.AddParameter("@history", Bytes(columns[7]));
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
    if (again.fieldData != level.fieldData || gameAgain.cellsColors != game.cellsColors || gameAgain.hintsMap != game.hintsMap ||
        gameAgain.clickCount != game.clickCount)
        std::abort();
    return 0;
}
