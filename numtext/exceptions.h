// Errors of the program: exception objects that carry the message the user
// sees. The program's own code raises them and never catches them; the one
// handler of the application shows them in the standard error box.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    const std::string& message() const noexcept { return Message; }
    // The message moved out to the one handler that shows it, so that a refused
    // paste's quoted text is not held twice while its box is up.
    std::string TakeMessage() noexcept { return std::move(Message); }

private:
    std::string Message;
};

// A text that is no number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An entry's text refused, the whole text quoted:
//   "12.5" -> EConvertError "'12.5' is not a valid floating point value"
[[noreturn]] inline void RejectNumberText(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message));
}

// No room left for what an edit would make: its text refused before it is taken in.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// Focus moved to a control that cannot take it.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// Faults of floating-point arithmetic.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
