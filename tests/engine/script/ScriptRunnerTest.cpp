#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/demo/ToolkitGallery.h"

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() : host(Options()) {
        Engine::UI::ToolkitGallery::Build(host.GetRuntime());
        host.Step();
    }

    // Static, because it is called in the initializer list before the members are constructed.
    static Engine::AppHostOptions Options() {
        Engine::AppHostOptions o;
        o.headless = true;
        return o;
    }

    // A new runner each time, but host, out and err are shared: output and errors from several
    // calls in one test add up.
    int Run(const std::string& script) {
        std::istringstream in(script);
        Engine::ScriptRunner runner(host, out, err);
        return runner.Run(in, "test.script");
    }

    // Buttons and links of the gallery report in this label, so its text shows which one was hit.
    // The label must exist at this path.
    std::string Status() {
        return host.GetRuntime().GetScene().Find("gallery/safe/status")->GetComponent<Engine::UI::Label>()->Text();
    }

    Engine::AppHost host;
    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, TapByPathPressesTheButton) {
    EXPECT_EQ(Run("# a comment\n\ntap gallery/safe/buttons/play\n"), 0) << err.str();
    EXPECT_EQ(Status(), "Play tapped");
    EXPECT_EQ(Run("tap safe/grid/cell12\n"), 0) << err.str();  // from a root's children
    EXPECT_EQ(Status(), "Cell 12 tapped");
}

// An object made since the last frame is aimed at where its layout group puts it.
TEST_F(ScriptRunnerTest, TapByPathAimsAtAFreshlyMadeObjectsLaidOutPlace) {
    struct Counter : Engine::Component, Engine::IPointerClickHandler {
        int clicks = 0;
        void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
    };
    auto* late = Engine::GameObject::Create("late", host.GetRuntime().GetScene().Find("gallery/safe/grid"));
    late->AddComponent<Engine::UI::Image>();
    auto* counter = late->AddComponent<Counter>();
    EXPECT_EQ(Run("tap gallery/safe/grid/late\n"), 0) << err.str();
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ScriptRunnerTest, TapByPointHitsWhatIsThere) {
    auto* cancel = host.GetRuntime().GetScene().Find("gallery/safe/buttons/cancel");
    // The rectangle is in screen coordinates, the same ones that tap X Y takes.
    Engine::Rect r = host.GetUi().ScreenRectOf(Engine::UI::RectTransform::Of(*cancel));
    EXPECT_EQ(Run("tap " + std::to_string(r.Center().x) + " " + std::to_string(r.Center().y) + "\n"), 0) << err.str();
    EXPECT_EQ(Status(), "Cancel tapped");
}

TEST_F(ScriptRunnerTest, TapOnACoveredButtonReachesTheCover) {
    auto* cover = Engine::GameObject::Create("cover", host.GetRuntime().GetScene().Find("gallery"));
    Engine::UI::RectTransform::Of(*cover).Set(Engine::UI::AnchorPreset::StretchAll);
    // Fully transparent, yet it still takes the tap: hits go by the image's rectangle and not by
    // what can be seen.
    cover->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color::Clear());
    // Still succeeds, because the path only chooses where to tap; the command does not demand that
    // the named object receives it.
    EXPECT_EQ(Run("tap gallery/safe/buttons/play\n"), 0);
    EXPECT_NE(Status(), "Play tapped");
}

TEST_F(ScriptRunnerTest, LinkTapOpensTheAddressThroughThePlatform) {
    auto* label = host.GetRuntime().GetScene().Find("gallery/safe/card/text")->GetComponent<Engine::UI::Label>();
    auto& rt = Engine::UI::RectTransform::Of(label->GetGameObject());
    // The link's rectangle is local to the label, so its centre goes through the label's transform
    // and then from world to screen.
    Engine::Vector2 link = host.GetUi().WorldToScreen(rt.TransformPoint(label->Layout().Links().at(0).rect.Center()));
    EXPECT_EQ(Run("tap " + std::to_string(link.x) + " " + std::to_string(link.y) + "\n"), 0) << err.str();
    EXPECT_EQ(Status(), "Link: https://example.org/toolkit");
    // A cast to a reference throws std::bad_cast if another backend is in use, so the test cannot
    // go on with the wrong one.
    auto& platform = dynamic_cast<Engine::HeadlessPlatform&>(Engine::Platform::Backend());
    ASSERT_EQ(platform.Calls().size(), 1u);
    EXPECT_EQ(platform.Calls()[0], (Engine::HeadlessPlatform::Call{"OpenUrl", {"https://example.org/toolkit"}}));
}

TEST_F(ScriptRunnerTest, WaitHoldDragAndKeysAdvanceTheFixedClock) {
    int back = 0;
    host.GetEvents().BackPressed.Add([&] { ++back; });
    double before = host.GetRuntime().GetTime().UnscaledTimeSinceStartup();
    EXPECT_EQ(Run("wait 0.5\nhold gallery/safe/buttons/play 0.25\ndrag gallery/safe/grid 40 0\nkey escape\nkey back\n"), 0)
        << err.str();
    double after = host.GetRuntime().GetTime().UnscaledTimeSinceStartup();
    // 30 + (15 + 1) + (1 + 8 + 1) + 2 frames of 1/60 s.
    EXPECT_NEAR(after - before, 58.0 / 60, 1e-3);
    // Both names, escape and back, raise the same event.
    EXPECT_EQ(back, 2);
}

