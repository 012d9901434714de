// One row of the levels database: width and height from the first two bytes (signed, so
// zero and negative sides come up), field_data from the rest. A row either makes a field
// of 1 to 255 cells that its numbers cover, or is a FormatException/OverflowException
// that the level rotation passes over.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Exceptions.h"
#include "levels/provider/SqliteLevelProvider.h"

using Game::Levels::GameDifficulty;
using Game::Levels::SqliteLevelProvider;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int width = input.ConsumeIntegral<std::int8_t>();
    const int height = input.ConsumeIntegral<std::int8_t>();
    const std::string fieldData = input.ConsumeRemainingBytesAsString();
    try {
        const auto level = SqliteLevelProvider::LevelFromRow(7, GameDifficulty::Hard, width, height, fieldData);
        const long long cells = static_cast<long long>(level.width) * level.height;
        if (level.width < 1 || level.height < 1 || cells > 255 || static_cast<long long>(level.fieldData.size()) != cells)
            std::abort();
    } catch (const Engine::FormatException&) {
    } catch (const Engine::OverflowException&) {
    }
    return 0;
}
