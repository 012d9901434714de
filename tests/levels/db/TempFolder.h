#pragma once

// The shared temporary test folder, with the File(name) spelling the database tests use
// for the files they create in it.

#include <filesystem>
#include <string>

#include "engine/storage/TempFolder.h"

class TempFolder : public Tests::TempFolder {
public:
    std::filesystem::path File(const std::string& name) const { return *this / name; }
};
