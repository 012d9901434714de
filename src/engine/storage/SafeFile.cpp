#include "engine/storage/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/StorageException.h"

namespace Engine {

namespace {

// Back to blocking reads and writes: the file is known to be what it should be.
void ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

[[noreturn]] void Refuse(int fd, const char* what, const std::filesystem::path& file, const char* reason) {
    if (fd >= 0) ::close(fd);
    throw StorageException(what, file, reason);
}

int RequireRegular(int fd, const char* what, const std::filesystem::path& file) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) Refuse(fd, what, file, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) Refuse(fd, what, file, "Is a directory");
    if (!S_ISREG(status.st_mode)) Refuse(fd, what, file, "it is not a regular file");
    ClearNonBlocking(fd);
    return fd;
}

}  // namespace

int SafeFile::OpenRegularForReading(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw StorageException("Cannot read", file, std::strerror(errno));
    return RequireRegular(fd, "Cannot read", file);
}

int SafeFile::OpenForReading(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw StorageException("Cannot read", file, std::strerror(errno));
    ClearNonBlocking(fd);
    return fd;
}

int SafeFile::OpenForAppending(const std::filesystem::path& file, mode_t mode) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        // A FIFO without a reader refuses a non-blocking writer with ENXIO.
        if (error == ELOOP) throw StorageException("Cannot append to", file, "it is a symbolic link");
        if (error == ENXIO) throw StorageException("Cannot append to", file, "it is not a regular file");
        throw StorageException("Cannot append to", file, std::strerror(error));
    }
    return RequireRegular(fd, "Cannot append to", file);
}

int SafeFile::CreateFresh(const std::filesystem::path& file, mode_t mode) {
    for (int attempt = 0;; ++attempt) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        const int error = errno;
        // What stands at the temporary name is ours to remove (a save that never finished,
        // or a planted link); a folder is not removed, and is the error.
        struct stat status {};
        if (error == EEXIST && ::lstat(file.c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) throw StorageException("Cannot create", file, std::strerror(EISDIR));
            if (attempt == 0 && ::unlink(file.c_str()) == 0) continue;
        }
        throw StorageException("Cannot create", file, std::strerror(error));
    }
}

}  // namespace Engine
