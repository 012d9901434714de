// A language table (lang/*.json): Parse gives a table or a FormatException naming what is
// wrong. Every text of a table that parses is also a composite format (a label binds it
// with numbers and words), which gives a text or a FormatException, in bounded memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "localization/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto table = Localization::LocalizationData::Parse(text, "fuzz.json");
        for (const auto& [key, value] : table.m_data) {
            try {
                Engine::Format(value, 7, -2.5, 0.1f, std::string_view("Leicht"), std::uint64_t{18446744073709551615u});
            } catch (const Engine::FormatException&) {
            }
        }
    } catch (const Engine::FormatException&) {
    }
    return 0;
}
