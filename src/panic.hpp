// A panic ends the whole derive call: the bridge turns it into a Rust panic
// with the same message, which the compiler reports as the derive's failure.
#pragma once

#include <exception>
#include <string>

struct Panic : std::exception {
    std::string message;
    explicit Panic(std::string msg) : message(std::move(msg)) {}
    const char* what() const noexcept override { return message.c_str(); }
};

[[noreturn]] inline void panic(std::string message) { throw Panic(std::move(message)); }

// For states that the semantic checks rule out.
[[noreturn]] inline void unreachable(const std::string& what = {}) {
    if (what.empty()) panic("internal error: entered unreachable code");
    panic("internal error: entered unreachable code: " + what);
}
