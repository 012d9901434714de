#include "engine/script/ScriptRunner.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

#include "engine/core/FloatChars.h"
#include "engine/platform/AppHost.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// There is no quoting, so a name with a blank in it becomes several words. A blank line gives an
// empty list.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

bool ParseFloat(const std::string& text, float& value) {
    auto [end, ec] = FloatFromChars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Bounds the number of frames that wait and hold can run: at a step of 0.02 seconds, 3600 seconds
// make 180000.
constexpr float MaxWaitSeconds = 3600.0f;

struct ButtonWord {
    PointerButton button;
    bool shift;
};

std::optional<ButtonWord> ParseButton(const std::string& word) {
    if (word == "left") return ButtonWord{PointerButton::Primary, false};
    if (word == "right") return ButtonWord{PointerButton::Secondary, false};
    if (word == "middle") return ButtonWord{PointerButton::Middle, false};
    if (word == "shift+left") return ButtonWord{PointerButton::Primary, true};
    return std::nullopt;
}

// "ctrl+shift+z": the key is the last part, the modifiers come before it.
std::optional<KeyEventData> ParseKey(std::string_view text) {
    KeyEventData data;
    // Each pass cuts one modifier off the front: "ctrl+shift+z" becomes "shift+z", then "z", which
    // ends the loop. A plus in last place stays as part of the key name.
    while (true) {
        const auto plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 == text.size()) break;
        const std::string_view modifier = text.substr(0, plus);
        if (modifier == "ctrl") data.modifiers.ctrl = true;
        else if (modifier == "shift") data.modifiers.shift = true;
        else if (modifier == "alt") data.modifiers.alt = true;
        else return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    const auto key = KeyFromName(text);
    if (!key) return std::nullopt;
    data.key = *key;
    return data;
}

void DumpObject(const GameObject& object, const UI::UiSystem& ui, int depth, std::ostream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name();
    if (!object.ActiveSelf()) out << " [inactive]";
    if (auto* rt = UI::RectTransform::Find(object)) {
        Rect r = ui.ScreenRectOf(*rt);
        out << std::fixed << std::setprecision(1) << " (" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
        out.unsetf(std::ios::fixed);
    }
    if (auto* label = object.GetComponent<UI::Label>()) out << " \"" << label->PlainText() << "\"";
    out << '\n';
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DumpObject(*object.GetChild(i), ui, depth + 1, out);
}

}  // namespace

// getline that stops one character past MaxLineBytes, so an endless line (a script
// linked to /dev/zero) is refused rather than read.
bool ScriptRunner::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // The true keeps the sentry from skipping leading whitespace. Skipping would swallow newlines
    // as well, and blank lines would be missing from Run's line numbers.
    std::istream::sentry ok(in, true);
    if (!ok) return false;
    // Tells a last line without a newline, which still counts, from the end of the input: "a\nb"
    // and "a\nb\n" both give two lines.
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        line.push_back(static_cast<char>(c));
        // An overlong line ends the script, so its rest is never read.
        if (line.size() > MaxLineBytes) return true;
    }
    return any;
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::error_code ignored;
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    if (std::filesystem::is_directory(file, ignored)) {
        _err << file.string() << ":0: cannot read the script: " << std::strerror(EISDIR) << '\n';
        return ErrorExitCode;
    }
    std::ifstream in(file);
    if (!in) {
        _err << file.string() << ":0: cannot read the script: " << std::strerror(errno) << '\n';
        return ErrorExitCode;
    }
    return Run(in, file.string());
}

