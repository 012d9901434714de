#include "data/migration/MigrationToolBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/TempPreferences.h"
#include "data/migration/IMigrationStep.h"
#include "data/migration/IVersionSherlock.h"
#include "data/migration/MigrationFailedException.h"
#include "data/migration/VersionFetchingException.h"
#include "engine/support/LogRecorder.h"

using namespace Data::User::Migration;

namespace {

class ScriptedStep final : public IMigrationStep {
public:
    ScriptedStep(std::uint64_t newVersion, std::function<void()> work) : _newVersion(newVersion), _work(std::move(work)) {}
    std::uint64_t NewVersion() const override { return _newVersion; }
    void Execute() override { _work(); }
    void Dispose() override { ++disposed; }
    // Counted rather than flagged, so a test also notices a step disposed twice.
    int disposed = 0;

private:
    std::uint64_t _newVersion;
    std::function<void()> _work;
};

class FixedSherlock final : public IVersionSherlock {
public:
    // The counter is a reference into the tool because the tool's base receives ownership of this
    // object, and a count kept here would be lost with it.
    FixedSherlock(std::uint64_t version, int& disposed) : _version(version), _disposed(disposed) {}
    std::uint64_t DetermineVersionOrThrow() override { return _version; }
    void Dispose() override { ++_disposed; }

private:
    std::uint64_t _version;
    int& _disposed;
};

class ScriptedTool final : public MigrationToolBase {
public:
    explicit ScriptedTool(Data::IStorageProvider& storage) : MigrationToolBase(storage) {}

    std::optional<std::uint64_t> detected;
    int sherlockDisposed = 0;
    // Keyed by the version a step starts from; the version it leads to is in the step itself.
    std::map<std::uint64_t, std::unique_ptr<ScriptedStep>> steps;

protected:
    std::unique_ptr<IVersionSherlock> GetVersionSherlock() override {
        // An empty detected version stands for a tool that has no detector at all.
        if (!detected) return nullptr;
        return std::make_unique<FixedSherlock>(*detected, sherlockDisposed);
    }
    bool TryFindNextStep(std::uint64_t version, IMigrationStep*& step) override {
        const auto it = steps.find(version);
        if (it == steps.end()) return false;
        // Only lent out: the map keeps ownership, so tests can read the disposed count after the
        // run.
        step = it->second.get();
        return true;
    }
};

class MigrationToolBaseTest : public ::testing::Test {
protected:
    // Must be declared before the tool, which is built on its storage and has to be destroyed
    // first.
    QuendaTests::TempPreferences prefs;
    ScriptedTool tool{prefs.Storage()};
    std::vector<std::string> onDiskDuringSteps;

    std::string OnDisk() {
        // A second store reads the file afresh, so it sees only what has really been written and
        // not values still in memory.
        Engine::PreferenceStore file(prefs.Folder() / "prefs.json");
        return file.GetString(MigrationToolBase::VersionKey, "<missing>");
    }
    void AddStep(std::uint64_t from, std::uint64_t to, std::function<void()> extra = {}) {
        // The version is noted before the extra work, so a step that throws still leaves its
        // entry. The test of extra matters because calling an empty std::function throws.
        tool.steps[from] = std::make_unique<ScriptedStep>(to, [this, extra] {
            onDiskDuringSteps.push_back(OnDisk());
            if (extra) extra();
        });
    }
};

}  // namespace

