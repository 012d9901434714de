#include "levels/save/LevelConfigJson.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"

namespace Game::Levels {

namespace {

using Json = nlohmann::ordered_json;

nlohmann::ordered_json IntArray(const std::vector<int>& values) {
    auto array = Json::array();
    for (const int value : values) array.push_back(value);
    return array;
}

int ReadInt(const Json& value, const char* member) {
    const auto fail = [&] {
        throw Engine::FormatException(std::string("Level config member '") + member + "' is not a 32-bit integer");
    };
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) fail();
            return static_cast<int>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) fail();
        return static_cast<int>(number);
    }
    // A writer that keeps numbers as doubles may give 9.0 for 9.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            fail();
        return static_cast<int>(number);
    }
    fail();
    return 0;
}

std::vector<int> ReadIntArray(const Json& value, const char* member) {
    if (!value.is_array()) throw Engine::FormatException(std::string("Level config member '") + member + "' is not an array");
    std::vector<int> numbers;
    numbers.reserve(value.size());
    for (const auto& element : value) numbers.push_back(ReadInt(element, member));
    return numbers;
}

}  // namespace

std::string LevelConfigJson::ToJson(const LevelConfig& config) {
    // The ordered JSON type keeps insertion order, so the order of these assignments is the order
    // of the members in the stored text.
    Json json = Json::object();
    json["id"] = config.id;
    json["difficulty"] = static_cast<std::int32_t>(config.difficulty);
    json["width"] = config.width;
    json["height"] = config.height;
    json["fieldData"] = IntArray(config.fieldData);
    json["cellsColors"] = config.cellsColors ? IntArray(*config.cellsColors) : Json(nullptr);
    return json.dump();
}

std::optional<LevelConfig> LevelConfigJson::FromJson(std::string_view text) {
    if (const auto problem = Engine::JsonNesting::Problem(text))
        throw Engine::FormatException("The level config is not valid JSON: " + *problem);
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only parse_error: a number past a double's range (1e400) is out_of_range.
        throw Engine::FormatException(std::string("The level config is not valid JSON: ") + e.what());
    }
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw Engine::FormatException("The level config is not a JSON object");

    LevelConfig config;
    for (const auto& [name, value] : json.items()) {
        if (name == "id") {
            config.id = ReadInt(value, "id");
        } else if (name == "difficulty") {
            config.difficulty = static_cast<GameDifficulty>(ReadInt(value, "difficulty"));
        } else if (name == "width") {
            config.width = ReadInt(value, "width");
        } else if (name == "height") {
            config.height = ReadInt(value, "height");
        } else if (name == "fieldData") {
            config.fieldData = value.is_null() ? std::vector<int>() : ReadIntArray(value, "fieldData");
        } else if (name == "cellsColors") {
            if (value.is_null()) config.cellsColors.reset();
            else config.cellsColors = ReadIntArray(value, "cellsColors");
        }
    }
    return config;
}

}  // namespace Game::Levels
