// The game binary's display options end to end: headless screenshots, scripts and their
// exit codes. The binary is looked for next to this test executable and skipped when
// absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/launch/QuendaBinaryFixture.h"

namespace {

namespace fs = std::filesystem;

using QuendaTests::Outcome;

// Every run gets its own data folder inside the temporary one.
class QuendaDisplay : public QuendaTests::QuendaBinaryFixture {
protected:
    Outcome Start(const std::string& arguments) {
        return QuendaBinaryFixture::Start("--data-dir '" + (temp / "data").string() + "' " + arguments);
    }

    fs::path Script(const std::string& text) {
        fs::path file = temp / "play.script";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(QuendaDisplay, HeadlessScreenshotOfTheGalleryHasTheSimulatedSize) {
    fs::path shot = temp / "gallery.png";
    Outcome run = Start("--headless --demo toolkit --window 600x1000 --safe-area 0,60,0,30 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream png(shot, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
    auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    EXPECT_EQ(be32(16), 600);
    EXPECT_EQ(be32(20), 1000);
}

TEST_F(QuendaDisplay, ScriptRunsAndDumpsTheTree) {
    Outcome run =
        Start("--headless --demo toolkit --script '" + Script("tap gallery/safe/buttons/play\nwait 0.2\ndump\n").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"Play tapped\""), std::string::npos) << run.out;
}

TEST_F(QuendaDisplay, BadScriptLineExitsWithTwoAndItsLineNumber) {
    fs::path script = Script("wait 0.1\ntap menu/play\n");
    Outcome run = Start("--headless --demo toolkit --script '" + script.string() + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(script.string() + ":2: no object matches \"menu/play\""), std::string::npos) << run.err;
}

TEST_F(QuendaDisplay, InsetsLargerThanTheScreenAreAUsageError) {
    Outcome run = Start("--headless --window 100x200 --safe-area 60,0,60,0");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("quenda: "), std::string::npos) << run.err;
}

TEST_F(QuendaDisplay, PlainStartWithoutADisplayDrawsAFrameAndEnds) {
    Outcome run = Start("");  // the tests run with SDL's offscreen video driver
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
