#pragma once

// One listener's place on an Event, held by whoever listens: destroying the handle (or
// calling Reset) removes the listener, so a class that listens keeps its handles as
// fields and needs no paired Remove calls.
//
//     Engine::Subscription _onWin;                          // a field
//     _onWin = model.win.Subscribe([this] { OnWin(); });    // listening until replaced,
//     _onWin.Reset();                                       // reset or destroyed
//
// Handles move but do not copy; a moved-from or default handle does nothing. Destroying
// a handle during a raise of its event takes effect at once: the listener is not called
// again, not even by that raise. When the event is destroyed first the handle is left
// empty and does nothing. A moved event keeps its listeners and their handles; a copy
// of an event has listeners of its own that no handle removes.

#include <cstdint>
#include <memory>

namespace Engine {

// Identifies one added listener; 0 is never handed out.
using EventHandle = std::uint64_t;

class Subscription {
public:
    // What a handle removes its listener from; the event owns it and lets it go when
    // the event is destroyed, which empties every handle.
    class Source {
    public:
        virtual ~Source() = default;
        virtual void Remove(EventHandle handle) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, EventHandle handle) : _source(std::move(source)), _handle(handle) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the listener now; the handle is empty afterwards.
    void Reset();
    // True while the handle holds a listener on an event that still exists.
    bool Active() const { return _handle != 0 && !_source.expired(); }

private:
    std::weak_ptr<Source> _source;
    EventHandle _handle = 0;
};

}  // namespace Engine
