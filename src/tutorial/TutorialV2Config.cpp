#include "tutorial/TutorialV2Config.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"
#include "engine/resources/Resources.h"
#include "puzzle/records/TutorialLevelConfig.h"

namespace Game::Tutorial {

namespace {

using Json = nlohmann::json;

// Typed access to JSON members with uniform error messages. Each getter takes the path of the
// enclosing object in where, so a failure reads like "tutorial_v2.json: Steps[2].Task is not a
// known value".
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw Engine::FormatException(std::string(_source) + ": " + where + " " + what);
    }

    // The result points into the parsed document and is valid only while that document lives. A
    // member holding JSON null counts as present, so the typed getters reject it instead of using
    // their default.
    const Json* Member(const Json& object, const char* name, const std::string& where, bool required) const {
        auto it = object.find(name);
        if (it == object.end()) {
            if (required) Fail(where, std::string("lacks \"") + name + "\"");
            return nullptr;
        }
        return &*it;
    }

    // A missing optional member gives the fallback, but a present one of the wrong type still
    // fails. Fractions such as 1.0 are not integers here.
    int Int(const Json& object, const char* name, const std::string& where, bool required = false, int fallback = 0) const {
        const Json* value = Member(object, name, where, required);
        if (!value) return fallback;
        if (!value->is_number_integer()) Fail(where + "." + name, "must be an integer");
        return value->get<int>();
    }

    bool Bool(const Json& object, const char* name, const std::string& where) const {
        const Json* value = Member(object, name, where, false);
        if (!value) return false;
        if (!value->is_boolean()) Fail(where + "." + name, "must be true or false");
        return value->get<bool>();
    }

    std::string Text(const Json& object, const char* name, const std::string& where, bool required = false) const {
        const Json* value = Member(object, name, where, required);
        if (!value) return {};
        if (!value->is_string()) Fail(where + "." + name, "must be a text");
        return value->get<std::string>();
    }

    // Null means the member is absent, which callers treat as an empty list; a present member that
    // is not an array fails.
    const Json* Array(const Json& object, const char* name, const std::string& where) const {
        const Json* value = Member(object, name, where, false);
        if (value && !value->is_array()) Fail(where + "." + name, "must be an array");
        return value;
    }

    std::vector<int> Ints(const Json& object, const char* name, const std::string& where) const {
        std::vector<int> out;
        if (const Json* array = Array(object, name, where))
            for (const Json& item : *array) {
                if (!item.is_number_integer()) Fail(where + "." + name, "must hold integers");
                out.push_back(item.get<int>());
            }
        return out;
    }

    std::vector<std::string> Texts(const Json& object, const char* name, const std::string& where) const {
        std::vector<std::string> out;
        if (const Json* array = Array(object, name, where))
            for (const Json& item : *array) {
                if (!item.is_string()) Fail(where + "." + name, "must hold texts");
                out.push_back(item.get<std::string>());
            }
        return out;
    }

    // An enumeration by value or by name; values outside the names are kept for the
    // tutorial to refuse when it opens.
    template <class E, std::size_t N>
    E Enum(const Json& object, const char* name, const std::string& where, const std::array<const char*, N>& names) const {
        // Absent means the value 0. A number is cast unchecked, so 7 becomes a StepType without a
        // name, while a text must match a name exactly: "Hint" is found at position 2 and becomes
        // StepType::Hint. Unknown texts and other JSON types fall through to Fail.
        const Json* value = Member(object, name, where, false);
        if (!value) return static_cast<E>(0);
        if (value->is_number_integer()) return static_cast<E>(value->get<int>());
        if (value->is_string())
            for (std::size_t i = 0; i < N; ++i)
                if (value->get<std::string>() == names[i]) return static_cast<E>(i);
        Fail(where + "." + name, "is not a known value");
    }

private:
    // Not owned: the text behind it must outlive the reader, which holds in FromJson because the
    // reader is local to the call.
    std::string_view _source;
};

// Enum casts the position in these arrays to the enumeration, so the order must follow the values
// in StepType.h; a new value needs its name at the matching position.
constexpr std::array<const char*, 5> StepTypeNames{"TextAndHighlight", "Task", "Hint", "Click", "Longtap"};
constexpr std::array<const char*, 5> TaskNames{"None", "ABA", "AABA", "DoubleCorners", "EliminateRemaining"};

}  // namespace

