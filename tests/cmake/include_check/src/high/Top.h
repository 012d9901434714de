#pragma once
#include <SDL.h>
#include "high/inner/Leaf.h"
#include "low/Base.h"
