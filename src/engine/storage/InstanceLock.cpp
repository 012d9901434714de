#include "engine/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/StorageException.h"

namespace Engine {

namespace {

// True when locked; false when another process holds it.
bool TryLock(int fd, const std::filesystem::path& path) {
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return true;
    const int error = errno;
    if (error != EWOULDBLOCK) throw StorageException("Cannot lock", path, std::strerror(error));
    return false;
}

void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& file) {
    // The folder itself holds the lock: a lock file that is deleted or replaced while a
    // game runs would let a second game take a lock of its own on the new file.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    _folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderFd < 0) throw StorageException("Cannot lock the folder", folder, std::strerror(errno));
    try {
        if (!TryLock(_folderFd, folder)) {
            Close(_folderFd);
            return;
        }
        // The file too, which earlier versions of the game lock alone. Never through a
        // link, nor waiting on a FIFO; anything but a regular file is left to the folder's lock.
        _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        // A lock file left read-only still locks: flock needs no write access.
        if (_fd < 0 && errno == EACCES) _fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (_fd < 0 && errno != ELOOP && errno != ENXIO)
            throw StorageException("Cannot make the lock file", file, std::strerror(errno));
        struct stat status {};
        if (_fd >= 0 && (::fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode))) Close(_fd);
        if (_fd >= 0 && !TryLock(_fd, file)) {
            Close(_fd);
            Close(_folderFd);
            return;
        }
    } catch (...) {
        Close(_fd);
        Close(_folderFd);
        throw;
    }
    _held = true;
}

InstanceLock::~InstanceLock() {
    // Closing the descriptors releases the locks.
    Close(_fd);
    Close(_folderFd);
}

}  // namespace Engine
