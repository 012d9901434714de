#pragma once

// Multicast notification: any number of listeners, called in the order they were added.
//
//     Engine::Event<int> changed;
//     auto handle = changed.Add([](int v) { ... });
//     changed.Add(this, &View::OnChanged);
//     changed.Raise(3);
//     changed.Remove(handle);  changed.Remove(this, &View::OnChanged);
//
// Raising with no listeners does nothing. Raising walks the listener list as it was when
// the raise began: a listener added during a raise is first called by the next raise,
// and one removed during a raise is still called by the raise under way (as with
// immutable delegate lists). Raising never allocates; adding and removing do.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Identifies one added listener; 0 is never handed out.
using EventHandle = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) {
        if (!handler) return 0;
        return Insert(Entry{_nextHandle++, std::move(handler), nullptr, {}});
    }

    // Adds a member function of obj; remove it again with Remove(obj, fn).
    template <class T>
    EventHandle Add(T* obj, void (T::*fn)(Args...)) {
        return Insert(Entry{_nextHandle++, [obj, fn](Args... args) { (obj->*fn)(args...); }, obj, KeyOf(fn)});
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

    void Clear() { _entries.reset(); }
    bool Empty() const { return !_entries || _entries->empty(); }
    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    void Raise(Args... args) const {
        const auto snapshot = _entries;  // keeps the list alive however listeners change it
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        EventHandle handle;
        Handler handler;
        const void* owner;
        MemberKey member;
    };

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
        auto next = std::make_shared<std::vector<Entry>>(*_entries);
        next->erase(next->begin() + (std::distance(it, _entries->rend()) - 1));
        _entries = next->empty() ? nullptr : std::shared_ptr<const std::vector<Entry>>(std::move(next));
    }

    std::shared_ptr<const std::vector<Entry>> _entries;
    EventHandle _nextHandle = 1;
};

}  // namespace Engine
