/*
 * Checks ListStack as a stack that can also be read and cut by index: how it grows, what order its
 * items keep, which errors it raises and whether vacated slots let go of their items. Each test
 * builds its own stack, so the tests share no state and can run in any order.
 */
#include "ui/framework/navigation/ListStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tovera::UI::ListStack;

// Reads from the bottom up: index 0 is the oldest item and Count() - 1 is the one Peek returns.
std::vector<int> Contents(const ListStack<int>& stack) {
    std::vector<int> items;
    for (int i = 0; i < stack.Count(); ++i) items.push_back(stack[i]);
    return items;
}

TEST(ListStack, RejectsCapacityBelowOne) {
    for (int capacity : {0, -1, -100}) {
        try {
            ListStack<int> stack(capacity);
            FAIL() << "capacity " << capacity << " was accepted";
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "capacity cannot be lower than 1");
            EXPECT_EQ(e.ParamName(), "capacity");
        }
    }
}

TEST(ListStack, GrowsByDoublingAndKeepsOrder) {
    ListStack<int> stack(1);
    std::vector<int> capacities;
    for (int i = 1; i <= 5; ++i) {
        stack.Push(i * 10);
        capacities.push_back(stack.Capacity());
    }
    // From capacity 1, the second push grows to 2 and the third to 4; the fourth still fits, and
    // the fifth grows to 8.
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
    EXPECT_EQ(Contents(stack), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(stack.Peek(), 50);
}

TEST(ListStack, RemoveAtShiftsItemsAboveDown) {
    struct Case {
        int index;
        int removed;
        std::vector<int> left;
    };
    for (const Case& c : {Case{0, 1, {2, 3, 4, 5}}, Case{2, 3, {1, 2, 4, 5}}, Case{4, 5, {1, 2, 3, 4}}}) {
        ListStack<int> stack(1);
        for (int i = 1; i <= 5; ++i) stack.Push(i);
        EXPECT_EQ(stack.RemoveAt(c.index), c.removed) << "index " << c.index;
        EXPECT_EQ(Contents(stack), c.left) << "index " << c.index;
        // The freed top slot is reused by the next push.
        stack.Push(9);
        EXPECT_EQ(stack.Peek(), 9);
        EXPECT_EQ(stack.Count(), 5);
    }
}

TEST(ListStack, EmptyStackRefusesPeekAndPop) {
    ListStack<int> stack(2);
    // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows for
    // the outer check.
    EXPECT_THROW(
        {
            try {
                stack.Peek();
            } catch (const Engine::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "Stack is empty");
                throw;
            }
        },
        Engine::InvalidOperationException);
    stack.Push(1);
    EXPECT_EQ(stack.Pop(), 1);
    EXPECT_THROW(stack.Pop(), Engine::InvalidOperationException);
    EXPECT_EQ(stack.Count(), 0);
}

TEST(ListStack, IndexOutsideItemsNamesIndex) {
    ListStack<int> stack(8);  // spare capacity must not count as items
    stack.Push(1);
    stack.Push(2);
    // The indexes lie below the range, exactly at Count() and at the last allocated slot of the
    // capacity of 8.
    for (int index : {-1, 2, 7}) {
        try {
            (void)stack[index];
            FAIL() << "read at " << index;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "index");
        }
        try {
            stack.RemoveAt(index);
            FAIL() << "removal at " << index;
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "index");
        }
    }
    EXPECT_EQ(Contents(stack), (std::vector<int>{1, 2}));
}

TEST(ListStack, PopAndRemoveReleaseTheirSlots) {
    auto item = std::make_shared<std::string>("window");
    std::weak_ptr<std::string> watch = item;
    ListStack<std::shared_ptr<std::string>> stack(1);
    stack.Push(item);
    stack.Push(std::make_shared<std::string>("other"));
    // Leaves the stack as the only owner, so the weak pointer expires only if the stack drops its
    // reference.
    item.reset();
    stack.RemoveAt(0);
    EXPECT_TRUE(watch.expired()) << "a removed item stayed referenced by the array";
    // RemoveAt(0) has moved this item from slot 1 to slot 0. A copy left behind in slot 1 would
    // keep it alive after Pop and fail the check below.
    std::weak_ptr<std::string> top = stack.Peek();
    stack.Pop();
    EXPECT_TRUE(top.expired()) << "a popped item stayed referenced by the array";
}

}  // namespace
