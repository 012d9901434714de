#include "data/settings/TextSize.h"

#include <cstdlib>

namespace Data {

namespace {

constexpr std::array<const char*, TextSize::Steps.size()> Names = {"options.text_size.small", "options.text_size.normal",
                                                                   "options.text_size.large", "options.text_size.larger",
                                                                   "options.text_size.largest"};

std::size_t IndexOf(int percent) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < TextSize::Steps.size(); ++i)
        if (std::abs(TextSize::Steps[i] - percent) < std::abs(TextSize::Steps[best] - percent)) best = i;
    return best;
}

}  // namespace

int TextSize::Nearest(int percent) { return Steps[IndexOf(percent)]; }

int TextSize::Larger(int percent) {
    const std::size_t i = IndexOf(percent);
    return Steps[i + 1 < Steps.size() ? i + 1 : i];
}

int TextSize::Smaller(int percent) {
    const std::size_t i = IndexOf(percent);
    return Steps[i > 0 ? i - 1 : 0];
}

const char* TextSize::NameKey(int percent) { return Names[IndexOf(percent)]; }

}  // namespace Data
