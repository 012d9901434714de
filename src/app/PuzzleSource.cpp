#include "app/PuzzleSource.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/storage/CappedFile.h"
#include "engine/storage/StorageException.h"

namespace App {

using Game::Levels::PuzzleImport;

PuzzleImport::Result PuzzleSource::FromArgument(std::string_view argument) {
    std::error_code error;
    const std::filesystem::path path{std::string(argument)};
    // Existence is tested first, so a file named abc123 is opened rather than parsed as a code.
    // The error_code overload gives false instead of throwing when the path cannot be queried.
    if (!argument.empty() && std::filesystem::exists(path, error)) return FromFile(path);
    // Letters and digits only: meant as a code, so a short or mistyped one is told as such.
    const bool alphanumeric = !argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative char values, as bytes of
        // non-ASCII text may be.
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (alphanumeric) return PuzzleImport::FromCode(argument);
    // A name with a folder or an extension was meant as a file.
    if (argument.find_first_of("/.") != std::string_view::npos) return FromFile(path);
    PuzzleImport::Result result;
    result.error = Engine::Format("\"{0}\" is neither a puzzle file nor a puzzle code (letters and digits only)",
                                  std::string(argument.substr(0, 80)));
    result.problem = {Game::Levels::PuzzleProblem::Kind::NeitherFileNorCode, std::string(argument.substr(0, 80)), 0, {}};
    return result;
}

PuzzleImport::Result PuzzleSource::FromFile(const std::filesystem::path& path, Engine::CappedFile::Accept accept) {
    PuzzleImport::Result result;
    try {
        result = PuzzleImport::FromText(Engine::CappedFile::Read(path, MaxFileBytes, accept));
    } catch (const Engine::StorageException& e) {
        result.error = e.Reason();
        result.problem = {Game::Levels::PuzzleProblem::Kind::Unreadable, {}, 0, {e.Reason()}};
    }
    if (!result.Ok()) {
        result.error = path.string() + ": " + result.error;
        result.problem.source = path.string();
    }
    return result;
}

}  // namespace App
