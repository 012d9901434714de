#include "engine/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/StorageException.h"

namespace Engine {

InstanceLock::InstanceLock(std::filesystem::path file) {
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left read-only still locks: flock needs no write access.
    if (_fd < 0 && errno == EACCES) _fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) throw StorageException("Cannot make the lock file", file, std::strerror(errno));
    int result;
    do result = ::flock(_fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        _held = true;
        return;
    }
    const int error = errno;
    ::close(_fd);
    _fd = -1;
    if (error != EWOULDBLOCK) throw StorageException("Cannot lock the file", file, std::strerror(error));
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor releases the lock.
    if (_fd >= 0) ::close(_fd);
}

}  // namespace Engine
