#include "app/RateUsHelper.h"

#include <memory>
#include <utility>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/prefs/RateUsData.h"
#include "engine/core/Log.h"
#include "engine/system/AppInfo.h"
#include "localization/LocalizationManager.h"
#include "services/ads/ILoadingScreen.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/native/IApplicationUtils.h"
#include "services/native/IRateUsProvider.h"
#include "statistics/IStatisticsManager.h"

namespace App {

namespace {

using Data::DateTime;

// The dialog must outlive its own answer; the next question replaces it.
std::unique_ptr<Tovera::NativeUtils::INativeDialogBuilder>& OpenDialog() {
    static std::unique_ptr<Tovera::NativeUtils::INativeDialogBuilder> dialog;
    return dialog;
}

// Whole ticks between two instants, without leaving the representable range (a stored
// date far in the future must not make the sum overflow).
std::int64_t TicksBetween(const DateTime& from, const DateTime& to) {
    // Both sides go to UTC first, so instants kept in different zones compare correctly. The
    // result is negative when the stored date lies ahead of now.
    return to.ToUniversalTime().TicksValue() - from.ToUniversalTime().TicksValue();
}

void Store(Data::QuendaPrefsManager& prefs, bool result, const DateTime& now) {
    prefs.SetRateUsData(Data::RateUsData(now, result));
}

}  // namespace

DateTime RateUsHelper::Now(const Services& services) { return services.now ? services.now() : DateTime::UtcNow(); }

bool RateUsHelper::CanShow(const Services& services) {
    if (!Engine::AppInfo::IsInternetReachable()) return false;
    if (!services.statistics || !services.localization || !services.prefs) return false;
    const DateTime now = Now(services);
    if (const auto answer = services.prefs->GetRateUsData()) {
        const std::int64_t days = answer->LastResult ? CooldownAfterAcceptDays : CooldownAfterDeclineDays;
        if (TicksBetween(answer->LastTime, now) < days * DateTime::TicksPerDay) return false;
    }
    const auto firstOpened = services.prefs->FirstOpenedDate();
    if (!firstOpened) return false;
    if (TicksBetween(*firstOpened, now) < FirstOpenedDaysBeforeAsking * DateTime::TicksPerDay) return false;
    return services.statistics->GetWinStreak() >= WinStreakBeforeAsking;
}

void RateUsHelper::PrepareDialog(const Services& services) {
    if (services.review) services.review->PrepareDialog();
}

void RateUsHelper::RequestShow(const Services& services, std::function<void()> onFinished) {
    auto finished = [onFinished = std::move(onFinished)] {
        if (onFinished) onFinished();
    };
    if (!Engine::AppInfo::IsInternetReachable() || !services.localization || !services.review || !services.prefs ||
        !services.application) {
        finished();
        return;
    }
    PrepareDialog(services);
    const auto& texts = *services.localization;
    auto& dialog = OpenDialog();
    dialog = services.application->CreateNativeDialog();
    dialog->SetMessage(texts.GetText("rate_us.message"))
        .SetPositiveButton(texts.GetText("rate_us.button_yes"))
        .SetNegativeButton(texts.GetText("rate_us.button_no"))
        .SetCanceledOnTouchOutside(false);
    Services kept = services;
    dialog->Show([kept, finished](Tovera::NativeUtils::NativeDialogResult result) {
        const bool positive = result == Tovera::NativeUtils::NativeDialogResult::Positive;
        if (kept.analytics) kept.analytics->LogRateUsRequest(positive);
        if (!positive) {
            Store(*kept.prefs, false, Now(kept));
            finished();
            return;
        }
        if (kept.loadingScreen) kept.loadingScreen->Show();
        kept.review->RequestDialog([kept, finished](const std::exception_ptr& error) {
            if (kept.loadingScreen) kept.loadingScreen->Close();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Engine::Log::Error("RateUsProvider failed. Exception: {0}", e.what());
                } catch (...) {
                    Engine::Log::Error("RateUsProvider failed. Exception: {0}", "unknown error");
                }
            } else {
                Store(*kept.prefs, true, Now(kept));
            }
            finished();
        });
    });
}

}  // namespace App
