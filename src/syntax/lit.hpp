// Literals: classification of a literal's text and decoding of string values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace syntax {

// Str and ByteStr include the raw forms, CStr both `c"..."` and `cr"..."`.
enum class LitKind { Str, ByteStr, CStr, Byte, Char, Int, Float, Bool, Verbatim };

// The kind of one whole literal token as written, suffix included; a text
// beginning with `-` (macro-made numbers carry it) is a number. Verbatim for
// anything that is not exactly one well-formed literal.
LitKind classify_literal(std::string_view text);

// Why a literal of this kind breaks the compiler's rules for its contents
// (escapes, one character in a character or byte literal, ASCII in byte
// literals, no NUL in C strings); nothing when it keeps them. `text` is one
// whole literal as scan_literal delimits it.
std::optional<std::string> literal_error(std::string_view text, LitKind kind);

// The value of a plain or raw string literal (`"a\n"`, `r#"a"#`), escapes
// resolved and any suffix dropped; nothing when the text is not a valid one.
std::optional<std::string> decode_str(std::string_view text);

// A literal in an attribute: a literal token, or `true`/`false`.
struct Lit {
    LitKind kind = LitKind::Verbatim;
    TokenTree token;     // a Literal, or the Ident of a boolean
    std::string value;   // LitKind::Str: the decoded value

    Span span() const { return span_of(token); }
    // A string literal made from `value`.
    static Lit str(std::string_view value, Span span = call_site);
};

// Appends the literal's token.
void to_tokens(const Lit& lit, TokenStream& out);

// Accepts a literal token or a boolean, also one wrapped in invisible groups
// that hold nothing else. Nothing for any other token, and for a string
// literal whose value does not decode.
std::optional<Lit> lit_from_token(const TokenTree& tt);

}  // namespace syntax
