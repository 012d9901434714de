#pragma once

// Counts every allocation of this benchmark binary: AllocationCount.cpp replaces the
// global operator new. It lives in its own source file so the compiler does not pair the
// replaced operators with the standard ones when inlining.

namespace Bench {

long long AllocationCount();

}  // namespace Bench
