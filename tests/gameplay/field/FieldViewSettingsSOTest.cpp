#include "gameplay/field/FieldViewSettingsSO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "themes/ColorKeys.h"

namespace {

using Game::CellState;
using Game::Field::CellAdditionalState;
using Game::Field::FieldViewSettingsSO;

// The smallest entry that loads: both keys are required, fixed colours are optional.
const char* kEntry = R"({ "backgroundKey": "b", "textKey": "t" })";

std::string Settings(const std::string& states, const std::string& overlays,
                     const std::string& tail = R"(, "winAnimationColorKey": "w")") {
    return R"({ "cellSettings": { "stateColors": )" + states + R"(, "additionalStateColors": )" + overlays + " }" + tail + " }";
}

// Only the entry named by a can be replaced through first; the other two stay valid, which keeps a
// case to one fault.
std::string Group(const std::string& a, const std::string& b, const std::string& c, const std::string& first = kEntry) {
    return "{ \"" + a + "\": " + first + ", \"" + b + "\": " + kEntry + ", \"" + c + "\": " + kEntry + " }";
}

TEST(FieldViewSettingsSO, ThePackagedSettingsUseKeysOfTheThemes) {
    const auto so = FieldViewSettingsSO::FromResource();
    const auto& cells = so.settings.m_cellSettings;
    EXPECT_EQ(cells.m_stateColors.at(CellState::Black).backgroundKey, ColorThemes::ColorKeys::CellBlack);
    EXPECT_EQ(cells.m_stateColors.at(CellState::Gray).textKey, ColorThemes::ColorKeys::CellGrayText);
    EXPECT_EQ(cells.m_additionalStateColors.at(CellAdditionalState::Error).backgroundKey, ColorThemes::ColorKeys::CellError);
    EXPECT_EQ(so.settings.winAnimationColorKey(), ColorThemes::ColorKeys::FieldWinTint);
    const auto all = ColorThemes::ColorKeys::All();
    // Loading does not compare keys with the themes: the made-up "b" and "t" pass in the next
    // test. A misspelt key in the packaged state colours is caught here instead.
    for (const auto& [state, color] : cells.m_stateColors) {
        EXPECT_NE(std::find(all.begin(), all.end(), color.backgroundKey), all.end()) << color.backgroundKey;
        EXPECT_NE(std::find(all.begin(), all.end(), color.textKey), all.end()) << color.textKey;
    }
}

TEST(FieldViewSettingsSO, ReadsFixedColoursWhereGiven) {
    const auto so = FieldViewSettingsSO::FromJson(
        Settings(Group("White", "Gray", "Black", R"({ "backgroundKey": "b", "textKey": "t", "background": "#FF000080" })"),
                 Group("None", "Error", "Right")),
        "test");
    const auto& white = so.settings.m_cellSettings.m_stateColors.at(CellState::White);
    EXPECT_FLOAT_EQ(white.background.r, 1.0f);
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.5.
    EXPECT_NEAR(white.background.a, 128 / 255.0f, 1e-6f);
}

TEST(FieldViewSettingsSO, BadFilesNameWhatIsWrong) {
    struct Case {
        std::string json;
        std::string mentions;
    };
    // Each row has a single fault. With "Blue" in place of "Black", for instance, the message must
    // give the path of the missing entry, stateColors.Black.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[]", "top level"},
        {R"({ "winAnimationColorKey": "w" })", "cellSettings"},
        {Settings(Group("White", "Gray", "Blue"), Group("None", "Error", "Right")), "stateColors.Black"},
        {Settings(Group("White", "Gray", "Black"), Group("None", "Error", "Wrong")), "additionalStateColors.Right"},
        {Settings(Group("White", "Gray", "Black", R"({ "textKey": "t" })"), Group("None", "Error", "Right")), "backgroundKey"},
        {Settings(Group("White", "Gray", "Black", R"({ "backgroundKey": "b", "textKey": "t", "text": "red" })"),
                  Group("None", "Error", "Right")),
         "bad colour"},
        {Settings(Group("White", "Gray", "Black"), Group("None", "Error", "Right"), ""), "winAnimationColorKey"},
    };
    for (const Case& c : cases) {
        try {
            FieldViewSettingsSO::FromJson(c.json, "custom.json");
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const Engine::FormatException& e) {
            const std::string message = e.what();
            // The name passed as the second argument must appear in the message, so that a reader
            // can tell which file is at fault.
            EXPECT_NE(message.find("custom.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

}  // namespace
