#pragma once

// Small stand-ins for the localisation tests: a label that records what it was given,
// and language settings over tables held in memory.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "localization/LocalizationSettings.h"

namespace LocalizationTest {

class FakeLabel : public Engine::Object {
public:
    void SetText(const std::string& text) {
        this->text = text;
        ++writes;
    }
    std::string text;
    int writes = 0;
};

// Tables by path; counts how often each was read.
struct TableStore {
    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;

    Localization::LocalizationSettings::TextLoader Loader() {
        return [this](std::string_view path) {
            ++reads[std::string(path)];
            return files.at(std::string(path));
        };
    }
};

inline Localization::LocalizationSettings MakeSettings(TableStore& store, std::string defaultLanguage,
                                                       const std::vector<std::string>& cultures) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& culture : cultures) entries.emplace_back(culture, culture + ".json");
    return Localization::LocalizationSettings(std::move(defaultLanguage), std::move(entries), store.Loader());
}

}  // namespace LocalizationTest
