#include "low/Base.h"

#include <SDL_image.h>

#include "generated/NotHere.h"
#include "high/Top.h"
#include "sqlite3.h"
