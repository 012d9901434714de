#include "app/LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Exceptions.h"

namespace App {
namespace {

struct OptionSpec {
    std::string_view name;       // with the leading "--"
    std::string_view valueName;  // empty for a flag
    std::string_view help;
    // Stores the value (empty for a flag); throws ArgumentException for a bad one.
    void (*apply)(LaunchOptions& options, std::string_view name, std::string_view value);
};

[[noreturn]] void BadValue(std::string_view name, std::string_view value, std::string_view expected) {
    throw Engine::ArgumentException("Option " + std::string(name) + " expects " + std::string(expected) + ", not \"" +
                                        std::string(value) + "\".",
                                    std::string(name));
}

std::uint64_t ParseUnsigned(std::string_view name, std::string_view value) {
    std::uint64_t result = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        BadValue(name, value, "a whole number from 0 to 18446744073709551615");
    }
    return result;
}

// Every option of the game, in the order --help lists them.
const OptionSpec kOptions[] = {
    {"--help", "", "list the options and exit",
     [](LaunchOptions& o, std::string_view, std::string_view) { o.showHelp = true; }},
    {"--version", "", "print the version and exit",
     [](LaunchOptions& o, std::string_view, std::string_view) { o.showVersion = true; }},
    {"--data-dir", "DIR", "keep the player's data in DIR (created when missing)",
     [](LaunchOptions& o, std::string_view name, std::string_view value) {
         if (value.empty()) BadValue(name, value, "a folder");
         o.dataDir = std::filesystem::path(value);
     }},
    {"--seed", "N", "seed the shared random generator, so a session can be replayed",
     [](LaunchOptions& o, std::string_view name, std::string_view value) { o.seed = ParseUnsigned(name, value); }},
};

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& spec : kOptions) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args);
}

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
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
        const OptionSpec* spec = FindOption(name);
        if (!spec) throw Engine::ArgumentException("Unknown option \"" + std::string(name) + "\".", std::string(name));
        std::string_view value;
        if (spec->valueName.empty()) {
            if (inlineValue) throw Engine::ArgumentException("Option " + std::string(name) + " takes no value.", std::string(name));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") {
            value = args[++i];
        } else {
            throw Engine::ArgumentException("Option " + std::string(name) + " needs a value: " + std::string(name) + " " +
                                                std::string(spec->valueName) + ".",
                                            std::string(name));
        }
        spec->apply(options, name, value);
    }
    return options;
}

std::string LaunchOptions::HelpText() {
    std::size_t width = 0;
    for (const OptionSpec& spec : kOptions) width = std::max(width, spec.name.size() + 1 + spec.valueName.size());
    std::string text = "Usage: quenda [options]\n\nOptions:\n";
    for (const OptionSpec& spec : kOptions) {
        std::string left(spec.name);
        if (!spec.valueName.empty()) left.append(" ").append(spec.valueName);
        text.append("  ").append(left).append(width + 2 - left.size(), ' ').append(spec.help).append("\n");
    }
    return text;
}

}  // namespace App
