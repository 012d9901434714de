#pragma once

// A header with no example, named in the examples all the same.

struct Bare {};
