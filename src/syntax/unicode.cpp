/*
 * Answers character property questions and converts between UTF-8 and code points. Each property
 * test settles ASCII with direct comparisons and looks up the rest by binary search in a sorted
 * range table. Decoding reports bad input through a special result rather than an exception, and
 * `is_valid_utf8` is a loop over that decoder. The functions keep no state.
 */
#include "syntax/unicode.hpp"

#include <algorithm>

namespace syntax::unicode {

namespace {

bool in_table(std::span<const tables::Range> table, char32_t c) {
    // The first range that ends at or after `c`; `c` is in the table when
    // that range also starts at or before it.
    auto it = std::lower_bound(table.begin(), table.end(), c,
                               [](const tables::Range& r, char32_t v) { return r.last < v; });
    // With ranges 10-20 and 30-40, 25 lands on the second range, which starts too late, so it is
    // not in the table; 35 lands there too and is. Past the last range the search gives `end()`,
    // which must not be dereferenced.
    return it != table.end() && it->first <= c;
}

bool is_ascii_alpha(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length 1 lets a caller step over one bad byte and try again at the next.
constexpr Utf8Char invalid{0xFFFD, 1};

}  // namespace

bool is_xid_start(char32_t c) {
    // `_` is refused here but accepted by `is_xid_continue`, so a caller that allows a leading
    // underscore has to test for it itself.
    if (c < 0x80) return is_ascii_alpha(c);
    return in_table(tables::xid_start, c);
}

bool is_xid_continue(char32_t c) {
    if (c < 0x80) return is_ascii_alpha(c) || is_ascii_digit(c) || c == '_';
    return in_table(tables::xid_continue, c);
}

bool is_uppercase(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return in_table(tables::uppercase, c);
}

bool is_grapheme_extend(char32_t c) {
    if (c < 0x80) return false;
    return in_table(tables::grapheme_extend, c);
}

bool is_pattern_white_space(char32_t c) {
    // The range from `\t` to `\r` is 0x09 to 0x0D, so it takes in line feed, vertical tab and form
    // feed as well.
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return in_table(tables::pattern_white_space, c);
}

bool is_printable(char32_t c) {
    if (c < 0x80) return c >= 0x20 && c < 0x7F;
    return in_table(tables::printable, c);
}

Utf8Char decode_utf8(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return {0, 0};
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};

    std::size_t length;
    char32_t c;
    char32_t min;  // the smallest value of this length: anything less is overlong
    // The high bits of the lead byte give the length and the low bits the top of the value. For C3
    // A9, 0xC3 leaves 3, and (3 << 6) | 0x29 is 0xE9. A stray continuation byte, or a lead of 0xF8
    // and above, matches no branch.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return invalid;
    }
    // `offset` is below the size here, so the subtraction cannot wrap, and the loop below reads
    // only bytes that exist.
    if (text.size() - offset < length) return invalid;
    for (std::size_t i = 1; i < length; ++i) {
        if (!is_continuation(byte(i))) return invalid;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // Well-formed bits can still encode a forbidden value: C0 80 gives 0, below the minimum of
    // 0x80; ED A0 80 gives the surrogate U+D800; F4 90 80 80 gives 0x110000.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return invalid;
    return {c, length};
}

void append_utf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    auto put = [&](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 2 and 0x2C, which gives the bytes E2 82 AC.
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        Utf8Char ch = decode_utf8(text, i);
        // A real U+FFFD is three bytes long; length 1 marks a bad sequence.
        if (ch.code_point == 0xFFFD && ch.length == 1) return false;
        // Inside the loop the length is at least 1, so the scan moves forward on each round.
        i += ch.length;
    }
    return true;
}

}  // namespace syntax::unicode
