#pragma once

// The keys the engine reports, with the modifiers held at the time; the rest of the
// keyboard is not the game's business. Letters are their own keys (Key::A .. Key::Z).

#include <optional>
#include <string_view>

namespace Engine {

enum class Key {
    Escape,
    Enter,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Period,
    F11,
    F1,
    Plus,   // the plus key, the equals key beside it and the keypad's plus
    Minus,  // the minus key and the keypad's
    Zero,   // 0 above the letters and on the keypad
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool None() const { return !shift && !ctrl && !alt; }
    bool operator==(const KeyModifiers&) const = default;
};

// A key press as its handlers see it; Use() keeps the engine's own handling (focus
// moves with Tab, Enter and Space press the focused button) from running after them.
struct KeyEventData {
    Key key = Key::Escape;
    KeyModifiers modifiers;
    bool used = false;

    void Use() { used = true; }
};

// The key's plain lower-case name ("escape", "space", "up", "period", "f11", "a"), and back:
// also "back" (Escape), "return" (Enter), "." (Period), "backspace", "plus", "minus", "0".
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine
