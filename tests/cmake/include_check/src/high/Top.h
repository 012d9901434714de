#pragma once
#include "high/inner/Leaf.h"
#include "low/Base.h"
