#pragma once

// A fresh, empty data folder under the system's temp folder for one test, removed with
// everything in it afterwards, and a reader of the JSON-lines files written there.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace QuendaTests {

class TempDataFolder {
public:
    TempDataFolder() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("quenda-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // The file's lines as written (without the newline); none when it does not exist.
    std::vector<std::string> RawLines(const std::string& fileName) const {
        std::vector<std::string> lines;
        std::ifstream in(_path / fileName);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Each line parsed, member order kept.
    std::vector<nlohmann::ordered_json> Lines(const std::string& fileName) const {
        std::vector<nlohmann::ordered_json> records;
        for (const auto& line : RawLines(fileName)) records.push_back(nlohmann::ordered_json::parse(line));
        return records;
    }

    // The lines with their "time" member dropped, as compact JSON text: what a test
    // compares when the time does not matter.
    std::vector<std::string> Records(const std::string& fileName) const {
        std::vector<std::string> out;
        for (auto record : Lines(fileName)) {
            record.erase("time");
            out.push_back(record.dump());
        }
        return out;
    }

private:
    std::filesystem::path _path;
};

}  // namespace QuendaTests
