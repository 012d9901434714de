// A puzzle the player opens or drops (quenda --play FILE|CODE): the first byte picks the
// text or the code form, the rest is the file or the code. The checks, the exact solver's
// count of solutions among them, end quickly for any input (the fuzzer's timeout is a
// hang), and an accepted puzzle is a field of 1 to 255 cells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/records/PuzzleImport.h"

using Game::Levels::PuzzleImport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto result = data[0] % 2 == 0 ? PuzzleImport::FromText(text) : PuzzleImport::FromCode(text);
    if (!result.Ok()) return 0;
    const long long cells = static_cast<long long>(result.level.width) * result.level.height;
    if (result.level.width < 1 || result.level.height < 1 || cells > 255 ||
        static_cast<long long>(result.level.fieldData.size()) != cells)
        std::abort();
    return 0;
}
