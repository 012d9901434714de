#include "LevelGenOptions.h"

#include <cctype>
#include <charconv>

namespace Tools::LevelGen {

const char* const LevelGenOptions::Usage =
    "usage: quenda-levelgen --out DIR [--seed N] [--count N] [--difficulty easy|medium|hard|expert|all]\n"
    "                       [--gzip FILE] [--threads N]\n"
    "Writes DIR/levels.sqlite3 and its gzip form (DIR/levels.gz unless --gzip names another file).\n"
    "  --seed N        master seed (default 1); the same seed gives the same collection\n"
    "  --count N       puzzles per difficulty, 1 to 100000 (default 500)\n"
    "  --difficulty D  one difficulty or all (default all)\n"
    "  --threads N     worker threads (default: all cores)\n";

namespace {

// Accepts the text only when from_chars consumes all of it, so '12x', ' 5' and '+5' are refused.
// With int, '-5' parses and then fails the minimum; an unsigned T rejects it as no whole number.
template <typename T>
T ParseNumber(const std::string& option, const std::string& text, T min, T max) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for T never reaches value, so it is reported against max here. One too
    // far below zero for int gets the next message instead.
    if (ec == std::errc::result_out_of_range && !text.empty() && text[0] != '-')
        throw UsageError(option + " must be at most " + std::to_string(max) + ", got " + text);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError(option + " needs a whole number, got '" + text + "'");
    if (value < min) throw UsageError(option + " must be at least " + std::to_string(min) + ", got " + text);
    if (value > max) throw UsageError(option + " must be at most " + std::to_string(max) + ", got " + text);
    return value;
}

}  // namespace

LevelGenOptions LevelGenOptions::Parse(const std::vector<std::string>& args) {
    LevelGenOptions o;
    bool haveOut = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Returns before the check for --out, so help works on its own.
            o.help = true;
            return o;
        }
        // Moves i onto the value so the loop does not read it as an option. arg stays bound to the
        // option's own word, so messages still name the option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--out") {
            o.out = value();
            if (o.out.empty()) throw UsageError("--out needs a folder");
            haveOut = true;
        } else if (arg == "--gzip") {
            o.gzip = value();
            if (o.gzip.empty() || !o.gzip.has_filename()) throw UsageError("--gzip needs a file name");
        } else if (arg == "--seed") {
            o.seed = ParseNumber<std::uint64_t>(arg, value(), 0, UINT64_MAX);
        } else if (arg == "--count") {
            o.count = ParseNumber<int>(arg, value(), 1, kMaxCount);
        } else if (arg == "--threads") {
            o.threads = ParseNumber<int>(arg, value(), 1, 1024);
        } else if (arg == "--difficulty") {
            o.difficulty = value();
            for (char& c : o.difficulty) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            o.Plans();  // reject an unknown name now, before any work
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    if (!haveOut) throw UsageError("--out DIR is required");
    // Done after the loop so that --gzip and --out may come in either order.
    if (o.gzip.empty()) o.gzip = o.out / "levels.gz";
    return o;
}

std::vector<DifficultyPlan> LevelGenOptions::Plans() const {
    std::vector<DifficultyPlan> all = {
        {"easy", 1, {5, 6}, count},
        {"medium", 2, {7, 8}, count},
        {"hard", 3, {9, 10}, count},
        {"expert", 4, {11, 12, 13, 14, 15}, count},
    };
    if (difficulty == "all") return all;
    for (const auto& plan : all)
        if (plan.name == difficulty) return {plan};
    throw UsageError("unknown difficulty '" + difficulty + "' (use easy, medium, hard, expert or all)");
}

}  // namespace Tools::LevelGen
