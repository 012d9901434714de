/*
 * Feeds made-up win results to the trends manager and checks which remark comes back. The manager
 * tries its trends in a fixed order, first win, anniversary, streak, time and then the default
 * line, and the first one that applies supplies the text. Most cases start from an ordinary win
 * that triggers no special remark and change just the values under test, so the result can be
 * traced to them. The milestone and streak rules are also checked directly through their static
 * functions.
 */
#include "gameplay/trends/QuendaTrendsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gameplay/trends/AnniversaryTrend.h"
#include "gameplay/trends/TimeTrend.h"
#include "gameplay/trends/TrendRequestData.h"
#include "gameplay/trends/WinStreakTrend.h"
#include "localization/LocalizationManager.h"

namespace {

using Game::Levels::GameDifficulty;
using Game::Trends::AnniversaryTrend;

using Game::Trends::TimeTrend;
using Game::Trends::TrendRequestData;
using Game::Trends::WinStreakTrend;

// An ordinary later win: nothing special about counts, streak or time (ten minutes).
TrendRequestData Ordinary() {
    // Each value avoids a trigger: 7 is no milestone, 23 is not the first win, 2 is no notable
    // streak, and 600 s lies between the fast limit of 300 s and the slow one of 1800 s. Changing
    // one of these defaults can alter the outcome of tests that leave it untouched.
    TrendRequestData data;
    data.Time = 600.0f;
    data.Difficulty = GameDifficulty::Medium;
    data.WinsAtDifficulty = 7;
    data.WinsTotal = 23;
    data.WinStreak = 2;
    return data;
}

// The alias below gives the suite the name of the class it exercises, while the real class is
// reached through its full namespace.
class TrendsFixture : public ::testing::Test {
protected:
    std::string Text(const std::string& key) const { return localization.GetText(key); }

