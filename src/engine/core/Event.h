#pragma once

// Multicast notification: any number of listeners, called in the order they were added.
//
//     Engine::Event<int> changed;
//     Engine::Subscription sub = changed.Subscribe([](int v) { ... });  // removed with sub
//     _onChanged = changed.Subscribe(this, &View::OnChanged);          // a field of View
//     changed.Raise(3);
//     sub.Reset();                                                      // or let it go
//
// Under Subscribe lie Add, which returns a bare handle, and Remove, which takes it (or
// the object and member) back: for the few listeners whose owner cannot hold a handle.
//
// Raising with no listeners does nothing. A listener added during a raise is first
// called by the next raise. A listener removed during a raise (Remove or Clear, by
// another listener) is not called again, not even by the raise under way: its owner may
// have removed it because it is being freed. Raising never allocates; adding and
// removing do. Copies of an event have listener lists of their own.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : _nextHandle(other._nextHandle) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            _source.reset();  // the handles of the listeners just cleared go empty
            _nextHandle = other._nextHandle;
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&& other) noexcept
        : _entries(std::move(other._entries)), _nextHandle(other._nextHandle), _source(std::move(other._source)) {
        if (_source) _source->owner = this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            _entries = std::move(other._entries);
            _nextHandle = other._nextHandle;
            _source = std::move(other._source);
            if (_source) _source->owner = this;
        }
        return *this;
    }
    ~Event() = default;

    EventHandle Add(Handler handler) {
        if (!handler) return 0;
        return Insert(Entry{_nextHandle++, std::move(handler), nullptr, {}, std::make_shared<bool>(false)});
    }

    // Adds a member function of obj; remove it again with Remove(obj, fn).
    template <class T>
    EventHandle Add(T* obj, void (T::*fn)(Args...)) {
        return Insert(Entry{_nextHandle++, [obj, fn](Args... args) { (obj->*fn)(args...); }, obj, KeyOf(fn),
                            std::make_shared<bool>(false)});
    }

    // Adds a listener that stays until the returned handle is reset or destroyed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const EventHandle handle = Add(std::move(handler));
        return handle == 0 ? Subscription() : Subscription(SourceForHandles(), handle);
    }
    template <class T>
    [[nodiscard]] Subscription Subscribe(T* obj, void (T::*fn)(Args...)) {
        return Subscription(SourceForHandles(), Add(obj, fn));
    }

    // Removes the listener that Add returned the handle for; an unknown handle does nothing.
    void Remove(EventHandle handle) {
        RemoveWhere([handle](const Entry& e) { return e.handle == handle; });
    }

    // Removes the most recently added listener that is fn on obj.
    template <class T>
    void Remove(T* obj, void (T::*fn)(Args...)) {
        const auto key = KeyOf(fn);
        RemoveWhere([obj, &key](const Entry& e) { return e.owner == obj && e.member == key; });
    }

    void Clear() {
        if (!_entries) return;
        for (const Entry& entry : *_entries) *entry.removed = true;
        _entries.reset();
    }
    bool Empty() const { return !_entries || _entries->empty(); }
    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    void Raise(Args... args) const {
        const auto snapshot = _entries;  // keeps the list alive however listeners change it
        if (!snapshot) return;
        for (const Entry& entry : *snapshot)
            if (!*entry.removed) entry.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        EventHandle handle;
        Handler handler;
        const void* owner;
        MemberKey member;
        // Shared by the list copies of this event, so a raise under way sees a removal.
        std::shared_ptr<bool> removed;
    };

    struct HandleSource final : Subscription::Source {
        explicit HandleSource(Event* event) : owner(event) {}
        void Remove(EventHandle handle) override { owner->Remove(handle); }
        Event* owner;
    };

    std::shared_ptr<HandleSource> SourceForHandles() {
        if (!_source) _source = std::make_shared<HandleSource>(this);
        return _source;
    }

    void CopyFrom(const Event& other) {
        if (!other._entries) return;
        auto copy = std::make_shared<std::vector<Entry>>(*other._entries);
        for (Entry& entry : *copy) entry.removed = std::make_shared<bool>(false);
        _entries = std::move(copy);
    }

    template <class F>
    static MemberKey KeyOf(F fn) {
        static_assert(sizeof(F) <= sizeof(MemberKey), "member function pointer too large");
        MemberKey key{};
        std::memcpy(key.data(), &fn, sizeof(F));
        return key;
    }

    EventHandle Insert(Entry entry) {
        const EventHandle handle = entry.handle;
        auto next = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(entry));
        _entries = std::move(next);
        return handle;
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        if (!_entries) return;
        auto it = std::find_if(_entries->rbegin(), _entries->rend(), pred);
        if (it == _entries->rend()) return;
        *it->removed = true;
        auto next = std::make_shared<std::vector<Entry>>(*_entries);
        next->erase(next->begin() + (std::distance(it, _entries->rend()) - 1));
        _entries = next->empty() ? nullptr : std::shared_ptr<const std::vector<Entry>>(std::move(next));
    }

    std::shared_ptr<const std::vector<Entry>> _entries;
    EventHandle _nextHandle = 1;
    // Made at the first Subscribe; its end empties every handle.
    std::shared_ptr<HandleSource> _source;
};

}  // namespace Engine
