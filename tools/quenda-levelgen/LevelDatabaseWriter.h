#pragma once

// Writes the levels database: one table per difficulty ("easy", "medium", "hard",
// "expert") with the columns id, width, height and field_data (the numbers in row-major
// order as decimal integers separated by commas), and its gzip form. Each file is written
// under a temporary name in the target folder and renamed over the target only when
// complete, so a failure never leaves a half-written file where a good one was.
//
//     LevelDatabaseWriter::WriteDatabase(dir / "levels.sqlite3", tables);
//     LevelDatabaseWriter::WriteGzip(dir / "levels.sqlite3", "resources/levels.gz");

#include <filesystem>
#include <string>
#include <vector>

#include "LevelTable.h"
#include "WriteError.h"

namespace Tools::LevelGen {

class LevelDatabaseWriter {
public:
    static void WriteDatabase(const std::filesystem::path& target, const std::vector<LevelTable>& tables);
    static void WriteGzip(const std::filesystem::path& source, const std::filesystem::path& target);

    // Fails with WriteError when no file can be created in the folder (checked before a
    // long generation run, so a bad --out is reported at once).
    static void CheckWritable(const std::filesystem::path& folder);

    // Everything that would make the final writes fail, checked before generating: both
    // folders writable, neither target a folder, and the gzip not the database itself.
    static void CheckOutputs(const std::filesystem::path& database, const std::filesystem::path& gzip);

    // The database and its gzip from the same tables, or neither: both are finished under
    // temporary names first, and the database is put back as it was when the gzip cannot
    // take its place.
    static void WriteBoth(const std::filesystem::path& database, const std::filesystem::path& gzip,
                          const std::vector<LevelTable>& tables);

    static std::string FieldDataText(const std::vector<int>& numbers);
};

}  // namespace Tools::LevelGen
