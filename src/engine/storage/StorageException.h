#pragma once

// The error for a file or folder of the player's data that cannot be read, written or
// created. The message names the path and the reason; Path() gives the path on its own,
// so start-up can tell the player which folder to fix.
//
//     throw Engine::StorageException("Cannot create the data folder", folder, "Permission denied");

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class StorageException : public std::runtime_error {
public:
    // The message reads: what "path": reason.
    StorageException(std::string_view what, const std::filesystem::path& path, std::string_view reason);

    const std::filesystem::path& Path() const noexcept { return _path; }
    // The reason alone, for a caller that names the file in words of its own.
    const std::string& Reason() const noexcept { return _reason; }

private:
    std::filesystem::path _path;
    std::string _reason;
};

}  // namespace Engine
