#pragma once

// The game's command line. Parse() turns the arguments into a LaunchOptions value or
// throws Engine::ArgumentException whose message says what is wrong (ParamName() is the
// option concerned); the caller prints it and exits with code 2. HelpText() lists the
// options from the same table, so a new option is one field here and one table entry in
// LaunchOptions.cpp.
//
//     App::LaunchOptions options = App::LaunchOptions::Parse(argc, argv);
//
// Values follow the option as the next argument ("--seed 7") or after '=' ("--seed=7");
// the '=' form also allows a value that starts with "--". One argument that is not an
// option is the puzzle to play, as --play would name it (how a file manager opens a file).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace App {

class LaunchOptions {
public:
    bool showHelp = false;
    bool showVersion = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    // Display: offscreen drawing, a picture of the screen, scripted input, the toolkit
    // demo, a simulated phone screen (pixels) with its density and safe-area insets.
    bool headless = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> demo;  // "toolkit"
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    std::optional<float> density;
    std::optional<std::array<float, 4>> safeArea;  // left, top, right, bottom
    // The language to play in, as a culture name ("de", "pt-BR"); start-up stores it as
    // the player's language before the services are built.
    std::optional<std::string> language;
    // A puzzle to play once the game is up: a file in quenda-solve's text format, or a
    // puzzle code (PuzzleImport::FromArgument tells which and checks it).
    std::optional<std::string> play;
    // Advert settings laid over the packaged ones (fill rate, timings, failure switches).
    std::optional<std::filesystem::path> adsConfig;

    // argv[0] is the program and is skipped.
    static LaunchOptions Parse(int argc, const char* const* argv);
    static LaunchOptions Parse(std::span<const std::string_view> args);

    static std::string HelpText();

    // The exit code for a command line that cannot be used.
    static constexpr int UsageExitCode = 2;
};

}  // namespace App
