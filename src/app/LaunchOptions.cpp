#include "app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/FloatChars.h"
#include "localization/Culture.h"

namespace App {
namespace {

// An empty valueName does two jobs: Parse takes it to mean that the option accepts no value, and
// HelpText prints the name alone. The apply functions are lambdas without captures, since only
// those convert to a plain function pointer.
struct OptionEntry {
    std::string_view name;       // with the leading "--"
    std::string_view valueName;  // empty for a flag
    std::string_view help;
    // Stores the value (empty for a flag); throws ArgumentException for a bad one.
    void (*apply)(LaunchOptions& options, std::string_view name, std::string_view value);
};

[[noreturn]] void BadValue(std::string_view name, std::string_view value, std::string_view expected) {
    throw Engine::ArgumentException(
        "Option " + std::string(name) + " expects " + std::string(expected) + ", not \"" + std::string(value) + "\".",
        std::string(name));
}

// from_chars takes no leading space, plus sign or, for an unsigned type, minus sign, so "-1" is an
// error here and does not wrap round to a huge seed.
std::uint64_t ParseUnsigned(std::string_view name, std::string_view value) {
    std::uint64_t result = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // The end check rejects trailing text: "7x" parses as 7 but stops one character early.
    // 18446744073709551616 is one too many for 64 bits and comes back as an error code.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        BadValue(name, value, "a whole number from 0 to 18446744073709551615");
    }
    return result;
}

// "412x860": two whole numbers of pixels from 1 to 16384.
void ParseWindow(LaunchOptions& o, std::string_view name, std::string_view value) {
    std::size_t x = value.find('x');
    int w = 0, h = 0;
    auto whole = [](std::string_view text, int& out) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return !text.empty() && error == std::errc() && end == text.data() + text.size() && out >= 1 && out <= 16384;
    };
    // The split is at the first 'x', so in "412x860x2" the height part is "860x2", which fails the
    // end check. The options are written only after both halves have passed.
    if (x == std::string_view::npos || !whole(value.substr(0, x), w) || !whole(value.substr(x + 1), h))
        BadValue(name, value, "WIDTHxHEIGHT in pixels, each from 1 to 16384 (such as 1080x2340)");
    o.windowWidth = w;
    o.windowHeight = h;
}

float ParseNonNegative(std::string_view name, std::string_view whole, std::string_view text, std::string_view expected) {
    float v = 0;
    auto [end, error] = Engine::FloatFromChars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(v >= 0) || v > 16384)
        BadValue(name, whole, expected);
    return v;
}

void ParseSafeArea(LaunchOptions& o, std::string_view name, std::string_view value) {
    constexpr std::string_view expected = "LEFT,TOP,RIGHT,BOTTOM insets in pixels (such as 0,80,0,48)";
    std::array<float, 4> insets{};
    std::string_view rest = value;
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = rest.find(',');
        // The first three pieces must be followed by a comma and the fourth must not. "0,80,0"
        // fails at i = 2, where no comma is left, and "0,80,0,48,5" fails at i = 3, where one
        // still is.
        if ((i < 3) != (comma != std::string_view::npos)) BadValue(name, value, expected);
        // For the last piece comma is npos, and substr(0, npos) takes all the rest. An empty
        // piece, as in "0,,0,48", is refused by ParseNonNegative.
        insets[i] = ParseNonNegative(name, value, rest.substr(0, comma), expected);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    o.safeArea = insets;
}

