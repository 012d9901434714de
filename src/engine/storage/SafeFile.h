#pragma once

// Opens the files of the data folder so that a file of the wrong kind planted there can
// neither hang the game nor redirect its writes. A FIFO (or a device) in place of a file
// is refused without waiting for a writer or reader (O_NONBLOCK, then the type is
// checked); appends refuse a symbolic link (O_NOFOLLOW), since whoever can write a shared
// data folder could otherwise make the game write through it into another file of the
// player's; temporary files are made fresh (O_CREAT|O_EXCL), a link or file left at the
// temporary name removed first (the link itself, never what it points to).
//
//     const int fd = Engine::SafeFile::CreateFresh(temp, 0644);   // then write, fsync, rename
//
// Every failure is a StorageException naming the file, with the reason in Reason():
// "it is not a regular file", "it is a symbolic link", or the system's words.

#include <sys/types.h>

#include <filesystem>

namespace Engine {

class SafeFile {
public:
    // A regular file (a link to one is followed), read only, opened without blocking.
    static int OpenRegularForReading(const std::filesystem::path& file);
    // Any readable file, opened without blocking on a FIFO that has no writer (it then
    // reads as empty); a descriptor in blocking mode.
    static int OpenForReading(const std::filesystem::path& file);
    // A regular file for appending, created when missing; never through a link.
    static int OpenForAppending(const std::filesystem::path& file, mode_t mode);
    // A new regular file for writing, never an existing file or a link's target.
    static int CreateFresh(const std::filesystem::path& file, mode_t mode);
};

}  // namespace Engine
