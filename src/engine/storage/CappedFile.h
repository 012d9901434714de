#pragma once

// Whole-file reads of input from outside the game (the player's preferences, an advert
// settings file named on the command line, a puzzle file) with a size cap: a file past
// the cap, or a link to an endless device, is refused after at most cap + 1 bytes, so
// no outside file decides how much memory the game takes.
//
//     std::string text = Engine::CappedFile::Read(path, 1024 * 1024);
//
// Opening never waits: a FIFO without a writer reads as empty. A file of the data folder,
// or one dropped on the window, is read with RegularOnly, which refuses a FIFO or a
// device ("it is not a regular file") instead of waiting on it.
//
// Every failure is a StorageException naming the file, with the reason on its own in
// Reason(): the system's words ("No such file or directory", "Is a directory") or
// "it is larger than 1 MiB".

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

class CappedFile {
public:
    enum class Accept { AnyFile, RegularOnly };

    static std::string Read(const std::filesystem::path& file, std::size_t maxBytes, Accept accept = Accept::AnyFile);

    // "1 MiB", "64 KiB", "100 bytes": the cap as the reason states it.
    static std::string SizeText(std::size_t bytes);
};

}  // namespace Engine