// Every option of the game, in the order --help lists them.
const OptionEntry kOptions[] = {
    {"--help", "", "list the options and exit", [](LaunchOptions& o, std::string_view, std::string_view) { o.showHelp = true; }},
    {"--version", "", "print the version and exit",
     [](LaunchOptions& o, std::string_view, std::string_view) { o.showVersion = true; }},
    {"--data-dir", "DIR", "keep the player's data in DIR (created when missing)",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value.empty()) BadValue(name, value, "a folder");
         o.dataDir = std::filesystem::path(value);
     }},
    {"--seed", "N", "seed the shared random generator, so a session can be replayed",
     [](LaunchOptions& o, std::string_view name, std::string_view value) { o.seed = ParseUnsigned(name, value); }},
    {"--headless", "", "draw offscreen, without a window (for scripts, screenshots and CI)",
     [](LaunchOptions& o, std::string_view, std::string_view) { o.headless = true; }},
    {"--screenshot", "FILE", "write the screen as a PNG to FILE after it settles, then exit",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value.empty()) BadValue(name, value, "a file name");
         o.screenshot = std::filesystem::path(value);
     }},
    {"--script", "FILE", "play the input script in FILE (tap, hold, drag, key, wait, screenshot, dump)",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value.empty()) BadValue(name, value, "a file name");
         o.script = std::filesystem::path(value);
     }},
    {"--demo", "NAME", "show a demo instead of the game; \"toolkit\" is the interface gallery",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value != "toolkit") BadValue(name, value, "\"toolkit\"");
         o.demo = std::string(value);
     }},
    {"--window", "WxH", "simulate a screen of W by H pixels",
     [](LaunchOptions& o, std::string_view name, std::string_view value) { ParseWindow(o, name, value); }},
    {"--density", "D", "pixels per density-independent unit of the simulated screen",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         float d = ParseNonNegative(name, value, value, "a number from 0.5 to 8");
         if (d < 0.5f || d > 8) BadValue(name, value, "a number from 0.5 to 8");
         o.density = d;
     }},
    {"--safe-area", "L,T,R,B", "simulate safe-area insets of L, T, R, B pixels",
     [](LaunchOptions& o, std::string_view name, std::string_view value) { ParseSafeArea(o, name, value); }},
    {"--language", "CODE", "play in that language from now on (en, de, es, ru, pt; others fall back to English)",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         auto culture = Localization::Culture::TryParse(value);
         if (!culture) BadValue(name, value, "a language code such as \"de\" or \"pt-BR\"");
         o.language = culture->Name();
     }},
    {"--play", "FILE|CODE", "play the puzzle in FILE (quenda-solve's text format) or the one a puzzle code gives",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value.empty()) BadValue(name, value, "a puzzle file or a puzzle code");
         if (o.play)
             throw Engine::ArgumentException("One puzzle is played at a time: " + std::string(name) + " comes after another.",
                                             std::string(name));
         o.play = std::string(value);
     }},
    {"--ads", "FILE", "lay the advert settings in FILE over the packaged ones (fill rate, timings, failures)",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value.empty()) BadValue(name, value, "a file name");
         o.adsConfig = std::filesystem::path(value);
     }},
};

// The match is exact and case-sensitive, with no abbreviations. The pointer leads into the static
// table, so it stays valid; null means an unknown option.
const OptionEntry* FindOption(std::string_view name) {
    for (const OptionEntry& entry : kOptions) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // A null entry becomes an empty argument, which the other overload refuses as unexpected.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args);
}

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A file manager opens a puzzle file as "quenda FILE" (the desktop entry's %f).
        if (!arg.empty() && arg.front() != '-') {
            if (options.play) {
                throw Engine::ArgumentException(
                    "Unexpected argument \"" + std::string(arg) + "\": one puzzle is played at a time.", std::string(arg));
            }
            options.play = std::string(arg);
            continue;
        }
        if (arg.substr(0, 2) != "--" || arg.size() == 2) {
            throw Engine::ArgumentException("Unexpected argument \"" + std::string(arg) + "\"; options start with \"--\".",
                                            std::string(arg));
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (std::size_t eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionEntry* entry = FindOption(name);
        if (!entry) throw Engine::ArgumentException("Unknown option \"" + std::string(name) + "\".", std::string(name));
        std::string_view value;
        if (entry->valueName.empty()) {
            if (inlineValue)
                throw Engine::ArgumentException("Option " + std::string(name) + " takes no value.", std::string(name));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") {
            value = args[++i];
        } else {
            throw Engine::ArgumentException("Option " + std::string(name) + " needs a value: " + std::string(name) + " " +
                                                std::string(entry->valueName) + ".",
                                            std::string(name));
        }
        entry->apply(options, name, value);
    }
    return options;
}

std::string LaunchOptions::HelpText() {
    std::size_t width = 0;
    for (const OptionEntry& entry : kOptions) width = std::max(width, entry.name.size() + 1 + entry.valueName.size());
    std::string text = "Usage: quenda [options] [FILE]\n\nFILE is a puzzle to play, as with --play.\n\nOptions:\n";
    for (const OptionEntry& entry : kOptions) {
        std::string left(entry.name);
        if (!entry.valueName.empty()) left.append(" ").append(entry.valueName);
        text.append("  ").append(left).append(width + 2 - left.size(), ' ').append(entry.help).append("\n");
    }
    return text;
}

}  // namespace App
