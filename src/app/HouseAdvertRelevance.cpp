#include "app/HouseAdvertRelevance.h"

namespace App {

bool HouseAdvertRelevance::Relevant(const std::string& creative, const Facts& facts) {
    if (creative == "house.tutorial") return !facts.tutorialDone;
    if (creative == "house.dark_theme") return !facts.darkThemeOn && !facts.followsSystemTheme;
    return true;
}

}  // namespace App
