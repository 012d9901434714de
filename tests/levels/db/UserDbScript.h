#pragma once

// The packaged script that creates a new user database, read from the embedded
// resources, so the tests run the very script the game ships.

#include <string>

#include "engine/resources/EmbeddedResource.h"

inline std::string UserDbScript() {
    for (const auto& resource : Engine::EmbeddedResources())
        if (std::string(resource.path) == "sql/user_data_init.sql")
            return std::string(reinterpret_cast<const char*>(resource.begin), reinterpret_cast<const char*>(resource.end));
    return {};
}
