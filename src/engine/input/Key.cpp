#include "engine/input/Key.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<Key, std::string_view>, 15> Named{{{Key::Escape, "escape"},
                                                                  {Key::Enter, "enter"},
                                                                  {Key::Space, "space"},
                                                                  {Key::Tab, "tab"},
                                                                  {Key::Left, "left"},
                                                                  {Key::Right, "right"},
                                                                  {Key::Up, "up"},
                                                                  {Key::Down, "down"},
                                                                  {Key::Backspace, "backspace"},
                                                                  {Key::Period, "period"},
                                                                  {Key::F11, "f11"},
                                                                  {Key::F1, "f1"},
                                                                  {Key::Plus, "plus"},
                                                                  {Key::Minus, "minus"},
                                                                  {Key::Zero, "0"}}};

// The position in this string is the distance from Key::A, so it has to follow the order of the
// letters in the enum.
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [k, name] : Named)
        if (k == key) return name;
    // Key::C is 2 past Key::A and gives "c". A value outside the letters and the table yields an
    // empty name.
    const int letter = static_cast<int>(key) - static_cast<int>(Key::A);
    if (letter >= 0 && letter < static_cast<int>(Letters.size())) return Letters.substr(static_cast<std::size_t>(letter), 1);
    return {};
}

// Tries the extra spellings first, then the table, then single letters: "d" is found at 3 and
// becomes Key::D. Matching is case-sensitive, so "D" gives no key, and neither does an empty name.
std::optional<Key> KeyFromName(std::string_view name) {
    if (name == "back") return Key::Escape;
    if (name == "return") return Key::Enter;
    if (name == ".") return Key::Period;
    for (const auto& [k, n] : Named)
        if (n == name) return k;
    if (name.size() == 1) {
        const auto at = Letters.find(name[0]);
        if (at != std::string_view::npos) return static_cast<Key>(static_cast<int>(Key::A) + static_cast<int>(at));
    }
    return std::nullopt;
}

}  // namespace Engine
