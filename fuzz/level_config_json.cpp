// The saved game's config column: FromJson gives a record, nothing for "null", or a
// FormatException; a record it gives writes back to JSON that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "levels/save/LevelConfigJson.h"

using Game::Levels::LevelConfigJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto config = LevelConfigJson::FromJson(text);
        if (!config) return 0;
        const auto again = LevelConfigJson::FromJson(LevelConfigJson::ToJson(*config));
        if (!again || again->id != config->id || again->difficulty != config->difficulty || again->width != config->width ||
            again->height != config->height || again->fieldData != config->fieldData || again->cellsColors != config->cellsColors)
            std::abort();
    } catch (const Engine::FormatException&) {
    }
    return 0;
}
