#pragma once

// The benchmarks' temporary folder is the tests' one (fresh for each use, removed with
// everything in it afterwards); the benchmarks build without the tests' include folder,
// hence the path relative to this file.
//
//     Bench::TempFolder folder;
//     Engine::PreferenceStore store(folder / "prefs.json");

#include "../../tests/engine/storage/TempFolder.h"

namespace Bench {

using TempFolder = Tests::TempFolder;

}  // namespace Bench
