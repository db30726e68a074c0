// Exceptions raised by the calculation. Their what() texts are the texts the
// application's error report shows (followed by a period).
#pragma once

#include <stdexcept>
#include <string>

namespace szamsor {

// Base of every error the calculation raises on purpose.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Arithmetic errors of the real type.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// A non-zero real divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// Zero divided by zero.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

} // namespace szamsor
