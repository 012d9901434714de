#pragma once

// The error of the level generator's output: a file could not be created, written or
// renamed into place. The message names the file and the cause.

#include <stdexcept>

namespace Tools::LevelGen {

class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tools::LevelGen
