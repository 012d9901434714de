#pragma once

// Keeps a second game off the same data folder: an advisory lock on the folder itself and
// on a small file in it ("quenda.lock", which earlier versions lock alone), held for the
// object's lifetime. Deleting or replacing the file does not free the folder's lock. The
// system drops the locks when the process ends in any way, so a game killed with SIGKILL
// never leaves a stale lock.
//
//     Engine::InstanceLock lock(dataFolder.File(Engine::InstanceLock::DefaultFileName));
//     if (!lock.Held()) tell the player the game is already running, and leave;
//
// Taking the lock writes nothing but the empty lock file; a folder where the file cannot
// be made is a StorageException.

#include <filesystem>
#include <string_view>

namespace Engine {

class InstanceLock {
public:
    static constexpr std::string_view DefaultFileName = "quenda.lock";

    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the lock.
    bool Held() const noexcept { return _held; }

private:
    int _folderFd = -1;
    int _fd = -1;
    bool _held = false;
};

}  // namespace Engine
