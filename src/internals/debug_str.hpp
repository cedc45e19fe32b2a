// The debug form of a text value in messages: the value written as a Rust
// string literal. Messages are plain values; the one literal constructor
// escapes them again when they become `compile_error!` text.
#pragma once

#include <string>
#include <string_view>

namespace internals::attr {

// Enclosed in `"`; tab, line feed and carriage return as `\t`, `\n`, `\r`;
// `"`, `'` and `\` after a backslash; a character that is not printable or
// that extends a grapheme as `\u{hex}`; everything else as it is.
std::string debug_str(std::string_view value);

}  // namespace internals::attr
