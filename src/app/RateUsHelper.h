#pragma once

// The rate-us flow. After a win the question may be asked when the internet is
// reachable, the last answer's cooling-off period is over (7 days after a decline, 120
// after an accept), the game was first opened at least 3 days ago and the player has won
// at least 3 games in a row. The question is a native two-button dialog; a yes hands over
// to the store's review flow (on a desktop, the store page in the browser). Each answer
// is stored with its time; a failed review stores nothing.
//
//     RateUsHelper::Services services{statistics, localization, analytics, loadingScreen};
//     if (RateUsHelper::CanShow(services)) RateUsHelper::RequestShow(services, [] { ... });

#include <cstdint>
#include <functional>

#include "data/storage/DateTime.h"

namespace Ads {
class ILoadingScreen;
}
namespace Analytics {
class IQuendaAnalytics;
}
namespace Data {
class QuendaPrefsManager;
}
namespace Localization {
class LocalizationManager;
}
namespace Statistics {
class IStatisticsManager;
}
namespace Tovera::NativeUtils {
class IApplicationUtils;
}
namespace Tovera::RateUs {
class IRateUsProvider;
}

namespace App {

class RateUsHelper {
public:
    RateUsHelper() = delete;

    static constexpr std::int64_t CooldownAfterDeclineDays = 7;
    static constexpr std::int64_t CooldownAfterAcceptDays = 120;
    static constexpr std::int64_t FirstOpenedDaysBeforeAsking = 3;
    static constexpr int WinStreakBeforeAsking = 3;

    // What the flow needs; a missing analytics or loading screen is skipped, a missing
    // statistics store, localisation, review flow, preferences (where the first start
    // and the last answer are kept) or application bridge (which shows the question)
    // means the question is never asked.
    struct Services {
        Statistics::IStatisticsManager* statistics = nullptr;
        // The platform's review flow (on a desktop, the store page in the browser).
        Tovera::RateUs::IRateUsProvider* review = nullptr;
        const Localization::LocalizationManager* localization = nullptr;
        Analytics::IQuendaAnalytics* analytics = nullptr;
        Ads::ILoadingScreen* loadingScreen = nullptr;
        Data::QuendaPrefsManager* prefs = nullptr;
        Tovera::NativeUtils::IApplicationUtils* application = nullptr;
        // The clock; empty means the system's UTC time.
        std::function<Data::DateTime()> now;
    };

    static bool CanShow(const Services& services);
    // Lets the platform fetch its review data ahead of the question.
    static void PrepareDialog(const Services& services);
    // Asks the question; onFinished is called once the flow is over (at once without a
    // connection).
    static void RequestShow(const Services& services, std::function<void()> onFinished);

private:
    static Data::DateTime Now(const Services& services);
};

}  // namespace App
