#pragma once

// Whether a house advert is worth showing to this player now: it never promotes what
// the player already has. The tutorial advert goes once the tutorial is done, the dark
// theme advert while the dark theme is on or follows the system (its switch then cannot
// be used). The others (the statistics, the next difficulty) and creatives it does not
// know always pass.
//
//     sdk.SetCreativeFilter([&](const std::string& creative) {
//         return HouseAdvertRelevance::Relevant(creative, CurrentFacts());
//     });

#include <string>

namespace App {

class HouseAdvertRelevance {
public:
    HouseAdvertRelevance() = delete;

    struct Facts {
        bool tutorialDone = false;
        bool darkThemeOn = false;
        bool followsSystemTheme = false;
    };

    static bool Relevant(const std::string& creative, const Facts& facts);
};

}  // namespace App
