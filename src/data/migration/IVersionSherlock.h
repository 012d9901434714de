#pragma once

// Works out the data version of stored data that carries no version of its own (data
// written before versions were stored). Used once, then disposed.

#include <cstdint>

namespace Data::User::Migration {

class IVersionSherlock {
public:
    virtual ~IVersionSherlock() = default;

    // Throws when the version cannot be determined.
    virtual std::uint64_t DetermineVersionOrThrow() = 0;
    virtual void Dispose() {}
};

}  // namespace Data::User::Migration
