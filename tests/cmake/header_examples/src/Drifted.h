#pragma once

// A counter whose example still shows what the code no longer has.
//
//     Counter counter;
//     counter.Add([] { ... });

struct Counter {};
