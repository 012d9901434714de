#pragma once

// Keeps interstitials away from a newcomer: on the day of the first start, until the
// player has won a few games, no interstitial comes between a game and the next. From
// the following day on, or once those wins are in, the placements' own rules apply.
//
//     controller.SetInterstitialGate([&] { return !FirstDayAdvertRule::HoldsBack(
//         prefs.FirstOpenedDate(), DateTime::UtcNow(), statistics.GetWinsTotal()); });

#include <optional>

#include "data/storage/DateTime.h"

namespace App {

class FirstDayAdvertRule {
public:
    FirstDayAdvertRule() = delete;

    // Wins of the first day that come without an interstitial.
    static constexpr int QuietWins = 3;

    // firstOpened: the stored date of the first start (none before it is stored, which
    // is the first start itself); the day is the player's local calendar day.
    static bool HoldsBack(const std::optional<Data::DateTime>& firstOpened, const Data::DateTime& now, int winsTotal);
};

}  // namespace App
