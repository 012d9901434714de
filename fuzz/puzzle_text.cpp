// Puzzle text as quenda-solve and --play read it: any bytes give items, never a crash, and
// every item read is a field of 1 to 255 cells whose numbers (and shadings) cover it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/records/PuzzleTextReader.h"

using Game::Levels::PuzzleTextReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool withShading : {false, true}) {
        for (const auto& item : PuzzleTextReader::Read(text, withShading)) {
            if (!item.Ok()) continue;
            const auto& level = item.level;
            const long long cells = static_cast<long long>(level.width) * level.height;
            if (level.width < 1 || level.height < 1 || cells > PuzzleTextReader::MaxCells ||
                static_cast<long long>(level.fieldData.size()) != cells)
                std::abort();
            if (withShading ? static_cast<long long>(item.shading.size()) != cells : !item.shading.empty()) std::abort();
        }
    }
    return 0;
}
