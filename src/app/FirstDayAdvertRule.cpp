#include "app/FirstDayAdvertRule.h"

namespace App {

namespace {

bool SameLocalDay(const Data::DateTime& a, const Data::DateTime& b) {
    const auto left = a.ToLocalTime();
    const auto right = b.ToLocalTime();
    return left.Year() == right.Year() && left.Month() == right.Month() && left.Day() == right.Day();
}

}  // namespace

bool FirstDayAdvertRule::HoldsBack(const std::optional<Data::DateTime>& firstOpened, const Data::DateTime& now, int winsTotal) {
    if (winsTotal >= QuietWins) return false;
    return !firstOpened || SameLocalDay(*firstOpened, now);
}

}  // namespace App
