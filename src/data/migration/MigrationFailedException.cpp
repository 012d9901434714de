#include "data/migration/MigrationFailedException.h"

namespace Data::User::Migration {

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// The text is taken from _inner because the parameter has been moved from, so _inner must be
// declared before _innerMessage.
MigrationFailedException::MigrationFailedException(std::uint64_t currentVersion, std::exception_ptr innerException)
    : std::runtime_error("Error while migrating from version " + std::to_string(currentVersion)),
      _currentVersion(currentVersion),
      _inner(std::move(innerException)),
      _innerMessage(MessageOf(_inner)) {}

}  // namespace Data::User::Migration
