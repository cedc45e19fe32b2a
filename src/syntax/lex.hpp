// The lexer of Rust source text: used for the token builder's templates, for
// the contents of attribute strings and for test fixtures.
#pragma once

#include <string_view>

#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace syntax {

// Every token and group carries the call-site span. Comments and whitespace
// vanish; doc comments become `#[doc = "..."]` attributes. Group nesting
// deeper than max_lex_depth is an error.
inline constexpr int max_lex_depth = 256;
Result<TokenStream> lex(std::string_view text);

}  // namespace syntax
