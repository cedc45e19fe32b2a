// Unicode character properties and UTF-8 helpers of the lexer and of the text
// utilities (case conversion, debug form of strings).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace syntax::unicode {

bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);
bool is_uppercase(char32_t c);
bool is_grapheme_extend(char32_t c);
bool is_pattern_white_space(char32_t c);
// Everything but control, format, surrogate, private-use, unassigned and
// separator characters; the space U+0020 is printable.
bool is_printable(char32_t c);

struct Utf8Char {
    char32_t code_point = 0;
    std::size_t length = 0;  // in bytes
};

// The character that starts at byte `offset`. An invalid or truncated
// sequence gives U+FFFD with length 1; an offset at or past the end gives
// code point 0 with length 0.
Utf8Char decode_utf8(std::string_view text, std::size_t offset);

// Appends `c` encoded as UTF-8; a surrogate or a value above U+10FFFF
// appends U+FFFD.
void append_utf8(std::string& out, char32_t c);

// Whether `text` is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

namespace tables {

// Sorted, disjoint inclusive ranges, generated in unicode_tables.cpp.
struct Range {
    char32_t first;
    char32_t last;
};

extern const std::span<const Range> xid_start;
extern const std::span<const Range> xid_continue;
extern const std::span<const Range> uppercase;
extern const std::span<const Range> grapheme_extend;
extern const std::span<const Range> pattern_white_space;
extern const std::span<const Range> printable;

}  // namespace tables

}  // namespace syntax::unicode
