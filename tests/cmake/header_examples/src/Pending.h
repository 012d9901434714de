#pragma once

// A header whose example is listed as not compiled yet.
//
//     Pending value;

struct Pending {};
