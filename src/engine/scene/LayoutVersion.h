#pragma once

// A count of the changes that may move or resize interface elements: the object tree's
// shape, activation and components, rectangles, and what a layout pass reads besides
// (texts, layout groups' and fitters' settings). The interface lays the screen out again
// only when it has moved since its last pass, so a frame in which only a colour, a
// timer or a label inside a layout boundary changed runs no layout. A layout controller
// of one's own calls Bump whenever something its Apply reads changes, other than
// rectangles, texts and the tree, which bump it themselves.
//
//     void MyLayout::SetGap(float gap) {
//         _gap = gap;
//         Engine::LayoutVersion::Bump();
//     }
//
// One count for the process: a change in one runtime costs another runtime's interface
// (a test's) at most one pass more.

#include <atomic>
#include <cstdint>

namespace Engine {

class LayoutVersion {
public:
    static void Bump() { _value.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t Current() { return _value.load(std::memory_order_relaxed); }

private:
    inline static std::atomic<std::uint64_t> _value{0};
};

}  // namespace Engine
