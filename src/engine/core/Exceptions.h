#pragma once

// Typed errors of the whole system. Each kind derives from the standard exception that
// means the same, so code may catch either; `what()` is the message exactly as the caller
// gave it, and the argument errors carry the parameter name separately.
//
//     throw Engine::ArgumentOutOfRangeException("startFrom", "Value can't be lower than 0 ...");
//     throw Engine::InvalidOperationException("History is empty");

#include <stdexcept>
#include <string>

namespace Engine {

// Wrong argument. ParamName() is empty when the thrower named none.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

// A required argument was missing (a null reference in the original design).
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, std::move(paramName)) {}
};

class IndexOutOfRangeException : public std::out_of_range {
public:
    explicit IndexOutOfRangeException(const std::string& message = "Index was outside the bounds of the array.")
        : std::out_of_range(message) {}
};

// The object is not in a state that allows the call.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

// A dictionary lookup found nothing. Key() names what was looked for, when known.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& message, std::string key = {})
        : std::out_of_range(message), _key(std::move(key)) {}
    const std::string& Key() const noexcept { return _key; }

private:
    std::string _key;
};

class OverflowException : public std::overflow_error {
public:
    explicit OverflowException(const std::string& message = "Arithmetic operation resulted in an overflow.")
        : std::overflow_error(message) {}
};

// Text that does not have the expected form (a number, a format string).
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

// A value that must be present was empty (a null reference in the original design).
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
