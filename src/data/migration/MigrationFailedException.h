#pragma once

// A migration step failed. The stored data is as it was before the step and the stored
// version still names the version the step started from, so the next start retries the
// same step. Start-up shows it to the player; the step's own error is the inner one.
//
//     catch (const MigrationFailedException& error) {
//         error.CurrentVersion();   // 0, 1, 2 ...
//         error.InnerMessage();     // what the step reported
//     }

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace Data::User::Migration {

class MigrationFailedException : public std::runtime_error {
public:
    // Message: "Error while migrating from version <currentVersion>".
    MigrationFailedException(std::uint64_t currentVersion, std::exception_ptr innerException);

    std::uint64_t CurrentVersion() const noexcept { return _currentVersion; }
    const std::exception_ptr& InnerException() const noexcept { return _inner; }
    // The inner error's message, or "unknown error" when it was not a std::exception.
    const std::string& InnerMessage() const noexcept { return _innerMessage; }

private:
    std::uint64_t _currentVersion;
    std::exception_ptr _inner;
    std::string _innerMessage;
};

}  // namespace Data::User::Migration
