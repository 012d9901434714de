#include "levels/save/LevelConfigJson.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "puzzle/records/TutorialLevelConfig.h"

using namespace Game::Levels;

TEST(LevelConfigJson, WritesTheMembersInDeclarationOrderWithoutIndentation) {
    // Without cell colors the member is still written, as null, while the tutorial level gets one
    // entry per cell. A negative number goes through as it is.
    const LevelConfig level(12, GameDifficulty::Medium, 2, 1, {7, -3});
    EXPECT_EQ(LevelConfigJson::ToJson(level),
              R"({"id":12,"difficulty":2,"width":2,"height":1,"fieldData":[7,-3],"cellsColors":null})");
    const TutorialLevelConfig tutorial(0, 2, 1, {1, 2});
    EXPECT_EQ(LevelConfigJson::ToJson(tutorial),
              R"({"id":0,"difficulty":1,"width":2,"height":1,"fieldData":[1,2],"cellsColors":[0,0]})");
}

TEST(LevelConfigJson, ReadsWhatItWritesAndRowsOfOtherWriters) {
    const LevelConfig level(5, GameDifficulty::Expert, 3, 1, {1, 2, 3}, std::vector<int>{0, 1, 2});
    const auto back = LevelConfigJson::FromJson(LevelConfigJson::ToJson(level));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, 5);
    EXPECT_EQ(back->difficulty, GameDifficulty::Expert);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 1);
    EXPECT_EQ(back->fieldData, level.fieldData);
    EXPECT_EQ(back->cellsColors, level.cellsColors);

    // Members in another order, spaced out, with numbers written as doubles and an
    // unknown member: still the same record.
    const auto other = LevelConfigJson::FromJson(
        R"( { "fieldData" : [1.0, 2, 3], "height": 1, "extra": {"x": 1}, "width": 3.0, "difficulty": 4, "id": 5 } )");
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->fieldData, level.fieldData);
    EXPECT_EQ(other->width, 3);
    EXPECT_FALSE(other->cellsColors.has_value());

    EXPECT_FALSE(LevelConfigJson::FromJson("null").has_value());
}

TEST(LevelConfigJson, MalformedTextIsAFormatErrorNamingTheProblem) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"{\"id\":1,", "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"id":2e400})", "not valid JSON"},  // past a double's range
        {"[1,2]", "not a JSON object"},
        {R"({"id":"7"})", "'id'"},
        {R"({"width":1.5})", "'width'"},
        {R"({"height":99999999999})", "'height'"},
        {R"({"fieldData":[1,"a"]})", "'fieldData'"},
        {R"({"fieldData":{"a":1}})", "'fieldData'"},
        {R"({"cellsColors":[true]})", "'cellsColors'"},
    };
    for (const auto& [text, named] : cases) {
        try {
            LevelConfigJson::FromJson(text);
            ADD_FAILURE() << text;
        } catch (const Engine::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << text << " -> " << e.what();
        }
    }
    // A damaged row nested deep enough that reading its members by recursion would overflow the stack.
    const std::string deep = R"({"id":1,"fieldData":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    try {
        LevelConfigJson::FromJson(deep);
        ADD_FAILURE() << "deep nesting accepted";
    } catch (const Engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("deeper than 64 levels"), std::string::npos) << e.what();
    }
}
