#pragma once

// The shared temporary test folder as a data folder, with a reader of the JSON-lines
// files written there.

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/TempFolder.h"

namespace QuendaTests {

class TempDataFolder : public Tests::TempFolder {
public:
    // The file's lines as written (without the newline); none when it does not exist.
    std::vector<std::string> RawLines(const std::string& fileName) const {
        std::vector<std::string> lines;
        std::ifstream in(*this / fileName);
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
};

}  // namespace QuendaTests
