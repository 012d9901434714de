#include "engine/storage/CappedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"

namespace Engine {

namespace {

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string CappedFile::SizeText(std::size_t bytes) {
    constexpr std::size_t KiB = 1024, MiB = 1024 * KiB;
    // A larger unit is used just for exact multiples, so no figure is rounded: 1572864 bytes is
    // not a whole MiB and comes out as "1536 KiB", and 1537 stays "1537 bytes".
    if (bytes >= MiB && bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    if (bytes >= KiB && bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string CappedFile::Read(const std::filesystem::path& file, std::size_t maxBytes, Accept accept) {
    const Descriptor in{accept == Accept::RegularOnly ? SafeFile::OpenRegularForReading(file) : SafeFile::OpenForReading(file)};
    std::string text;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw StorageException("Cannot read", file, std::strerror(errno));  // a folder: "Is a directory"
        }
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxBytes) throw StorageException("Cannot read", file, "it is larger than " + SizeText(maxBytes));
    }
}

}  // namespace Engine
