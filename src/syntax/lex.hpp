// The lexer of Rust source text: used for the token builder's templates, for
// the contents of attribute strings and for test fixtures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "syntax/error.hpp"
#include "syntax/lit.hpp"
#include "syntax/token.hpp"

namespace syntax {

// Every token and group carries the call-site span. Comments and whitespace
// vanish; doc comments become `#[doc = "..."]` attributes. Group nesting
// deeper than max_lex_depth is an error.
inline constexpr int max_lex_depth = 256;
Result<TokenStream> lex(std::string_view text);

// How the lexer reads the literal token that starts at byte `pos`: its kind
// and the end of its text, suffix included. Kind Verbatim means that no
// literal starts there (an identifier, a lifetime, punctuation, ...); a
// non-empty `error` says why the literal there is malformed.
struct LiteralExtent {
    LitKind kind = LitKind::Verbatim;
    std::size_t end = 0;
    std::string error;
};
LiteralExtent scan_literal(std::string_view text, std::size_t pos);

}  // namespace syntax
