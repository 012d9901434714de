/*
 * Moving passes on the duty to remove a listener; Reset carries it out at most once.
 */
#include "engine/core/Subscription.h"

#include <utility>

namespace Engine {

Subscription::Subscription(Subscription&& other) noexcept
    : _source(std::move(other._source)), _handle(std::exchange(other._handle, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this, the old listener would stay on its event with no handle left to remove it.
        Reset();
        _source = std::move(other._source);
        _handle = std::exchange(other._handle, 0);
    }
    return *this;
}

void Subscription::Reset() {
    // Both fields are emptied before Remove runs, so a nested Reset finds 0 and does nothing.
    const EventHandle handle = std::exchange(_handle, 0);
    auto source = std::exchange(_source, {}).lock();
    if (source && handle != 0) source->Remove(handle);
}

}  // namespace Engine
