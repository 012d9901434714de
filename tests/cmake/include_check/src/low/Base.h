#pragma once
#include <vector>
#include "high/Top.h"
#include "low/Base.h"
