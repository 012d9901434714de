// Checks the packaged language tables against each other and against the code: every
// table holds the same keys as the English one, every key the sources use exists, and
// every format text formats with the arguments its callers pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationSettings.h"

namespace {

using Localization::LocalizationData;
using Localization::LocalizationSettings;

std::map<std::string, LocalizationData> LoadAll() {
    std::map<std::string, LocalizationData> tables;
    const auto settings = LocalizationSettings::FromResource();
    for (const auto& [culture, path] : settings.Entries())
        tables.emplace(culture, LocalizationData::Parse(Engine::Resources::LoadText(path), path));
    return tables;
}

// Keys whose texts are formats, with the number of arguments their callers pass.
const std::map<std::string, int> kFormatArguments = {
    {"common.rewarded.button_ok", 1},    // the advert icon
    {"difficulty_popup.grid_size", 1},   // the side of every grid
    {"difficulty_popup.grid_sizes", 2},  // the shortest and the longest side
    {"game.difficulty", 1},
    {"game.time_played", 1},
    {"game.clicks", 1},
    {"startup.settings_unreadable.message", 1},  // the preferences file
    {"gdpr.page_1_content", 2},                  // terms of use, privacy policy addresses
    {"gdpr.page_2_content", 2},
    {"notice.save_failed", 1},  // the system's reason
    {"options.page.about.app_version", 1},
    {"statistics.button_reset", 2},  // advert icon, difficulty name
    {"trends.anniversary", 2},       // wins, difficulty name
    {"trends.win_streak", 1},
    {"ads.house.reward_in", 1},  // seconds left
    // Tutorial steps: the colours of their marked words; progress and goal come as {{0}}, {{1}}.
    {"game.tutorial_v2.note.go_on", 1},  // the button that leads on
    {"game.tutorial_v2.step.rule_numbers", 2},
    {"game.tutorial_v2.step.click", 2},
    {"game.tutorial_v2.step.rule_touch", 2},
    {"game.tutorial_v2.step.rule_connected", 2},
    {"game.tutorial_v2.step.longtap", 2},
    {"game.tutorial_v2.step.task_aba", 1},
    {"game.tutorial_v2.step.task_aaba", 1},
    {"game.pause.code", 1},                // the puzzle's code
    {"puzzle_import.problem.message", 1},  // the problem found in a puzzle file or code
    // A puzzle's problem by its kind: the file's name, the line, then the kind's values.
    {"puzzle_import.problem.unreadable", 2},
    {"puzzle_import.problem.neither_file_nor_code", 1},
    {"puzzle_import.problem.utf16_text", 1},
    {"puzzle_import.problem.no_puzzle", 1},
    {"puzzle_import.problem.several_puzzles", 2},
    {"puzzle_import.problem.bad_header", 2},
    {"puzzle_import.problem.no_cells", 4},
    {"puzzle_import.problem.too_many_cells", 5},
    {"puzzle_import.problem.missing_row", 4},
    {"puzzle_import.problem.missing_shading_row", 4},
    {"puzzle_import.problem.row_length", 5},
    {"puzzle_import.problem.shading_row_length", 5},
    {"puzzle_import.problem.not_a_number", 4},
    {"puzzle_import.problem.not_a_shading", 4},
    {"puzzle_import.problem.line_after_rows", 2},
    {"puzzle_import.problem.line_after_shading", 2},
    {"puzzle_import.problem.line_too_long", 3},
    {"puzzle_import.problem.number_out_of_range", 5},
    {"puzzle_import.problem.no_solution", 1},
    {"puzzle_import.problem.too_hard_to_check", 2},
    {"puzzle_import.problem.code_bad_character", 2},
    {"puzzle_import.problem.code_control_character", 1},
    {"puzzle_import.problem.code_too_many_cells", 3},
    {"puzzle_import.problem.code_length", 2},
    {"puzzle_import.problem.not_kept", 1},
    // The repeated number a hint's rule is about.
    {"game.hint_reason.aba", 1},
    {"game.hint_reason.aaa", 1},
    {"game.hint_reason.abaa", 1},
    {"game.hint_reason.triple_corners", 1},
    {"game.hint_reason.mark_remaining", 1},
    // The difficulty of the unfinished game a new one would replace.
    {"game.unfinished.message", 1},
    // What a hint cost, beside the clock and the count.
    {"game.hint_cost.time", 1},
    {"game.hint_cost.clicks", 1},
};

std::set<int> Placeholders(const std::string& text) {
    std::set<int> found;
    static const std::regex placeholder(R"(\{(\d+)[^{}]*\})");
    const std::string unescaped = std::regex_replace(text, std::regex(R"(\{\{|\}\})"), "");
    for (auto it = std::sregex_iterator(unescaped.begin(), unescaped.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(std::stoi((*it)[1]));
    return found;
}

TEST(LanguageTables, EveryTableHoldsTheEnglishKeysAndNoOthers) {
    const auto tables = LoadAll();
    const LocalizationData& english = tables.at("en");
    ASSERT_FALSE(english.m_data.empty());
    for (const auto& [culture, table] : tables) {
        for (const auto& [key, text] : english.m_data) {
            EXPECT_TRUE(table.m_data.count(key)) << culture << " lacks " << key;
            if (table.m_data.count(key)) {
                EXPECT_FALSE(table.m_data.at(key).empty()) << culture << " " << key;
            }
        }
        for (const auto& [key, text] : table.m_data)
            EXPECT_TRUE(english.m_data.count(key)) << culture << " has stray key " << key;
        for (const auto& [key, list] : english.m_collections) {
            ASSERT_TRUE(table.m_collections.count(key)) << culture << " lacks collection " << key;
            EXPECT_EQ(table.m_collections.at(key).size(), list.size()) << culture << " " << key;
        }
        EXPECT_EQ(table.m_collections.size(), english.m_collections.size()) << culture;
    }
}

TEST(LanguageTables, FormatTextsFormatWithTheirArguments) {
    for (const auto& [culture, table] : LoadAll()) {
        for (const auto& [key, text] : table.m_data) {
            auto it = kFormatArguments.find(key);
            const int count = it == kFormatArguments.end() ? 0 : it->second;
            std::set<int> expected;
            for (int i = 0; i < count; ++i) expected.insert(i);
            EXPECT_EQ(Placeholders(text), expected) << culture << " " << key << ": " << text;
            if (count == 0) continue;
            std::vector<Engine::FormatArg> args;
            for (int i = 0; i < count; ++i) args.emplace_back(i % 2 ? Engine::FormatArg(12) : Engine::FormatArg("A"));
            EXPECT_NO_THROW(Engine::FormatArgs(text, std::span(args))) << culture << " " << key;
        }
    }
}

TEST(LanguageTables, TipsCollectionHasOneTextPerPointedButton) {
    for (const auto& [culture, table] : LoadAll())
        EXPECT_EQ(table.m_collections.at("tutorial_tips.collection_steps").size(), 3u) << culture;
}

// Every quoted dotted key under src/ that starts like one of the tables' key groups
// must be in the English table (and so, by the test above, in every table).
TEST(LanguageTables, EveryKeyTheSourcesUseExists) {
    const auto tables = LoadAll();
    const LocalizationData& english = tables.at("en");
    std::set<std::string> groups;
    for (const auto& [key, text] : english.m_data) groups.insert(key.substr(0, key.find('.')));
    for (const auto& [key, list] : english.m_collections) groups.insert(key.substr(0, key.find('.')));

    const std::filesystem::path source = std::filesystem::path(QUENDA_SOURCE_DIR) / "src";
    ASSERT_TRUE(std::filesystem::is_directory(source)) << source;
    static const std::regex literal(R"re("([a-z][a-z0-9_]*(\.[a-z0-9_]+)+)")re");
    static const std::regex fileName(R"(\.(json|jsonl|csv|xml|db|gz|sqlite3|png|ttf|txt|log|tmp)$)");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        for (auto it = std::sregex_iterator(content.begin(), content.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string key = (*it)[1];
            if (std::regex_search(key, fileName) || !groups.count(key.substr(0, key.find('.')))) continue;
            ++checked;
            EXPECT_TRUE(english.m_data.count(key) || english.m_collections.count(key))
                << entry.path().lexically_relative(source).string() << " uses \"" << key << "\", which no table holds";
        }
    }
    EXPECT_GT(checked, 0) << "the scan found no key at all; has the source tree moved?";
}

}  // namespace