int ScriptRunner::Run(std::istream& script, std::string_view name) {
    std::string line;
    int number = 0;
    while (ReadLine(script, line)) {
        ++number;
        if (line.size() > MaxLineBytes) {
            _err << name << ':' << number << ": the line is longer than " << MaxLineBytes << " bytes\n";
            return ErrorExitCode;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words = Split(line);
        if (words.empty() || words[0][0] == '#') continue;
        std::string error;
        try {
            error = Execute(words);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty()) {
            _err << name << ':' << number << ": " << error << '\n';
            if (_writeFailed) return WriteFailedExitCode;
            return ErrorExitCode;
        }
        // The player quit (Ctrl+Q): as in a window, nothing after it happens.
        if (_host.QuitRequested()) break;
    }
    return 0;
}

// A match from a scene root wins; otherwise the roots are searched in order and the first match is
// taken.
GameObject* ScriptRunner::Resolve(std::string_view path) const {
    if (path.empty()) return nullptr;
    Scene& scene = _host.GetRuntime().GetScene();
    if (GameObject* found = scene.Find(path)) return found;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (GameObject* found = scene.GetRoot(i)->Find(path)) return found;
    return nullptr;
}

// Returns an error text and leaves point alone, or returns an empty string with point set. Callers
// check the word count first, so index is in range.
std::string ScriptRunner::Target(const std::vector<std::string>& words, std::size_t index, Vector2& point) const {
    GameObject* object = Resolve(words[index]);
    if (!object) return "no object matches \"" + words[index] + "\"";
    auto* rt = UI::RectTransform::Find(*object);
    if (!rt) return "\"" + words[index] + "\" has no rectangle to aim at";
    // Aim at where the object is now, even if it was made since the last frame.
    _host.GetUi().UpdateLayout();
    point = _host.GetUi().ScreenRectOf(*rt).Center();
    return {};
}

void ScriptRunner::Frames(float seconds) {
    float step = _host.Options().fixedStep;
    // Rounds up to whole frames, at least one: 0.05 seconds at a step of 0.02 is 2.5, so 3 frames,
    // and 0 seconds gives 1. The small subtraction absorbs rounding error in the division: a
    // quotient of 5.0000005 gives 5 frames, not 6.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-4f)));
    for (int i = 0; i < frames; ++i) _host.Step();
}

std::string ScriptRunner::Execute(const std::vector<std::string>& w) {
    const std::string& command = w[0];
    EventSystem& events = _host.GetEvents();
    auto usage = [&](const char* form) { return "usage: " + std::string(form); };
    if (command == "tap") {
        constexpr const char* form = "tap PATH [left|right|middle|shift+left] | tap X Y [BUTTON]";
        std::vector<std::string> args(w.begin() + 1, w.end());
        std::string button = "left";
        if (!args.empty() && ParseButton(args.back())) {
            button = args.back();
            args.pop_back();
        }
        Vector2 p;
        if (args.size() == 2) {
            if (!ParseFloat(args[0], p.x) || !ParseFloat(args[1], p.y)) return usage(form);
        } else if (args.size() == 1) {
            if (auto error = Target(w, 1, p); !error.empty()) return error;
        } else {
            return usage(form);
        }
        Press({p}, button);
        return {};
    }
    if (command == "hold") {
        float seconds = 0;
        if (w.size() != 3 || !ParseFloat(w[2], seconds) || seconds < 0 || seconds > MaxWaitSeconds)
            return usage("hold PATH SECONDS");
        Vector2 p;
        if (auto error = Target(w, 1, p); !error.empty()) return error;
        events.PointerDown(p);
        Frames(seconds);
        events.PointerUp(p);
        _host.Step();
        return {};
    }
    if (command == "drag") {
        constexpr const char* form = "drag PATH DX DY [BUTTON] | drag PATH to PATH [BUTTON] | drag X Y DX DY [BUTTON]";
        std::vector<std::string> args(w.begin(), w.end());
        std::string button = "left";
        if (args.size() > 4 && ParseButton(args.back())) {
            button = args.back();
            args.pop_back();
        }
        Vector2 from, to;
        if (args.size() == 5) {
            Vector2 d;
            if (!ParseFloat(args[1], from.x) || !ParseFloat(args[2], from.y) || !ParseFloat(args[3], d.x) ||
                !ParseFloat(args[4], d.y))
                return usage(form);
            to = from + d;
        } else if (args.size() != 4) {
            return usage(form);
        } else if (auto error = Target(args, 1, from); !error.empty()) {
            return error;
        } else if (args[2] == "to") {
            if (auto error = Target(args, 3, to); !error.empty()) return error;
        } else {
            Vector2 d;
            if (!ParseFloat(args[2], d.x) || !ParseFloat(args[3], d.y)) return usage(form);
            to = from + d;
        }
        constexpr int Steps = 8;
        std::vector<Vector2> points;
        for (int i = 0; i <= Steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / Steps));
        Press(points, button);
        return {};
    }
    if (command == "key") {
        if (w.size() != 2) return usage("key [ctrl+|shift+|alt+]NAME");
        const auto key = ParseKey(w[1]);
        if (!key)
            return "unknown key \"" + w[1] +
                   "\" (escape, back, enter, space, tab, up, down, left, right, backspace, period, f1, f11, a to z; "
                   "ctrl+, shift+, alt+ in front)";
        if (AppHost::IsFullscreenKey(key->key, key->modifiers)) {
            _host.SetFullscreen(!_host.IsFullscreen());
            _host.Step();
            return {};
        }
        if (AppHost::IsQuitKey(key->key, key->modifiers)) {
            _host.OnWindowEvent(AppHost::WindowEvent::CloseRequested);
            return {};
        }
        // The key belongs to the frame that follows, as a real key press would.
        events.BeginFrame();
        events.KeyDown(key->key, key->modifiers);
        events.SetModifiers({});
        _host.GetRuntime().Tick(_host.Options().fixedStep);
        _host.Draw();
        return {};
    }
    if (command == "resize") {
        float width = 0, height = 0;
        if (w.size() != 3 || !ParseFloat(w[1], width) || !ParseFloat(w[2], height) || width < 1 || height < 1 || width > 16384 ||
            height > 16384)
            return usage("resize WIDTH HEIGHT (pixels, 1 to 16384)");
        _host.Resize(static_cast<int>(width), static_cast<int>(height));
        _host.Step();
        return {};
    }
    if (command == "wait") {
        float seconds = 0;
        if (w.size() != 2 || !ParseFloat(w[1], seconds) || seconds < 0 || seconds > MaxWaitSeconds)
            return usage("wait SECONDS (0 to 3600)");
        Frames(seconds);
        return {};
    }
    if (command == "screenshot") {
        if (w.size() != 2) return usage("screenshot FILE");
        _host.Draw();
        try {
            _host.SaveScreenshot(w[1]);
        } catch (const std::exception& e) {
            _writeFailed = true;
            return e.what();
        }
        return {};
    }
    if (command == "locate") {
        Vector2 p;
        if (w.size() != 2) return usage("locate PATH");
        if (auto error = Target(w, 1, p); !error.empty()) return error;
        _out << "locate " << w[1] << ' ' << static_cast<int>(p.x) << ' ' << static_cast<int>(p.y) << '\n';
        _out.flush();  // a watching process sees each line as it happens, even if the game dies next
        return {};
    }
    if (command == "drop") {
        if (w.size() != 2) return usage("drop FILE");
        _host.GetRuntime().RaiseFileDropped(w[1]);
        _host.Step();
        return {};
    }
    if (command == "dump") {
        if (w.size() != 1) return usage("dump");
        Dump(_out);
        _out.flush();
        return {};
    }
    return "unknown command \"" + command + "\"";
}

// Needs at least one point. With a single one the loop does nothing, and press and release fall on
// the same pixel. The modifiers are cleared only after the release, so shift covers both ends of a
// Shift+click.
void ScriptRunner::Press(const std::vector<Vector2>& points, const std::string& buttonWord) {
    EventSystem& events = _host.GetEvents();
    const ButtonWord button = ParseButton(buttonWord).value_or(ButtonWord{PointerButton::Primary, false});
    events.SetModifiers({.shift = button.shift});
    events.PointerDown(points.front(), button.button);
    _host.Step();
    for (std::size_t i = 1; i < points.size(); ++i) {
        events.PointerMove(points[i]);
        _host.Step();
    }
    events.PointerUp(points.back(), button.button);
    events.SetModifiers({});
    _host.Step();
}

void ScriptRunner::Dump(std::ostream& out) const {
    // Done once for the whole tree, so that the printed rectangles include changes since the last
    // frame.
    _host.GetUi().UpdateLayout();
    Scene& scene = _host.GetRuntime().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) DumpObject(*scene.GetRoot(i), _host.GetUi(), 0, out);
}

}  // namespace Engine
