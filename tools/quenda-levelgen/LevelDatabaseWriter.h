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
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools::LevelGen {

struct LevelRow {
    int width = 0;
    int height = 0;
    std::vector<int> numbers;
};

struct LevelTable {
    std::string name;
    std::vector<LevelRow> rows;   // ids are 1, 2, ... in this order
};

// A file could not be written; the message names the file and the cause.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelDatabaseWriter {
public:
    static void WriteDatabase(const std::filesystem::path& target, const std::vector<LevelTable>& tables);
    static void WriteGzip(const std::filesystem::path& source, const std::filesystem::path& target);

    // Fails with WriteError when no file can be created in the folder (checked before a
    // long generation run, so a bad --out is reported at once).
    static void CheckWritable(const std::filesystem::path& folder);

    static std::string FieldDataText(const std::vector<int>& numbers);
};

}  // namespace Tools::LevelGen
