#pragma once

// The keys the engine reports; the rest of the keyboard is not the game's business.

namespace Engine {

enum class Key { Escape, Enter, Space, Tab, Left, Right, Up, Down, Backspace };

}  // namespace Engine
