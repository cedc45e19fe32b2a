// The error value of the syntax layer: one message with a start and an end
// span, rendered as one `compile_error!` invocation.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "syntax/print.hpp"
#include "syntax/token.hpp"

namespace syntax {

struct Error {
    std::string message;
    Span start = call_site;
    Span end = call_site;

    static Error at(Span span, std::string message) { return Error{std::move(message), span, span}; }
    // Start: the first token tree (call site when there is none); end: the
    // last one (the start again when there is only one).
    static Error spanned(const TokenStream& tokens, std::string message);
    template <class T>
    static Error spanned_by(const T& node, std::string message) {
        return spanned(tokens_of(node), std::move(message));
    }

    // `compile_error ! { "message" }`: identifier and `!` at the start span,
    // the brace group and its string literal at the end span.
    TokenStream to_compile_error() const;
};

// A parse result: the value or the error.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}        // NOLINT: implicit on purpose
    Result(Error error) : v_(std::move(error)) {}    // NOLINT
    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

}  // namespace syntax