TEST_F(MigrationToolBaseTest, EachStepStartsOnlyAfterThePreviousVersionIsOnDisk) {
    tool.detected = 0;
    AddStep(0, 1);
    AddStep(1, 2);
    AddStep(2, 5);
    EXPECT_TRUE(tool.TryMigrateUserData());
    // The detected 0 is saved before the first step, then 1 and 2 before the next ones; the 5
    // written after the last step shows that versions may skip numbers.
    EXPECT_EQ(onDiskDuringSteps, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(OnDisk(), "5");
    EXPECT_EQ(tool.ActualVersion(), std::optional<std::uint64_t>(5));
    EXPECT_EQ(tool.sherlockDisposed, 1);
    for (const auto& [from, step] : tool.steps) EXPECT_EQ(step->disposed, 1) << from;
}

TEST_F(MigrationToolBaseTest, AStoredVersionSkipsDetectionAndEarlierSteps) {
    prefs.Storage().SetValue(MigrationToolBase::VersionKey, std::uint64_t{1});
    // Would lead to step 0 if it were used, but the stored 1 wins, so only the step from 1 to 2
    // runs.
    tool.detected = 0;
    AddStep(0, 1);
    AddStep(1, 2);
    EXPECT_TRUE(tool.TryMigrateUserData());
    EXPECT_EQ(onDiskDuringSteps.size(), 1u);
    EXPECT_EQ(tool.steps[0]->disposed, 0);
    EXPECT_EQ(tool.sherlockDisposed, 0);
}

TEST_F(MigrationToolBaseTest, NothingToDoIsFalseAndStoresTheDetectedVersion) {
    tool.detected = 3;
    // No step starts from 3, so nothing runs, yet the detected version is still saved.
    AddStep(0, 1);
    EXPECT_FALSE(tool.TryMigrateUserData());
    EXPECT_EQ(OnDisk(), "3");
}

TEST_F(MigrationToolBaseTest, WithoutAVersionOrADetectorItCannotStart) {
    try {
        tool.TryMigrateUserData();
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const VersionFetchingException& error) {
        EXPECT_STREQ(error.what(), "Can't get or determine data scheme version!");
    }
    EXPECT_EQ(OnDisk(), "<missing>");
}

TEST_F(MigrationToolBaseTest, AFailingStepIsDisposedLoggedAndReportedWithItsStartVersion) {
    Tests::LogRecorder log;
    tool.detected = 0;
    AddStep(0, 1);
    // The step from 0 to 1 has succeeded by now, so 1 stays on disk as the version to resume from,
    // and the step from 2 is never touched.
    AddStep(1, 2, [] { throw std::runtime_error("disk full"); });
    AddStep(2, 3);
    try {
        tool.TryMigrateUserData();
        FAIL();
    } catch (const MigrationFailedException& error) {
        EXPECT_STREQ(error.what(), "Error while migrating from version 1");
        EXPECT_EQ(error.CurrentVersion(), 1u);
        EXPECT_EQ(error.InnerMessage(), "disk full");
        // Rethrowing shows that the original exception type is kept, not just its message.
        EXPECT_THROW(std::rethrow_exception(error.InnerException()), std::runtime_error);
    }
    EXPECT_EQ(OnDisk(), "1");
    EXPECT_EQ(tool.steps[1]->disposed, 1);
    EXPECT_EQ(tool.steps[2]->disposed, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("disk full"));
}

TEST_F(MigrationToolBaseTest, AStepThatDoesNotRaiseTheVersionFailsInsteadOfLooping) {
    Tests::LogRecorder log;
    tool.detected = 4;
    // Ends on the version it starts from, so looking up the next step would find this same one
    // again without end.
    AddStep(4, 4);
    EXPECT_THROW(tool.TryMigrateUserData(), MigrationFailedException);
    EXPECT_EQ(OnDisk(), "4");
    EXPECT_EQ(tool.steps[4]->disposed, 1);
    // Reported like any other failed step, so start-up and the log tell the same story.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Error while migrating from version 4"));
}

TEST_F(MigrationToolBaseTest, TheVersionIsReadOnceAndCached) {
    prefs.Storage().SetValue(MigrationToolBase::VersionKey, std::uint64_t{2});
    EXPECT_EQ(tool.ActualVersion(), std::optional<std::uint64_t>(2));
    // Changes the storage behind the tool's back; the tool still answers 2.
    prefs.Storage().SetValue(MigrationToolBase::VersionKey, std::uint64_t{9});
    EXPECT_EQ(tool.ActualVersion(), std::optional<std::uint64_t>(2));
}

TEST_F(MigrationToolBaseTest, AnUnreadableStoredVersionIsIgnoredWithAWarningAndWorkedOutAgain) {
    struct Case {
        const char* name;
        std::function<void(Engine::PreferenceStore&)> store;
    };
    const std::vector<Case> cases{
        {"an integer kind", [](auto& s) { s.SetInt(MigrationToolBase::VersionKey, 3); }},
        {"minus one", [](auto& s) { s.SetString(MigrationToolBase::VersionKey, "-1"); }},
        {"letters", [](auto& s) { s.SetString(MigrationToolBase::VersionKey, "abc"); }},
        {"empty", [](auto& s) { s.SetString(MigrationToolBase::VersionKey, ""); }},
        {"past 64 bits", [](auto& s) { s.SetString(MigrationToolBase::VersionKey, "99999999999999999999999"); }},
        {"a long text", [](auto& s) { s.SetString(MigrationToolBase::VersionKey, std::string(100000, 'x')); }},
    };
    for (const auto& c : cases) {
        // A new tool for each case, because a version once read is cached. Creating it before the
        // bad value is stored is fine, as the version is read only during the migration.
        ScriptedTool fresh(prefs.Storage());
        fresh.detected = 3;
        // Would run if an unreadable value were taken for version 0 instead of being detected
        // again as 3.
        fresh.steps[0] = std::make_unique<ScriptedStep>(1, [] { FAIL() << "step 1 ran"; });
        c.store(prefs.Store());
        // Starts after the bad value is stored, so the one warning counted comes from the
        // migration.
        Tests::LogRecorder log;
        EXPECT_FALSE(fresh.TryMigrateUserData()) << c.name;
        EXPECT_EQ(OnDisk(), "3") << c.name;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << c.name;
        // Guards against the 100000-character value being copied whole into the log.
        for (const auto& [level, line] : log.Lines()) EXPECT_LT(line.size(), 1000u) << c.name;
    }
}
