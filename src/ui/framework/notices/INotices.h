#pragma once

// Short notices that do not stop the game: a line over the screen for a few seconds that
// takes no taps. Its one use so far is telling the player that something could not be
// written (the saved game, the settings), once, until a write succeeds again:
//
//     try { saves->Save(...); notices->WriteSucceeded(); }
//     catch (const std::exception& e) { notices->WriteFailed(e); }   // "...could not be saved: disk full"
//
// Start-up hands one down through WindowServices and gives it to the preferences.

#include <exception>

namespace Tovera::UI {

class INotices {
public:
    virtual ~INotices() = default;

    // Shows "Your progress could not be saved: <reason>" unless told since the last
    // success; the reason is the system's ("disk full" in the player's language).
    virtual void WriteFailed(const std::exception& error) = 0;
    virtual void WriteSucceeded() = 0;
};

}  // namespace Tovera::UI