// A dropped file reaches the runtime's listeners with its name, as the window's drop would.
TEST_F(ScriptRunnerTest, DropHandsTheFileToTheRuntime) {
    std::vector<std::string> dropped;
    auto listening = host.GetRuntime().FileDropped.Subscribe([&](const std::string& path) { dropped.push_back(path); });
    EXPECT_EQ(Run("drop /tmp/puzzle.txt\n"), 0) << err.str();
    EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/puzzle.txt"}));
}

// Buttons, Shift and keys with modifiers reach the handlers as a player's would.
TEST_F(ScriptRunnerTest, TapsWithEveryButtonDragsBetweenObjectsAndKeysWithModifiers) {
    struct Recorder : Engine::Component, Engine::IPointerClickHandler, Engine::IDragHandler {
        std::vector<std::string> log;
        void OnPointerClick(Engine::PointerEventData& e) override {
            log.push_back("click " + std::to_string(static_cast<int>(e.button)) + (e.modifiers.shift ? " shift" : ""));
        }
        void OnDrag(Engine::PointerEventData& e) override {
            if (log.empty() || log.back().rfind("drag", 0) != 0)
                log.push_back("drag " + std::to_string(static_cast<int>(e.button)));
        }
    };
    auto* grid = host.GetRuntime().GetScene().Find("gallery/safe/grid");
    auto* recorder = grid->AddComponent<Recorder>();
    auto* clicks = grid->Find("cell1")->AddComponent<Recorder>();
    std::vector<std::string> keys;
    host.GetEvents().KeyPressed.Add([&](Engine::KeyEventData& k) {
        keys.push_back(std::string(Engine::KeyName(k.key)) + (k.modifiers.ctrl ? " ctrl" : "") +
                       (k.modifiers.shift ? " shift" : ""));
    });
    EXPECT_EQ(Run("tap safe/grid/cell1\ntap safe/grid/cell1 right\ntap safe/grid/cell1 middle\n"
                  "tap safe/grid/cell1 shift+left\ndrag safe/grid/cell0 to safe/grid/cell3 right\n"
                  "key up\nkey h\nkey .\nkey ctrl+z\nkey ctrl+shift+z\nkey shift+space\nkey f11\n"),
              0)
        << err.str();
    EXPECT_EQ(clicks->log, (std::vector<std::string>{"click 0", "click 1", "click 2", "click 0 shift"}));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"drag 1"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"up", "h", "period", "z ctrl", "z ctrl shift", "space shift"}))
        << "F11 is the host's full-screen key, not the game's";
    EXPECT_TRUE(host.IsFullscreen());
    EXPECT_EQ(Run("key alt+enter\nkey alt+return\nkey alt+enter\n"), 0) << err.str();
    EXPECT_FALSE(host.IsFullscreen()) << "Alt+Enter toggles it too";
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_FALSE(host.GetEvents().Modifiers().shift) << "Shift is let go after its press";
}

struct BadLine {
    const char* script;
    const char* message;  // expected on the error stream
};

// Inherits the gallery fixture and adds the parameter, so each bad line gets its own fresh host.
class ScriptErrors : public ScriptRunnerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScriptErrors, StopAtTheLineWithExitCodeTwo) {
    EXPECT_EQ(Run(GetParam().script), Engine::ScriptRunner::ErrorExitCode);
    // Compares the whole stream, so a second message or any extra text also fails.
    EXPECT_EQ(err.str(), GetParam().message);
    EXPECT_NE(Status(), "Cancel tapped") << "nothing after the bad line runs";
}

INSTANTIATE_TEST_SUITE_P(
    ScriptRunner, ScriptErrors,
    ::testing::Values(
        BadLine{"wait 0\njump 3\ntap gallery/safe/buttons/cancel\n", "test.script:2: unknown command \"jump\"\n"},
        BadLine{"tap menu/nothing\ntap gallery/safe/buttons/cancel\n", "test.script:1: no object matches \"menu/nothing\"\n"},
        BadLine{"wait soon\n", "test.script:1: usage: wait SECONDS (0 to 3600)\n"},
        BadLine{"wait -1\n", "test.script:1: usage: wait SECONDS (0 to 3600)\n"},
        BadLine{"\n\nhold gallery 1 2\n", "test.script:3: usage: hold PATH SECONDS\n"},
        BadLine{"key f2\n",
                "test.script:1: unknown key \"f2\" (escape, back, enter, space, tab, up, down, left, right, "
                "backspace, period, f1, f11, a to z; ctrl+, shift+, alt+ in front)\n"},
        BadLine{"key meta+z\n",
                "test.script:1: unknown key \"meta+z\" (escape, back, enter, space, tab, up, down, "
                "left, right, backspace, period, f1, f11, a to z; ctrl+, shift+, alt+ in front)\n"},
        BadLine{"tap gallery sideways\n", "test.script:1: usage: tap PATH [left|right|middle|shift+left] | tap X Y [BUTTON]\n"},
        BadLine{"drag gallery to\n",
                "test.script:1: usage: drag PATH DX DY [BUTTON] | drag PATH to PATH [BUTTON] | drag X Y DX DY [BUTTON]\n"},
        BadLine{"tap 10\n", "test.script:1: no object matches \"10\"\n"}));

