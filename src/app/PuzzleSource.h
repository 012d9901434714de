#pragma once

// Where a puzzle the player brings comes from: a file (read with a cap, since a 255-cell
// puzzle is a few kilobytes) or a puzzle code, told apart as a player means them. The
// puzzle itself is checked by Game::Levels::PuzzleImport.
//
//     auto puzzle = App::PuzzleSource::FromArgument(argument);   // --play FILE|CODE
//     if (!puzzle.Ok()) { std::cerr << puzzle.error; return 2; }

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/storage/CappedFile.h"
#include "puzzle/records/PuzzleImport.h"

namespace App {

class PuzzleSource {
public:
    static constexpr std::size_t MaxFileBytes = std::size_t{1024} * 1024;

    PuzzleSource() = delete;

    // A file when the argument names one that exists; a code when it is letters and
    // digits only; a file again when it has a folder or an extension in it; else an error
    // saying it is neither.
    static Game::Levels::PuzzleImport::Result FromArgument(std::string_view argument);
    // Errors start with the file's name as given. A file dropped on the window is read
    // with RegularOnly: a FIFO or a device there is refused, not waited on.
    static Game::Levels::PuzzleImport::Result FromFile(const std::filesystem::path& path,
                                                       Engine::CappedFile::Accept accept = Engine::CappedFile::Accept::AnyFile);
};

}  // namespace App
