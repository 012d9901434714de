#include "engine/render/GlProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"

using Engine::GlProbe;
using Verdict = GlProbe::Verdict;

namespace {

// Whether a window loads GL decides whether a player's real GPU is used, so every way of
// knowing (the system's signs, a kept answer, a probe's) is checked, and that a failed
// probe falls back to the GL renderer as before.
TEST(GlProbe, DecidesFromTheSystemThenTheKeptAnswerThenTheProbe) {
    const Engine::SoftwareGl::Facts renderNode{"x11", true, "", ""};
    const Engine::SoftwareGl::Facts noDevice{"x11", false, "", ""};
    struct Case {
        const char* name;
        Engine::SoftwareGl::Facts facts;
        bool probeHandedOver;
        std::optional<Verdict> remembered;
        Verdict probeSays;
        bool probed;
        bool makeGl;
        std::optional<Verdict> remember;
    };
    const Case cases[] = {
        {"no GPU device: software, nothing asked", noDevice, true, std::nullopt, Verdict::Gpu, false, false, std::nullopt},
        {"no probe handed over: GL made and asked", renderNode, false, std::nullopt, Verdict::Software, false, true,
         std::nullopt},
        {"kept software", renderNode, true, Verdict::Software, Verdict::Gpu, false, false, std::nullopt},
        {"kept GPU", renderNode, true, Verdict::Gpu, Verdict::Software, false, true, std::nullopt},
        {"probe finds software", renderNode, true, std::nullopt, Verdict::Software, true, false, Verdict::Software},
        {"probe finds a GPU", renderNode, true, std::nullopt, Verdict::Gpu, true, true, Verdict::Gpu},
        {"probe fails or hangs", renderNode, true, std::nullopt, Verdict::Unknown, true, true, std::nullopt},
        {"a kept unknown asks again", renderNode, true, Verdict::Unknown, Verdict::Software, true, false, Verdict::Software},
    };
    for (const Case& c : cases) {
        bool probed = false;
        std::function<Verdict()> probe;
        if (c.probeHandedOver)
            probe = [&] {
                probed = true;
                return c.probeSays;
            };
        const GlProbe::Decision decision = GlProbe::Decide(c.facts, c.remembered, probe);
        EXPECT_EQ(probed, c.probed) << c.name;
        EXPECT_EQ(decision.makeGl, c.makeGl) << c.name;
        EXPECT_EQ(decision.remember, c.remember) << c.name;
    }
}

// The probe is another process: only its clean "gpu" or "software" counts.
TEST(GlProbe, RunReadsOnlyAClearAnswerFromACommandThatEndsInTime) {
    struct Case {
        const char* name;
        std::vector<std::string> command;
        std::string environment;
        Verdict expected;
    };
    const auto sh = [](const char* script) { return std::vector<std::string>{"/bin/sh", "-c", script}; };
    const Case cases[] = {
        {"gpu", sh("echo gpu"), "", Verdict::Gpu},
        {"software", sh("echo software"), "", Verdict::Software},
        {"its environment is handed on", sh("echo \"$PROBE_ANSWER\""), "PROBE_ANSWER=software", Verdict::Software},
        {"another word", sh("echo maybe"), "", Verdict::Unknown},
        {"nothing said", sh("true"), "", Verdict::Unknown},
        {"an answer with a failing exit", sh("echo gpu; exit 1"), "", Verdict::Unknown},
        {"a crash", sh("echo gpu; kill -SEGV $$"), "", Verdict::Unknown},
        {"a hang is killed at the deadline", sh("sleep 30; echo gpu"), "", Verdict::Unknown},
        {"a command that is not there", {"/nonexistent/quenda-probe"}, "", Verdict::Unknown},
        {"no command", {}, "", Verdict::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlProbe::Run(c.command, c.environment, std::chrono::milliseconds(300)), c.expected) << c.name;
}

TEST(GlProbe, KeepsAnAnswerPerSystemForAWeekAndSurvivesABadFile) {
    Tests::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "cache" / "com.example.Game" / "gl-renderer";
    const std::time_t now = 1'800'000'000;
    EXPECT_EQ(GlProbe::Remembered(file, "here", now), std::nullopt) << "nothing kept yet";

    GlProbe::Remember(file, "here", Verdict::Software, now);
    GlProbe::Remember(file, "docked", Verdict::Gpu, now);
    EXPECT_EQ(GlProbe::Remembered(file, "here", now + 60), Verdict::Software);
    EXPECT_EQ(GlProbe::Remembered(file, "docked", now + 60), Verdict::Gpu);
    EXPECT_EQ(GlProbe::Remembered(file, "elsewhere", now), std::nullopt);
    const auto week = std::chrono::duration_cast<std::chrono::seconds>(GlProbe::KeptFor).count();
    EXPECT_EQ(GlProbe::Remembered(file, "here", now + week + 1), std::nullopt) << "asked again after a week";
    EXPECT_EQ(GlProbe::Remembered(file, "here", now - 3600), std::nullopt) << "a clock set back asks again";

    // A new answer replaces the old; a key with a tab or line break cannot split a line.
    GlProbe::Remember(file, "here", Verdict::Gpu, now + 5);
    EXPECT_EQ(GlProbe::Remembered(file, "here", now + 6), Verdict::Gpu);
    GlProbe::Remember(file, "odd\tkey\nhere", Verdict::Software, now);
    EXPECT_EQ(GlProbe::Remembered(file, "odd\tkey\nhere", now), Verdict::Software);
    EXPECT_EQ(GlProbe::Remembered(file, "docked", now), Verdict::Gpu);

    // Only the newest few systems are kept.
    for (int i = 0; i < 20; ++i) GlProbe::Remember(file, "system " + std::to_string(i), Verdict::Gpu, now + 100 + i);
    EXPECT_EQ(GlProbe::Remembered(file, "system 19", now + 200), Verdict::Gpu);
    EXPECT_EQ(GlProbe::Remembered(file, "system 0", now + 200), std::nullopt);

    // A damaged file keeps nothing and is written anew.
    std::ofstream(file) << "v1\tsoon\tgpu\there\nnot a line\n\xff\xfe\n";
    EXPECT_EQ(GlProbe::Remembered(file, "here", now), std::nullopt);
    GlProbe::Remember(file, "here", Verdict::Software, now);
    EXPECT_EQ(GlProbe::Remembered(file, "here", now), Verdict::Software);
}

TEST(GlProbe, CacheFileFollowsTheUsersCacheFolderAndAnythingElseIsNotTheProbe) {
    char program[] = "quenda";
    char other[] = "--play";
    char* argv[] = {program, other, nullptr};
    EXPECT_EQ(GlProbe::RunIfAsked(2, argv), std::nullopt);
    EXPECT_EQ(GlProbe::RunIfAsked(1, argv), std::nullopt);
    EXPECT_TRUE(GlProbe::CacheFile("").empty());
    const std::string key = GlProbe::SystemKey("x11");
    EXPECT_NE(key.find("video=x11"), std::string::npos);
    EXPECT_EQ(key.find('\t'), std::string::npos);
    EXPECT_NE(GlProbe::SystemKey("wayland"), key);
}

}  // namespace
