/*
 * Checks that the engine's exception types keep their message and extra fields, and that each can
 * be caught as a standard exception. Callers may thus handle them by the standard base without
 * knowing the engine's types.
 */
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

// The typed errors keep the thrower's message exactly and can be caught as the standard
// exception of the same meaning.
TEST(Exceptions, KeepMessageAndParameterName) {
    try {
        throw Engine::ArgumentOutOfRangeException("startFrom", "Value can't be lower than 0 or greater than 24");
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Value can't be lower than 0 or greater than 24");
        // The standard base has no ParamName, so the reference is cast back. A cast to the wrong
        // type would throw std::bad_cast and fail the test.
        EXPECT_EQ(dynamic_cast<const Engine::ArgumentException&>(e).ParamName(), "startFrom");
    }
    try {
        // The single argument here is the parameter's name, not a message.
        throw Engine::ArgumentNullException("func");
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "func");
    }
    try {
        throw Engine::KeyNotFoundException("The given key was not present", "board.bg");
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(dynamic_cast<const Engine::KeyNotFoundException&>(e).Key(), "board.bg");
    }
}

TEST(Exceptions, EachKindMapsToItsStandardBase) {
    // EXPECT_THROW catches by reference to the named type, so a derived exception counts as a
    // match.
    EXPECT_THROW(throw Engine::InvalidOperationException("History is empty"), std::logic_error);
    EXPECT_THROW(throw Engine::NotSupportedException("x"), std::logic_error);
    EXPECT_THROW(throw Engine::OverflowException(), std::overflow_error);
    EXPECT_THROW(throw Engine::IndexOutOfRangeException("_stepIndex is -1"), std::out_of_range);
    EXPECT_THROW(throw Engine::FormatException("bad"), std::runtime_error);
    EXPECT_THROW(throw Engine::NullReferenceException("config is null"), std::runtime_error);
}
