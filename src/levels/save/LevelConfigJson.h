#pragma once

// The stored JSON form of a LevelConfig, as the saved game's config column holds it:
// one object without indentation whose members are the record's fields in declaration
// order, the difficulty as its number, the arrays as arrays of integers and an absent
// array as null:
//
//     {"id":12,"difficulty":2,"width":3,"height":3,"fieldData":[1,2,...],"cellsColors":null}
//
// Reading accepts the members in any order, ignores members it does not know and leaves
// a missing member at its default, so rows written by earlier versions still load.

#include <optional>
#include <string>
#include <string_view>

#include "puzzle/records/LevelConfig.h"

namespace Game::Levels {

class LevelConfigJson {
public:
    static std::string ToJson(const LevelConfig& config);

    // The record, or nothing for the JSON text "null". FormatException naming the problem
    // for text that is not JSON, not an object, or has a member of the wrong kind (a
    // number that is not a 32-bit integer, an array holding anything else).
    static std::optional<LevelConfig> FromJson(std::string_view json);
};

}  // namespace Game::Levels
