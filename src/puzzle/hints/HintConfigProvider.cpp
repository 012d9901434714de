#include "puzzle/hints/HintConfigProvider.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNesting.h"

namespace Game::Hints {

namespace {

using Levels::GameDifficulty;

constexpr std::array<GameDifficulty, 4> difficulties{GameDifficulty::Easy, GameDifficulty::Medium, GameDifficulty::Hard,
                                                     GameDifficulty::Expert};

struct IntField {
    const char* name;
    int HintConfig::*member;
};

constexpr IntField intFields[] = {
    {"FreeHintsPerLevelNoWins", &HintConfig::FreeHintsPerLevelNoWins},
    {"FreeHintsPerLevel", &HintConfig::FreeHintsPerLevel},
    {"GrayCellsClicksPenalty", &HintConfig::GrayCellsClicksPenalty},
    {"BlackCellsClicksPenalty", &HintConfig::BlackCellsClicksPenalty},
    {"WrongCellsClicksPenalty", &HintConfig::WrongCellsClicksPenalty},
    {"TargetTotalPasses", &HintConfig::TargetTotalPasses},
    {"MinABAPasses", &HintConfig::MinABAPasses},
    {"MinAAAPasses", &HintConfig::MinAAAPasses},
    {"MinABAAPasses", &HintConfig::MinABAAPasses},
    {"MinTripleCornersPasses", &HintConfig::MinTripleCornersPasses},
    {"MinDoubleCornersPasses", &HintConfig::MinDoubleCornersPasses},
    {"MinMarkRemainingPasses", &HintConfig::MinMarkRemainingPasses},
    {"MinEliminateIsolationsPasses", &HintConfig::MinEliminateIsolationsPasses},
};
constexpr const char* timePenaltyField = "TimePenalty";

[[noreturn]] void Fail(const std::string& what) { throw Engine::FormatException("Hint settings: " + what); }

HintConfig ParseConfig(const std::string& difficulty, const nlohmann::json& node) {
    if (!node.is_object()) Fail("'" + difficulty + "' must be an object");
    for (const auto& [key, value] : node.items()) {
        bool known = key == timePenaltyField;
        for (const auto& field : intFields) known = known || key == field.name;
        if (!known) Fail(Engine::Format("unknown field '{0}.{1}'", difficulty, key));
    }
    HintConfig config;
    for (const auto& field : intFields) {
        const auto it = node.find(field.name);
        const std::string path = difficulty + "." + field.name;
        if (it == node.end()) Fail("missing field '" + path + "'");
        if (!it->is_number_integer()) Fail("'" + path + "' must be a whole number");
        const auto value = it->get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) Fail("'" + path + "' is out of range");
        config.*field.member = static_cast<int>(value);
    }
    const auto it = node.find(timePenaltyField);
    const std::string path = difficulty + "." + timePenaltyField;
    if (it == node.end()) Fail("missing field '" + path + "'");
    if (!it->is_number()) Fail("'" + path + "' must be a number");
    config.TimePenalty = it->get<float>();
    return config;
}

}  // namespace

HintConfigProvider::HintConfigProvider(std::map<Levels::GameDifficulty, HintConfig> configs) : _configs(std::move(configs)) {}

HintConfigProvider HintConfigProvider::FromJson(std::string_view text) {
    if (const auto problem = Engine::JsonNesting::Problem(text)) Fail(*problem);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        Fail(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) Fail("the top level must be an object with a member per difficulty");

    std::map<GameDifficulty, HintConfig> configs;
    for (const auto& [key, value] : root.items()) {
        GameDifficulty difficulty = GameDifficulty::None;
        for (GameDifficulty d : difficulties) {
            if (key == Levels::ToString(d)) difficulty = d;
        }
        if (difficulty == GameDifficulty::None) Fail("unknown difficulty '" + key + "'");
        configs[difficulty] = ParseConfig(key, value);
    }
    return HintConfigProvider(std::move(configs));
}

const HintConfig& HintConfigProvider::operator[](Levels::GameDifficulty difficulty) const {
    const auto it = _configs.find(difficulty);
    if (it == _configs.end())
        throw Engine::KeyNotFoundException("No hint settings for difficulty " + std::string(Levels::ToString(difficulty)),
                                           std::string(Levels::ToString(difficulty)));
    return it->second;
}

}  // namespace Game::Hints
