#include "gameplay/field/FieldViewSettingsSO.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNesting.h"
#include "engine/resources/Resources.h"

namespace Game::Field {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw Engine::FormatException(Engine::Format("Field view settings \"{0}\": {1}", std::string(source), what));
}

// An absent member, a non-string and an empty string fail alike. A Gray entry without its text
// key, for example, ends the message with: stateColors.Gray needs a colour key "textKey".
std::string Key(const json& entry, const char* member, std::string_view source, const std::string& where) {
    auto it = entry.find(member);
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
        Fail(source, Engine::Format("{0} needs a colour key \"{1}\"", where, std::string(member)));
    return it->get<std::string>();
}

// Only an absent member yields the fallback; one that is present but not a string, or that FromHex
// can't read, fails.
Engine::Color FixedColor(const json& entry, const char* member, Engine::Color fallback, std::string_view source,
                         const std::string& where) {
    auto it = entry.find(member);
    if (it == entry.end()) return fallback;
    if (it->is_string())
        if (auto color = Engine::Color::FromHex(it->get<std::string>())) return *color;
    Fail(source, Engine::Format("{0} has a bad colour \"{1}\"", where, std::string(member)));
}

CellColor ReadEntry(const json& group, const char* name, std::string_view source, const std::string& groupName) {
    const std::string where = groupName + "." + name;
    auto it = group.find(name);
    if (it == group.end() || !it->is_object()) Fail(source, Engine::Format("{0} is missing", where));
    CellColor color;
    color.backgroundKey = Key(*it, "backgroundKey", source, where);
    color.textKey = Key(*it, "textKey", source, where);
    color.background = FixedColor(*it, "background", color.background, source, where);
    color.text = FixedColor(*it, "text", color.text, source, where);
    return color;
}

// Returns a reference into parent, not a copy, so FromJson's root must stay alive and unchanged
// while cell, states and overlays are in use.
const json& Object(const json& parent, const char* name, std::string_view source) {
    auto it = parent.find(name);
    if (it == parent.end() || !it->is_object()) Fail(source, Engine::Format("\"{0}\" must be an object", std::string(name)));
    return *it;
}

}  // namespace

FieldViewSettingsSO FieldViewSettingsSO::FromJson(std::string_view text, std::string_view source) {
    if (const auto problem = Engine::JsonNesting::Problem(text)) Fail(source, *problem);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        Fail(source, Engine::Format("not valid JSON ({0})", std::string(e.what())));
    }
    if (!root.is_object()) Fail(source, "the top level must be an object");
    const json& cell = Object(root, "cellSettings", source);
    const json& states = Object(cell, "stateColors", source);
    const json& overlays = Object(cell, "additionalStateColors", source);

    FieldViewSettingsSO result;
    auto& cellSettings = result.settings.m_cellSettings;
    cellSettings.m_stateColors[CellState::White] = ReadEntry(states, "White", source, "stateColors");
    cellSettings.m_stateColors[CellState::Gray] = ReadEntry(states, "Gray", source, "stateColors");
    cellSettings.m_stateColors[CellState::Black] = ReadEntry(states, "Black", source, "stateColors");
    cellSettings.m_additionalStateColors[CellAdditionalState::None] =
        ReadEntry(overlays, "None", source, "additionalStateColors");
    cellSettings.m_additionalStateColors[CellAdditionalState::Error] =
        ReadEntry(overlays, "Error", source, "additionalStateColors");
    cellSettings.m_additionalStateColors[CellAdditionalState::Right] =
        ReadEntry(overlays, "Right", source, "additionalStateColors");
    auto tint = root.find("winAnimationColorKey");
    if (tint == root.end() || !tint->is_string() || tint->get<std::string>().empty())
        Fail(source, "\"winAnimationColorKey\" must be a colour key");
    result.settings.m_winAniamtionColorKey = tint->get<std::string>();
    return result;
}

FieldViewSettingsSO FieldViewSettingsSO::FromResource(std::string_view path) {
    return FromJson(Engine::Resources::LoadText(path), path);
}

}  // namespace Game::Field
