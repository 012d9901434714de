#pragma once

// The browser build's data folder: the page mounts IndexedDB (Emscripten's IDBFS) at
// Folder and loads what it holds before the game starts (packaging/web/quenda-pre.js).
// Every change under it (a save, a preference write, the log) is written through to
// IndexedDB a quarter of a second later, batched; WriteThroughNow does it at once (the
// page hides or closes). What the page could not load or store is told here:
//
//     Engine::BrowserStorage::SetProblemHandler([](const std::string* problem, bool full) {
//         if (problem) ...  // "the browser refused to store the data", full: no space left
//         else ...          // stored again after a problem
//     });
//     if (auto refused = Engine::BrowserStorage::LoadProblem()) ...  // runs from memory

#include <functional>
#include <optional>
#include <string>

namespace Engine {

class BrowserStorage {
public:
    static constexpr const char* Folder = "/data";

    // Why IndexedDB could not be opened or read when the page loaded (storage switched
    // off, a private window that refuses it); the game then runs from memory.
    static std::optional<std::string> LoadProblem();
    static void WriteThroughNow();
    // The handler hears every write-through that failed, and the first that succeeded
    // after one; called on the main loop.
    using ProblemHandler = std::function<void(const std::string* problem, bool full)>;
    static void SetProblemHandler(ProblemHandler handler);
    // The page reports a write-through's outcome here.
    static void Report(bool stored, bool full, const std::string& problem);
};

}  // namespace Engine
