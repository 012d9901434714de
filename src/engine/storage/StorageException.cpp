/*
 * Joins what failed, the file and the reason into one message, and keeps the file and the reason
 * apart for callers that want them alone.
 */
#include "engine/storage/StorageException.h"

#include <string>

namespace Engine {
namespace {

std::string Compose(std::string_view what, const std::filesystem::path& path, std::string_view reason) {
    std::string message(what);
    // An empty path or reason leaves no stray quotes or colon.
    if (!path.empty()) message.append(" \"").append(path.string()).append("\"");
    if (!reason.empty()) message.append(": ").append(reason);
    return message;
}

}  // namespace

StorageException::StorageException(std::string_view what, const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error(Compose(what, path, reason)), _path(path), _reason(reason) {}

}  // namespace Engine
