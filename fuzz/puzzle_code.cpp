// A puzzle code typed or pasted by a player: Decode never throws, and a code it accepts
// is a field of 1 to 255 cells with numbers in 1..1023 that encodes back to a code
// decoding to the same field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "puzzle/records/PuzzleCode.h"

using Game::Levels::PuzzleCode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PuzzleCode::LooksLikeCode(text);
    const auto decoded = PuzzleCode::Decode(text);
    if (!decoded.Ok()) return 0;
    const auto& level = decoded.level;
    const long long cells = static_cast<long long>(level.width) * level.height;
    if (level.width < 1 || level.height < 1 || cells > PuzzleCode::MaxCells ||
        static_cast<long long>(level.fieldData.size()) != cells)
        std::abort();
    for (const int number : level.fieldData)
        if (number < 1 || number > PuzzleCode::MaxNumber) std::abort();
    const std::string code = PuzzleCode::Encode(level.width, level.height, level.fieldData);
    const auto again = PuzzleCode::Decode(code);
    if (!again.Ok() || again.level.width != level.width || again.level.height != level.height ||
        again.level.fieldData != level.fieldData)
        std::abort();
    return 0;
}
