#pragma once

// How a looping tween starts its next round: from the start again, or back the way it
// came (every second round runs backwards).

namespace Engine {

enum class LoopType { Restart, Yoyo };

}  // namespace Engine
