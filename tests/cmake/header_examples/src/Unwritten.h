#pragma once

// A header whose example no section compiles and no list excuses.
//
//     Unwritten value;

struct Unwritten {};
