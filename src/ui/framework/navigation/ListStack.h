#pragma once

// An array-backed stack that also allows indexed reads and removal from the middle; the
// navigation stack keeps its open windows in one. Index 0 is the bottom, Count() - 1 the
// top. The array doubles when full (4 slots when it had none), so a stack made with
// capacity 1 grows 1, 2, 4, 8, ...
//
//     Tovera::UI::ListStack<int> stack(1);
//     stack.Push(3); stack.Push(5);
//     stack.Peek();        // 5
//     stack.RemoveAt(0);   // 3; the 5 moves down to index 0

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Tovera::UI {

template <class T>
class ListStack {
public:
    explicit ListStack(int capacity) {
        if (capacity < 1) throw Engine::ArgumentOutOfRangeException("capacity", "capacity cannot be lower than 1");
        _array.resize(static_cast<std::size_t>(capacity));
    }

    int Count() const { return _size; }
    // Slots allocated; grows only by Push.
    int Capacity() const { return static_cast<int>(_array.size()); }

    void Push(T item) {
        if (static_cast<std::size_t>(_size) == _array.size()) {
            std::vector<T> grown(_array.empty() ? 4 : _array.size() * 2);
            for (int i = 0; i < _size; ++i) grown[i] = std::move(_array[i]);
            _array = std::move(grown);
        }
        _array[_size++] = std::move(item);
    }

    const T& Peek() const {
        if (_size == 0) throw Engine::InvalidOperationException("Stack is empty");
        return _array[_size - 1];
    }

    T Pop() {
        if (_size == 0) throw Engine::InvalidOperationException("Stack is empty");
        --_size;
        T item = std::move(_array[_size]);
        _array[_size] = T{};  // let go of what the slot held
        return item;
    }

    T RemoveAt(int index) {
        CheckIndex(index);
        T item = std::move(_array[index]);
        for (int i = index; i < _size - 1; ++i) _array[i] = std::move(_array[i + 1]);
        --_size;
        _array[_size] = T{};
        return item;
    }

    const T& operator[](int index) const {
        CheckIndex(index);
        return _array[index];
    }

private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= _size)
            throw Engine::ArgumentOutOfRangeException(
                "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }

    std::vector<T> _array;
    int _size = 0;
};

}  // namespace Tovera::UI
