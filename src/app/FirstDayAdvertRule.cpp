#include "app/FirstDayAdvertRule.h"

namespace App {

namespace {

bool SameLocalDay(const Tovera::Data::DateTime& a, const Tovera::Data::DateTime& b) {
    const auto left = a.ToLocalTime();
    const auto right = b.ToLocalTime();
    return left.Year() == right.Year() && left.Month() == right.Month() && left.Day() == right.Day();
}

}  // namespace

bool FirstDayAdvertRule::HoldsBack(const std::optional<Tovera::Data::DateTime>& firstOpened, const Tovera::Data::DateTime& now,
                                   int winsTotal) {
    if (winsTotal >= QuietWins) return false;
    return !firstOpened || SameLocalDay(*firstOpened, now);
}

}  // namespace App
