#include "engine/time/SteadyClock.h"

namespace Engine {

double SteadyClock::Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count(); }

}  // namespace Engine
