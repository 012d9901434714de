#pragma once

// The data version was neither stored nor could it be determined from the data.

#include <stdexcept>

namespace Data::User::Migration {

class VersionFetchingException : public std::runtime_error {
public:
    VersionFetchingException() : std::runtime_error("Can't get or determine data scheme version!") {}
};

}  // namespace Data::User::Migration
