#include <gtest/gtest.h>

#include "internals/debug_str.hpp"

using internals::attr::debug_str;

namespace {

TEST(DebugStr, WritesTheValueAsAStringLiteral) {
    struct Case {
        std::string value;
        const char* debug;
    } cases[] = {
        {"plain text", R"("plain text")"},
        {"", R"("")"},
        {"a\"b", R"("a\"b")"},
        {"it's", R"("it\'s")"},
        {"back\\slash", R"("back\\slash")"},
        {"\t\n\r", R"("\t\n\r")"},
        {std::string("nul\0", 4), R"("nul\u{0}")"},
        {"\x7f", R"("\u{7f}")"},
        {"\xc2\xa0", R"("\u{a0}")"},              // no-break space: a separator
        {"\xe2\x80\x8b", R"("\u{200b}")"},        // zero width space: a format character
        {"e\xcc\x81", R"("e\u{301}")"},           // a combining mark after a letter
        {"\xcc\x81x", R"("\u{301}x")"},           // ... and at the start
        {"Äpfel 😀 日本", "\"Äpfel 😀 日本\""},    // printable, unchanged
        {"\xee\x80\x80", R"("\u{e000}")"},        // private use
    };
    for (const auto& c : cases) EXPECT_EQ(debug_str(c.value), c.debug) << c.debug;
}

}  // namespace
