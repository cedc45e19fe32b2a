// The byte format in which tokens cross the boundary to the bridge crate.
//
// A stream is a sequence of records, all integers little-endian:
//   0 Ident    u32 span, u8 raw, u32 len, bytes
//   1 Punct    u32 span, u8 char, u8 joint
//   2 Literal  input:  u32 span, u32 len, bytes (the literal as written)
//              output: u32 span, u8 form, then by form:
//                      0 (input literal) u32 index among the input's literals
//                      1 (text)          u32 len, bytes, parsed by the bridge
//                      2 (string value)  u32 len, bytes
//                      3 (byte string)   u32 len, bytes
//   3 Open     u32 span, u8 delimiter (0 paren, 1 brace, 2 bracket, 3 none)
//   4 Close
//   5 Text     u32 len, bytes (output only, first record, at most once):
//              Rust source of groups made wholly at the call site, which
//              the bridge lexes in one go, as the compiler lexes text,
//              instead of building their tokens one by one
//   6 Lexed    u8 delimiter (output only): the next group of that text
// Span 0 is the call site; the bridge numbers every input token and group
// from 1 in the order they appear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "syntax/token.hpp"

namespace bridge::wire {

// Throws Panic on malformed input.
syntax::TokenStream decode(std::string_view bytes);
std::string encode(const syntax::TokenStream& ts);

}  // namespace bridge::wire
