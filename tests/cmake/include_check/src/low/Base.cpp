#include "low/Base.h"

#include "generated/NotHere.h"
#include "high/Top.h"