    // Declared before trends, which is constructed from it; members are initialised in declaration
    // order. English is fixed because several tests compare literal English sentences.
    Localization::LocalizationManager localization{Localization::LocalizationSettings::FromResource(), std::string("en")};
    Game::Trends::QuendaTrendsManager trends{localization};
};

using QuendaTrendsManager = TrendsFixture;

TEST_F(QuendaTrendsManager, OrdinaryWinGetsTheDefaultLine) {
    EXPECT_EQ(trends.GetTrend(Ordinary()), Text("trends.default"));
    EXPECT_EQ(trends.TrendsCount(), 5u);
}

TEST_F(QuendaTrendsManager, FirstWinOfAllOutranksEveryOtherRemark) {
    TrendRequestData data = Ordinary();
    data.WinsTotal = 1;
    data.WinsAtDifficulty = 1;
    data.WinStreak = 1;
    // Counts and a streak of 1 trigger nothing further down the order, so the time remark is the
    // real rival here.
    data.Time = 30.0f;  // would be very fast too
    EXPECT_EQ(trends.GetTrend(data), Text("trends.first_win"));
}

TEST_F(QuendaTrendsManager, OrderIsAnniversaryThenStreakThenTime) {
    TrendRequestData data = Ordinary();
    // All three remarks apply at the start, and each step takes away the leading one: 51 is no
    // milestone and 11 is no notable streak, which leaves 60 s as very fast.
    data.WinsAtDifficulty = 50;
    data.WinStreak = 10;
    data.Time = 60.0f;
    EXPECT_EQ(trends.GetTrend(data), "50 puzzles solved on Medium!");
    data.WinsAtDifficulty = 51;
    EXPECT_EQ(trends.GetTrend(data), "Winning streak: 10!");
    data.WinStreak = 11;
    EXPECT_EQ(trends.GetTrend(data), Text("trends.time.very_fast"));
}

TEST_F(QuendaTrendsManager, AnniversaryNamesTheDifficultyInTheCurrentLanguage) {
    TrendRequestData data = Ordinary();
    data.WinsAtDifficulty = 200;
    data.Difficulty = GameDifficulty::Expert;
    EXPECT_EQ(trends.GetTrend(data), "200 puzzles solved on Expert!");

    // The same manager answers in the new language, so its texts must be looked up per call and
    // not kept from construction.
    localization.SetCurrentLanguage("de");
    const std::string german = *trends.GetTrend(data);
    // Looks for the number and the translated difficulty separately, so the German sentence may
    // order its words freely.
    EXPECT_NE(german.find("200"), std::string::npos) << german;
    EXPECT_NE(german.find(localization.GetText("difficulty.expert")), std::string::npos) << german;
}

TEST_F(QuendaTrendsManager, AnniversaryWithoutADifficultyFallsThrough) {
    TrendRequestData data = Ordinary();
    // 100 is a milestone, but the sentence needs a difficulty name. The trend steps aside and the
    // search goes on to the default line.
    data.WinsAtDifficulty = 100;
    data.Difficulty = GameDifficulty::None;
    EXPECT_EQ(trends.GetTrend(data), Text("trends.default"));
}

TEST(AnniversaryTrend, MilestoneNumbersOfWins) {
    // The accepted values are 10, 50, whole hundreds up to 900 and whole thousands from there on.
    // Hence 900 counts, while 1100 and 1500 do not.
    const std::vector<int> milestones = {10, 50, 100, 200, 500, 900, 1000, 2000, 5000, 10000};
    const std::vector<int> others = {-50, 0, 1, 9, 11, 20, 40, 60, 99, 150, 250, 999, 1100, 1500, 2500};
    for (int wins : milestones) EXPECT_TRUE(AnniversaryTrend::IsAnniversary(wins)) << wins;
    for (int wins : others) EXPECT_FALSE(AnniversaryTrend::IsAnniversary(wins)) << wins;
}

TEST(WinStreakTrend, NotableStreaks) {
    // The round tens stop at 40 and whole hundreds take over. 50 is thus a milestone for wins but
    // not a notable streak.
    const std::vector<int> notable = {3, 5, 10, 20, 30, 40, 100, 200, 1000};
    const std::vector<int> others = {-10, 0, 1, 2, 4, 6, 15, 49, 50, 60, 90, 150, 210};
    for (int streak : notable) EXPECT_TRUE(WinStreakTrend::IsNotableStreak(streak)) << streak;
    for (int streak : others) EXPECT_FALSE(WinStreakTrend::IsNotableStreak(streak)) << streak;
}

TEST_F(QuendaTrendsManager, StreakTextCarriesTheStreak) {
    TrendRequestData data = Ordinary();
    for (int streak : {20, 100}) {
        data.WinStreak = streak;
        EXPECT_EQ(trends.GetTrend(data), "Winning streak: " + std::to_string(streak) + "!");
    }
    data.WinStreak = 60;
    EXPECT_EQ(trends.GetTrend(data), Text("trends.default"));
}

TEST_F(QuendaTrendsManager, TimeRemarksByDifficultyAndDuration) {
    struct Case {
        float time;
        GameDifficulty difficulty;
        std::optional<std::string> key;  // none: no time remark, the default line
    };
    // Upper limits are inclusive: on Easy 70 s is still very fast and 70.5 s only fast. The very
    // fast limit depends on the difficulty, so 100 s is fast on Easy but very fast on Medium. The
    // slow remark includes its lower limit of 1800 s.
    const std::vector<Case> cases = {
        {0.0f, GameDifficulty::Easy, "trends.time.very_fast"},
        {70.0f, GameDifficulty::Easy, "trends.time.very_fast"},
        {70.5f, GameDifficulty::Easy, "trends.time.fast"},
        {100.0f, GameDifficulty::Easy, "trends.time.fast"},
        {100.0f, GameDifficulty::Medium, "trends.time.very_fast"},
        {120.0f, GameDifficulty::Expert, "trends.time.very_fast"},
        {120.5f, GameDifficulty::Hard, "trends.time.fast"},
        {300.0f, GameDifficulty::Hard, "trends.time.fast"},
        {300.5f, GameDifficulty::Hard, std::nullopt},
        {600.0f, GameDifficulty::Easy, std::nullopt},
        {1799.9f, GameDifficulty::Medium, std::nullopt},
        {1800.0f, GameDifficulty::Medium, "trends.time.slow"},
        {7200.0f, GameDifficulty::Easy, "trends.time.slow"},
    };
    for (const Case& c : cases) {
        TrendRequestData data = Ordinary();
        data.Time = c.time;
        data.Difficulty = c.difficulty;
        EXPECT_EQ(trends.GetTrend(data), Text(c.key.value_or("trends.default")))
            << c.time << " s at " << Game::Levels::ToString(c.difficulty);
    }
}

// A manager with no trends at all has nothing to say.
class EmptyTrendsManager final : public Game::Trends::TrendsManager {
public:
    using TrendsManager::AddTrend;
    using TrendsManager::TrendsManager;
};

TEST_F(QuendaTrendsManager, ManagerWithoutAnApplicableTrendGivesNothing) {
    EmptyTrendsManager empty(localization);
    EXPECT_EQ(empty.GetTrend(Ordinary()), std::nullopt);
    // Ownership of the trend passes to the manager. A trend that declines gives the same empty
    // result as having no trend, since no default line is registered here.
    empty.AddTrend(std::make_unique<TimeTrend>());
    EXPECT_EQ(empty.GetTrend(Ordinary()), std::nullopt) << "ten minutes make no time remark";
    EXPECT_THROW(empty.AddTrend(nullptr), Engine::ArgumentNullException);
}

}  // namespace
