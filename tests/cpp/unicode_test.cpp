/*
 * Tables of sample code points check the character property predicates, and then the UTF-8
 * decoder, validator and encoder, against known answers. The decoder takes a string and a byte
 * offset and returns a code point with the number of bytes it used. The encoder test feeds its
 * output back through the decoder, so a failed round trip there can come from either side.
 */
#include <gtest/gtest.h>

#include <string>

#include "syntax/unicode.hpp"

using namespace syntax::unicode;

namespace {

// The underscore may continue an identifier but not start one here, so a caller that wants names
// like `_x` must admit it separately. Two near pairs are easy to confuse: a plain space is
// printable and white while U+00A0 is neither, and U+0301 is printable although it extends the
// character before it.
TEST(Unicode, Properties) {
    const struct {
        char32_t c;
        bool xid_start, xid_continue, upper, extend, printable, white;
    } cases[] = {
        {U'a', true, true, false, false, true, false},
        {U'Z', true, true, true, false, true, false},
        {U'7', false, true, false, false, true, false},
        {U'_', false, true, false, false, true, false},
        {U' ', false, false, false, false, true, true},
        {U'\n', false, false, false, false, false, true},
        {0x7F, false, false, false, false, false, false},
        {U'Ä', true, true, true, false, true, false},
        {U'ä', true, true, false, false, true, false},
        {U'中', true, true, false, false, true, false},
        {0x20000, true, true, false, false, true, false},  // inside a First/Last range of the database
        {0xAC00, true, true, false, false, true, false},   // first Hangul syllable
        {0x0301, false, true, false, true, true, false},   // combining acute accent
        {0x200B, false, false, false, false, false, false},  // zero width space (Cf)
        {0x2028, false, false, false, false, false, true},   // line separator (Zl)
        {0x0085, false, false, false, false, false, true},   // next line (Cc)
        {0x00A0, false, false, false, false, false, false},  // no-break space (Zs)
        {0xE000, false, false, false, false, false, false},  // private use
        {0x0378, false, false, false, false, false, false},  // unassigned
        {0xD800, false, false, false, false, false, false},  // surrogate
        {0x1F600, false, false, false, false, true, false},  // emoji
        {0x10FFFF, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The expectations print only true or false, so the trace names the row. The cast makes
        // the code point stream as a number, which `std::hex` then formats.
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.c));
        EXPECT_EQ(is_xid_start(c.c), c.xid_start);
        EXPECT_EQ(is_xid_continue(c.c), c.xid_continue);
        EXPECT_EQ(is_uppercase(c.c), c.upper);
        EXPECT_EQ(is_grapheme_extend(c.c), c.extend);
        EXPECT_EQ(is_printable(c.c), c.printable);
        EXPECT_EQ(is_pattern_white_space(c.c), c.white);
    }
}

// Ill-formed input gives U+FFFD with length 1, however many bytes looked plausible: E2 82 is cut
// short after two bytes, yet only E2 is consumed. A caller that steps by the length therefore
// always advances and looks at the next byte afresh.
TEST(Unicode, DecodesUtf8) {
    const struct {
        std::string text;
        char32_t c;
        std::size_t length;
    } cases[] = {
        {"a", U'a', 1},
        {"\xC3\x84", U'Ä', 2},
        {"\xE2\x82\xAC", U'€', 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xEF\xBF\xBD", 0xFFFD, 3},  // a real replacement character
        {"\x80", 0xFFFD, 1},           // stray continuation byte
        {"\xC3", 0xFFFD, 1},           // truncated
        {"\xE2\x82", 0xFFFD, 1},
        {"\xE2\x28\xA1", 0xFFFD, 1},      // bad continuation
        {"\xC0\xAF", 0xFFFD, 1},          // overlong
        {"\xE0\x80\xAF", 0xFFFD, 1},      // overlong
        {"\xED\xA0\x80", 0xFFFD, 1},      // surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1},  // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", 0xFFFD, 1},
    };
    for (const auto& c : cases) {
        Utf8Char got = decode_utf8(c.text, 0);
        EXPECT_EQ(got.code_point, c.c) << c.text;
        EXPECT_EQ(got.length, c.length) << c.text;
        // U+FFFD alone does not mean an error, since the text may really hold it. The length tells
        // them apart: EF BF BD decodes with length 3 and is valid, while a lone 80 gives length 1
        // and is not.
        EXPECT_EQ(is_valid_utf8(c.text), c.c != 0xFFFD || c.length == 3) << c.text;
    }
    // At the end of the text the length is 0, so a loop that steps by it must test for the end
    // itself or it would never finish.
    Utf8Char end = decode_utf8("ab", 2);
    EXPECT_EQ(end.length, 0u);
    EXPECT_EQ(decode_utf8("a\xC3\x84", 1).code_point, U'Ä');
}

// The rows sit on both sides of each change in length, such as 0x7F with one byte and 0x80 with
// two. Code point 0 must still append one byte.
TEST(Unicode, EncodesUtf8) {
    const struct {
        char32_t c;
        std::size_t length;
    } cases[] = {{0, 1}, {0x7F, 1}, {0x80, 2}, {0x7FF, 2}, {0x800, 3}, {0xFFFF, 3}, {0x10000, 4}, {0x10FFFF, 4}};
    for (const auto& c : cases) {
        std::string out;
        append_utf8(out, c.c);
        EXPECT_EQ(out.size(), c.length);
        Utf8Char back = decode_utf8(out, 0);
        EXPECT_EQ(back.code_point, c.c);
        EXPECT_EQ(back.length, c.length);
    }
    // Surrogates and values past U+10FFFF have no UTF-8 form. The replacement character is
    // appended in their place, so the output remains valid UTF-8.
    for (char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
        std::string out;
        append_utf8(out, bad);
        EXPECT_EQ(out, "\xEF\xBF\xBD");
    }
}

}  // namespace
