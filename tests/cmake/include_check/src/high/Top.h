#pragma once
#include "low/Base.h"
#include "high/inner/Leaf.h"