// Ctrl+Q is the window's close button: the run ends there, as a player's would.
TEST_F(ScriptRunnerTest, CtrlQQuitsAndNothingAfterItIsPlayed) {
    EXPECT_EQ(Run("tap gallery/safe/buttons/play\nkey ctrl+q\ntap no/such/object\n"), 0) << err.str();
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_EQ(Status(), "Play tapped");
    using Engine::Key;
    EXPECT_TRUE(Engine::AppHost::IsQuitKey(Key::Q, {.ctrl = true}));
    EXPECT_FALSE(Engine::AppHost::IsQuitKey(Key::Q, {}));
    EXPECT_FALSE(Engine::AppHost::IsQuitKey(Key::Q, {.shift = true, .ctrl = true}));
}

TEST_F(ScriptRunnerTest, ScreenshotWritesAndAnUnwritableOneFails) {
    // The process id keeps test runs that share the temporary folder from using the same file.
    auto file = std::filesystem::temp_directory_path() / ("quenda_script_" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(Run("screenshot " + file.string() + "\n"), 0) << err.str();
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
    // A write that fails is not a bad line: the script stops with the write's own code.
    EXPECT_EQ(Run("screenshot /nonexistent-folder/shot.png\n"), Engine::ScriptRunner::WriteFailedExitCode);
    // rfind from position 0 matches only at the start, so this is a prefix check; the rest of the
    // message may vary.
    EXPECT_EQ(err.str().rfind("test.script:1: Cannot write the screenshot", 0), 0u) << err.str();
}

TEST_F(ScriptRunnerTest, DumpListsNamesFlagsRectanglesAndTexts) {
    host.GetRuntime().GetScene().Find("gallery/safe/fade")->SetActive(false);
    EXPECT_EQ(Run("dump\n"), 0);
    std::string dump = out.str();
    // The root comes first, without indentation; the title below is four spaces in.
    EXPECT_EQ(dump.rfind("gallery (0.0, 0.0, 412.0, 860.0)\n", 0), 0u) << dump;
    EXPECT_NE(dump.find("\n    title ("), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Toolkit\""), std::string::npos);
    EXPECT_NE(dump.find("fade [inactive] ("), std::string::npos);
}

// A resize reaches the screen facts and the picture at once; locate prints where a tap
// on an object would land, at the new size.
TEST_F(ScriptRunnerTest, ResizeChangesTheScreenAndLocateFollowsTheLayout) {
    EXPECT_EQ(Run("locate gallery/safe/buttons/play\nresize 800 500\nlocate gallery/safe/buttons/play\n"), 0) << err.str();
    EXPECT_EQ(Engine::Screen::Width(), 800);
    EXPECT_EQ(Engine::Screen::Height(), 500);
    EXPECT_EQ(host.GetRenderer().Width(), 800);
    std::istringstream lines(out.str());
    std::string word, path;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Each locate prints a word, the path and two whole numbers, so these eight reads take both
    // lines.
    lines >> word >> path >> x1 >> y1 >> word >> path >> x2 >> y2;
    EXPECT_EQ(path, "gallery/safe/buttons/play");
    EXPECT_TRUE(x1 != x2 || y1 != y2) << "the button moved with the layout";
    EXPECT_GT(x2, 0);
    EXPECT_LT(x2, 800);
    EXPECT_LT(y2, 500);
    // The tap is valid and runs; the zero width is what stops the script.
    EXPECT_EQ(Run("tap 1 1\nresize 0 500\n"), Engine::ScriptRunner::ErrorExitCode);
    EXPECT_NE(err.str().find("usage: resize WIDTH HEIGHT"), std::string::npos) << err.str();
}

TEST_F(ScriptRunnerTest, MissingFileIsAnError) {
    Engine::ScriptRunner runner(host, out, err);
    EXPECT_EQ(runner.RunFile("/nonexistent-folder/none.script"), Engine::ScriptRunner::ErrorExitCode);
    EXPECT_EQ(err.str(), "/nonexistent-folder/none.script:0: cannot read the script: No such file or directory\n");
    // Emptied between the cases, since the one runner keeps writing to the same stream.
    err.str("");
    const auto folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(runner.RunFile(folder), Engine::ScriptRunner::ErrorExitCode);
    EXPECT_EQ(err.str(), folder.string() + ":0: cannot read the script: Is a directory\n");
    err.str("");
    std::istringstream endless("wait 0\n" + std::string(Engine::ScriptRunner::MaxLineBytes + 1, 'x'));
    EXPECT_EQ(runner.Run(endless, "long"), Engine::ScriptRunner::ErrorExitCode);
    EXPECT_EQ(err.str(), "long:2: the line is longer than 4096 bytes\n");
}

}  // namespace