TutorialV2Config TutorialV2Config::FromJson(std::string_view json, std::string_view source) {
    Reader reader(source);
    if (const auto problem = Engine::JsonNesting::Problem(json))
        throw Engine::FormatException(std::string(source) + ": " + *problem);
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& error) {
        throw Engine::FormatException(std::string(source) + ": not valid JSON (" + error.what() + ")");
    }
    if (!root.is_object()) reader.Fail("the script", "must be an object");

    TutorialV2Config config;
    config.m_width = reader.Int(root, "m_width", "the script", true);
    config.m_height = reader.Int(root, "m_height", "the script", true);
    config.m_levelConfigJson = reader.Text(root, "m_levelConfigJson", "the script", true);
    config.HintColorKeys = reader.Texts(root, "HintColorKeys", "the script");
    const Json* steps = reader.Array(root, "Steps", "the script");
    if (!steps) reader.Fail("the script", "lacks \"Steps\"");
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const Json& item = (*steps)[i];
        const std::string where = "Steps[" + std::to_string(i) + "]";
        if (!item.is_object()) reader.Fail(where, "must be an object");
        Step step;
        step.Text = reader.Text(item, "Text", where);
        step.ColorKeysInText = reader.Texts(item, "ColorKeysInText", where);
        if (const Json* highlights = reader.Array(item, "Highlights", where))
            for (std::size_t h = 0; h < highlights->size(); ++h) {
                const Json& entry = (*highlights)[h];
                const std::string at = where + ".Highlights[" + std::to_string(h) + "]";
                if (!entry.is_object()) reader.Fail(at, "must be an object");
                const Json* rect = reader.Member(entry, "Rect", at, true);
                if (!rect->is_object()) reader.Fail(at + ".Rect", "must be an object");
                HighlightData data;
                data.Rect = {reader.Int(*rect, "x", at + ".Rect", true), reader.Int(*rect, "y", at + ".Rect", true),
                             reader.Int(*rect, "width", at + ".Rect", true), reader.Int(*rect, "height", at + ".Rect", true)};
                data.ColorIndex = reader.Int(entry, "ColorIndex", at);
                step.Highlights.push_back(data);
            }
        step.EliminatedCells = reader.Ints(item, "EliminatedCells", where);
        step.MarkedCells = reader.Ints(item, "MarkedCells", where);
        step.StepType = reader.Enum<Tutorial::StepType>(item, "StepType", where, StepTypeNames);
        step.PassProgressFromPrevTask = reader.Bool(item, "PassProgressFromPrevTask", where);
        step.Task = reader.Enum<StepTaskType>(item, "Task", where, TaskNames);
        step.ClickCell = reader.Int(item, "ClickCell", where);
        step.ClickColorIndexEliminated = reader.Int(item, "ClickColorIndexEliminated", where);
        step.ClickColorIndexMarked = reader.Int(item, "ClickColorIndexMarked", where);
        config.Steps.push_back(std::move(step));
    }
    return config;
}

// The function static is initialised once. If loading or parsing throws, it stays uninitialised
// and the next call tries again. The reference is not const because LevelConfig changes the
// object.
TutorialV2Config& TutorialV2Config::Packaged() {
    static TutorialV2Config config = FromJson(Engine::Resources::LoadText("tutorial_v2.json"), "tutorial_v2.json");
    return config;
}

std::shared_ptr<const Levels::TutorialLevelConfig> TutorialV2Config::LevelConfig() {
    if (!_levelConfig) {
        std::vector<int> numbers;
        bool valid = false;
        try {
            const Json parsed = Engine::JsonNesting::Problem(m_levelConfigJson) ? Json() : Json::parse(m_levelConfigJson);
            if (parsed.is_array()) {
                valid = true;
                for (const Json& item : parsed) {
                    if (!item.is_number_integer()) {
                        valid = false;
                        break;
                    }
                    numbers.push_back(item.get<int>());
                }
            }
        } catch (const Json::exception&) {
            valid = false;
        }
        if (!valid || m_width <= 0 || m_height <= 0 || numbers.size() != static_cast<std::size_t>(m_width) * m_height) {
            m_levelConfigJson.clear();
            throw Engine::InvalidOperationException("Level config json is invalid");
        }
        _levelConfig = std::make_shared<Levels::TutorialLevelConfig>(0, m_width, m_height, std::move(numbers));
    }
    m_levelConfigJson.clear();
    return _levelConfig;
}

}  // namespace Game::Tutorial
