#pragma once

// A counter whose example the compiled one follows, laid out differently.
//
//     Counter counter;
//     auto s = counter.changed.Subscribe([](int v) { ... });   // kept while s lives
//     counter.Raise(3);
//
// Prose after the example is not code.

struct Counter {};
