#include "low/Base.h"

#include "high/Top.h"
  #  include "generated/NotHere.h"
