/*
 * Checks how the text of a Rust literal token is classified, decoded and wrapped. Tables of source
 * text go through classify_literal and decode_str, while Lit::str is run the other way, from a
 * value to a token whose text must decode and lex back to the same thing. The last two tests hand
 * lit_from_token whole token trees, bare and inside groups, and check which it accepts. The tests
 * share no state, so a new case is usually one more table row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "syntax/lex.hpp"
#include "syntax/lit.hpp"

using namespace syntax;
using namespace std::string_literals;

namespace {

// Builds the token by hand without lexing the text, so malformed text such as `1 2` can reach
// lit_from_token as a single literal.
Literal literal(std::string text, Span span = call_site) {
    Literal lit;
    lit.text = std::move(text);
    lit.span = span;
    return lit;
}

TEST(Lit, ClassifiesEveryForm) {
    // `0x1f32` and `1f32` differ on purpose: after `0x` the `f` is a hex digit, so the first is an
    // integer, while in the second `f32` is a suffix that makes a float without any dot or
    // exponent.
    const struct {
        const char* text;
        LitKind kind;
    } cases[] = {
        {R"("a")", LitKind::Str},
        {R"("a"suffix)", LitKind::Str},
        {R"(r"a\")", LitKind::Str},
        {R"(r##"a"#"##)", LitKind::Str},
        {R"(b"a")", LitKind::ByteStr},
        {R"(br"a")", LitKind::ByteStr},
        {R"(br#"a"#)", LitKind::ByteStr},
        {R"(c"a")", LitKind::CStr},
        {R"(cr#"a"#)", LitKind::CStr},
        {"b'a'", LitKind::Byte},
        {R"(b'\x7f')", LitKind::Byte},
        {"'a'", LitKind::Char},
        {R"('\u{1F600}')", LitKind::Char},
        {"'a'suffix", LitKind::Char},
        {"1", LitKind::Int},
        {"1_000u32", LitKind::Int},
        {"0x1F_u8", LitKind::Int},
        {"0x1f32", LitKind::Int},
        {"0b1010", LitKind::Int},
        {"0o17i64", LitKind::Int},
        {"-1", LitKind::Int},
        {"1.0", LitKind::Float},
        {"1.", LitKind::Float},
        {"1e5", LitKind::Float},
        {"2.5E-3f64", LitKind::Float},
        {"1f32", LitKind::Float},
        {"-1.5", LitKind::Float},
        // not one well-formed literal
        {"", LitKind::Verbatim},
        {"-", LitKind::Verbatim},
        {R"(-"a")", LitKind::Verbatim},
        {"--1", LitKind::Verbatim},
        {R"("a)", LitKind::Verbatim},
        {R"("a" "b")", LitKind::Verbatim},
        {R"("a""b")", LitKind::Verbatim},
        {"'a", LitKind::Verbatim},
        {"true", LitKind::Verbatim},
        {"x", LitKind::Verbatim},
        {"1..2", LitKind::Verbatim},
        {"1 ", LitKind::Verbatim},
        {"0x", LitKind::Verbatim},
        {"1e", LitKind::Verbatim},
    };
    for (const auto& c : cases) EXPECT_EQ(classify_literal(c.text), c.kind) << c.text;
}

TEST(Lit, DecodesStrings) {
    const struct {
        const char* text;
        std::optional<std::string> value;
    } cases[] = {
        {R"("abc")", "abc"},
        {R"("")", ""},
        {R"("\n\r\t\\\0\'\"")", "\n\r\t\\\0'\""s},
        {R"("\x41\x7F\x00")", "A\x7F\0"s},
        {R"("\x7f")", "\x7f"},
        {R"("\u{41}\u{e4}\u{20AC}\u{1F600}\u{10FFFF}")", "A\u00e4\u20ac\U0001F600\U0010FFFF"},
        {R"("\u{1_F6__00_}")", "\U0001F600"},
        {R"("\u{000041}")", "A"},
        {"\"a\\\n   \t\r\n  b\"", "ab"},
        {"\"a\\\n\"", "a"},
        {"\"line\nbreak\ttab\"", "line\nbreak\ttab"},
        {"\"ä€😀\"", "ä€😀"},
        {R"("a"suffix)", "a"},
        // raw strings are verbatim
        {R"(r"a\n")", "a\\n"},
        {R"(r#"a"b"#)", "a\"b"},
        {R"(r##"x"#y"##)", "x\"#y"},
        {R"(r"")", ""},
        {R"(r#"a"#suf)", "a"},
        // invalid escapes
        {R"("\x80")", std::nullopt},
        {R"("\xff")", std::nullopt},
        {R"("\x4")", std::nullopt},
        {R"("\xG1")", std::nullopt},
        {R"("\x")", std::nullopt},
        {R"("\u41")", std::nullopt},
        {R"("\u{}")", std::nullopt},
        {R"("\u{_1}")", std::nullopt},
        {R"("\u{41")", std::nullopt},
        {R"("\u{1234567}")", std::nullopt},
        {R"("\u{0000041}")", std::nullopt},
        {R"("\u{D800}")", std::nullopt},
        {R"("\u{DFFF}")", std::nullopt},
        {R"("\u{110000}")", std::nullopt},
        {R"("\u{FFFFFFFF}")", std::nullopt},
        {R"("\q")", std::nullopt},
        {R"("\ ")", std::nullopt},
        {R"("\U{41}")", std::nullopt},
        // not a string literal
        {R"("abc)", std::nullopt},
        {R"(b"a")", std::nullopt},
        {R"(c"a")", std::nullopt},
        {"'a'", std::nullopt},
        {"1", std::nullopt},
        {"", std::nullopt},
        {R"("a" "b")", std::nullopt},
        {R"(r#"a")", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_str(c.text), c.value) << c.text;
}

TEST(Lit, MadeStringsDecodeToTheirValue) {
    // The `s` suffix keeps the length of the value with the embedded NUL; as a plain C string it
    // would end after `nul` and the zero byte would go untested.
    const std::string values[] = {"", "plain", "q\"uote", "back\\slash", "nl\ncr\rtab\t", "nul\0end"s, "\x01\x7f",
                                  "ä€😀", "{}#'"};
    for (const auto& v : values) {
        Lit lit = Lit::str(v, 5);
        EXPECT_EQ(lit.kind, LitKind::Str);
        EXPECT_EQ(lit.span(), 5u);
        TokenStream out;
        to_tokens(lit, out);
        ASSERT_EQ(out.size(), 1u);
        const auto& token = std::get<Literal>(out[0]);
        EXPECT_EQ(token.span, 5u);
        EXPECT_EQ(decode_str(token.text), v) << token.text;
        // The made literal also lexes back as one string token.
        auto relexed = lex(token.text);
        ASSERT_TRUE(relexed) << token.text;
        // Equality with the whole stream also proves that escaping left no quote or backslash that
        // would split the text into several tokens.
        EXPECT_TRUE(*relexed == out) << token.text;
    }
}

TEST(Lit, FromToken) {
    auto str = lit_from_token(literal(R"("a\n")", 3));
    ASSERT_TRUE(str);
    EXPECT_EQ(str->kind, LitKind::Str);
    EXPECT_EQ(str->value, "a\n");
    EXPECT_EQ(str->span(), 3u);

    auto raw = lit_from_token(literal(R"(r#"a\n"#)"));
    ASSERT_TRUE(raw);
    // A raw string has no escapes, so the value keeps the backslash and the `n` as two characters,
    // unlike the quoted `a\n` above.
    EXPECT_EQ(raw->value, "a\\n");

    auto made = lit_from_token(Literal::string("say \"hi\""));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->value, "say \"hi\"");

    // Booleans arrive as identifiers, not literals, and still become a Lit. Text that is no
    // well-formed literal, such as `1 2`, is accepted as Verbatim instead of being refused.
    const struct {
        TokenTree token;
        LitKind kind;
    } kinds[] = {
        {literal("1u8"), LitKind::Int},   {literal("-1"), LitKind::Int},     {literal("1.5"), LitKind::Float},
        {literal("b\"x\""), LitKind::ByteStr}, {literal("'c'"), LitKind::Char}, {make_ident("true"), LitKind::Bool},
        {make_ident("false"), LitKind::Bool}, {literal("1 2"), LitKind::Verbatim},
    };
    for (const auto& c : kinds) {
        auto lit = lit_from_token(c.token);
        ASSERT_TRUE(lit) << to_string(c.token);
        EXPECT_EQ(lit->kind, c.kind) << to_string(c.token);
        EXPECT_TRUE(lit->token == c.token);
    }

    // `r#true` is an ordinary identifier, so it is refused although `true` is accepted. A string
    // with a bad escape is refused too, since it has no value to store.
    const TokenTree rejected[] = {
        make_ident("r#true"), make_ident("x"), make_punct('-'), literal(R"("\q")"),
        Group(Delimiter::Parenthesis, [] {
            // One literal in parentheses is still refused; the next test shows that only a group
            // with no delimiter is looked through.
            TokenStream ts;
            ts.push(literal("1"));
            return ts;
        }()),
    };
    for (const auto& tt : rejected) EXPECT_FALSE(lit_from_token(tt)) << to_string(tt);
}

TEST(Lit, FromTokenLooksThroughInvisibleGroups) {
    // The group gets span 9 and the literal 4, so the span check below can tell which of them was
    // kept. The stream is taken by value, which leaves `one` intact for reuse further down.
    auto wrap = [](TokenStream inner) { return TokenTree(Group(Delimiter::None, std::move(inner), 9)); };
    TokenStream one;
    one.push(literal(R"("v")", 4));
    TokenStream nested;
    nested.push(wrap(one));

    auto lit = lit_from_token(wrap(nested));
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->kind, LitKind::Str);
    EXPECT_EQ(lit->value, "v");
    EXPECT_EQ(lit->span(), 4u);  // the literal's own span, not the group's

    TokenStream boolean;
    boolean.push(make_ident("true"));
    EXPECT_TRUE(lit_from_token(wrap(boolean)));

    // A group counts as a literal only if it holds exactly one; two tokens or none give no result.
    TokenStream two = one;
    two.push(literal("1"));
    EXPECT_FALSE(lit_from_token(wrap(two)));
    EXPECT_FALSE(lit_from_token(wrap({})));
}

}  // namespace
