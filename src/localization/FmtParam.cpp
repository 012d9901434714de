/*
 * Picks the matching FormatArg constructor for whichever type the variant holds.
 */
#include "localization/FmtParam.h"

namespace Localization {

Engine::FormatArg FmtParam::ToFormatArg() const {
    return std::visit([](const auto& v) { return Engine::FormatArg(v); }, _param);
}

}  // namespace Localization
