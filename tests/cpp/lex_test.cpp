/*
 * Lexes source text and compares the result with token trees built by hand, or expects an error.
 * Small helpers build the expected trees, and `dump` spells out both sides when they differ. The
 * tests cover the kinds of token, the text of doc comments, the contents allowed in literals, and
 * the limit on nesting. As the input is plain text with no source positions, tokens and errors are
 * expected to carry `call_site`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/lex.hpp"
#include "syntax/lit.hpp"

using namespace syntax;

namespace {

TokenTree I(std::string_view text) { return make_ident(text); }  // `r#x` makes a raw one
// For a mark that stands apart from what follows; the joint kind below is for one with another
// mark, or a lifetime's name, right behind it.
TokenTree P(char c) { return make_punct(c, Spacing::Alone); }
TokenTree J(char c) { return make_punct(c, Spacing::Joint); }
// Takes the literal as written in the source, with prefix, quotes and suffix, and sets nothing but
// the text.
TokenTree L(std::string text) {
    Literal lit;
    lit.text = std::move(text);
    return lit;
}
TokenStream S(std::vector<TokenTree> trees) {
    TokenStream ts;
    for (auto& tt : trees) ts.push(std::move(tt));
    return ts;
}
TokenTree G(Delimiter d, std::vector<TokenTree> inner) { return Group(d, S(std::move(inner))); }
// Builds the bracketed part of a doc attribute, `[doc = "..."]`. The `#` in front is left to the
// case, because an inner attribute needs it joint with a `!` and an outer one needs it alone.
// `Literal::string` quotes and escapes the content.
TokenTree doc(std::string_view content) {
    return G(Delimiter::Bracket, {I("doc"), P('='), Literal::string(content)});
}

// Kinds and raw flags are not visible in the text form; show them.
std::string dump(const TokenStream& ts) {
    // A joint mark gets a trailing `~`, so `+=` shows as `+~ = `. Groups recurse, which makes
    // nested differences visible too.
    std::string out;
    for (const auto& tt : ts) {
        if (const auto* id = std::get_if<Ident>(&tt)) out += (id->raw ? "raw:" : "id:") + id->text;
        if (const auto* p = std::get_if<Punct>(&tt)) {
            out += p->ch;
            if (p->spacing == Spacing::Joint) out += '~';
        }
        if (const auto* lit = std::get_if<Literal>(&tt)) out += "lit:" + lit->text;
        if (const auto* g = std::get_if<Group>(&tt)) {
            static constexpr const char* open[] = {"(", "{", "[", "none("};
            static constexpr char close[] = {')', '}', ']', ')'};
            // The delimiter's numeric value indexes both tables, so their order has to follow the
            // enum: parenthesis, brace, bracket, none. Reordering the enum would silently show the
            // wrong brackets.
            out += open[static_cast<int>(g->delimiter)];
            out += dump(g->inner());
            out += close[static_cast<int>(g->delimiter)];
        }
        out += ' ';
    }
    return out;
}

struct Case {
    const char* input;
    TokenStream expected;
};

// Each case gives a text and its exact tokens. In `a += 1` the `+` is joint because `=` follows at
// once, and the `=` is alone because a space follows. A minus is a token of its own, so `-1` is
// `-` and `1`. `1.0.1` is the float `1.0`, a dot and `1`, while `1.e3` is `1`, a dot and the name
// `e3`.
TEST(Lex, TokensOfEachKind) {
    const Delimiter Paren = Delimiter::Parenthesis, Bracket = Delimiter::Bracket, Brace = Delimiter::Brace;
    const Case cases[] = {
        // Punctuation joins exactly the punctuation right after it.
        {"a += 1", S({I("a"), J('+'), P('='), L("1")})},
        {"a::<B>::c", S({I("a"), J(':'), J(':'), P('<'), I("B"), J('>'), J(':'), P(':'), I("c")})},
        {"=> -> ..= #! $x @ ~ ? ; ,", S({J('='), P('>'), J('-'), P('>'), J('.'), J('.'), P('='), J('#'), P('!'),
                                        P('$'), I("x"), P('@'), P('~'), P('?'), P(';'), P(',')})},
        {"#[a]", S({P('#'), G(Bracket, {I("a")})})},
        {"- 1 -1 -(x)", S({P('-'), L("1"), P('-'), L("1"), P('-'), G(Paren, {I("x")})})},
        // A comment between two marks separates them like whitespace.
        {"+// c\n= +/* c */= +/=", S({P('+'), P('='), P('+'), P('='), J('+'), J('/'), P('=')})},
        // Lifetimes: a joint quote and a name; the mark before one stays alone.
        {"'a 'static '_ &'a T", S({J('\''), I("a"), J('\''), I("static"), J('\''), I("_"), P('&'), J('\''), I("a"),
                                   I("T")})},
        {"'a' '\\n' '\\'' '\\u{1F600}' 'ä' '\"'", S({L("'a'"), L("'\\n'"), L("'\\''"), L("'\\u{1F600}'"), L("'ä'"),
                                                   L("'\"'")})},
        {"<'a,'b>", S({P('<'), J('\''), I("a"), P(','), J('\''), I("b"), P('>')})},
        // Identifiers: keywords and `_` included; raw ones lose their `r#`.
        {"fn _ _x self r#type r#match Äpfel 日本 x1", S({I("fn"), I("_"), I("_x"), I("self"), I("r#type"), I("r#match"),
                                                        I("Äpfel"), I("日本"), I("x1")})},
        {"r b c br cr rb", S({I("r"), I("b"), I("c"), I("br"), I("cr"), I("rb")})},
        // Strings of every form, suffixes kept.
        {R"("a\"b" "a\\" r"x\" r##"a"#b"## "s"suf)",
         S({L(R"("a\"b")"), L(R"("a\\")"), L(R"(r"x\")"), L(R"(r##"a"#b"##)"), L(R"("s"suf)")})},
        {R"(b"y" br"z" br#"z"# c"c" cr"d" cr#"e"# b'x' b'\'')",
         S({L(R"(b"y")"), L(R"(br"z")"), L(R"(br#"z"#)"), L(R"(c"c")"), L(R"(cr"d")"), L(R"(cr#"e"#)"), L("b'x'"),
            L(R"(b'\'')")})},
        {"\"line\nbreak\" r\"\"", S({L("\"line\nbreak\""), L("r\"\"")})},
        // Numbers: `1.` is a float, `1..2` and `1.foo` are not, `x.0.1`
        // carries the float `0.1` as the compiler lexes it.
        {"1 1_000u32 0x1F_u8 0b1_0 0o17 0usize 1f32", S({L("1"), L("1_000u32"), L("0x1F_u8"), L("0b1_0"), L("0o17"),
                                                       L("0usize"), L("1f32")})},
        {"1.0 1.5e-3 2E+10 3e7f64 1.0_f32 1. 0.", S({L("1.0"), L("1.5e-3"), L("2E+10"), L("3e7f64"), L("1.0_f32"),
                                                    L("1."), L("0.")})},
        {"1..2 1.foo 1._x x.0.1 1.0.1", S({L("1"), J('.'), P('.'), L("2"), L("1"), P('.'), I("foo"), L("1"), P('.'),
                                         I("_x"), I("x"), P('.'), L("0.1"), L("1.0"), P('.'), L("1")})},
        {"0x1e5 1.e3", S({L("0x1e5"), L("1"), P('.'), I("e3")})},
        // Groups.
        {"f(a, [b]{c}) ()", S({I("f"), G(Paren, {I("a"), P(','), G(Bracket, {I("b")}), G(Brace, {I("c")})}),
                               G(Paren, {})})},
        // Whitespace and comments vanish.
        {"a // x\n b /* c /* d */ e */ f //// g\n h /*** i */ j /**/ k\t\r\n\x0b\x0c", S({I("a"), I("b"), I("f"), I("h"),
                                                                                      I("j"), I("k")})},
        {"a\u0085b\u200ec\u200fd\u2028e\u2029f", S({I("a"), I("b"), I("c"), I("d"), I("e"), I("f")})},
        {"", S({})},
        // Doc comments become attributes holding their text.
        {"/// hi\nstruct", S({P('#'), doc(" hi"), I("struct")})},
        {"///\r\n", S({P('#'), doc("")})},
        {"//! in\n/** x */ /*! y */", S({J('#'), P('!'), doc(" in"), P('#'), doc(" x "), J('#'), P('!'), doc(" y ")})},
        {"/// say \"hi\" \\ ok", S({P('#'), doc(" say \"hi\" \\ ok")})},
        {"/** a /* b */ c */", S({P('#'), doc(" a /* b */ c ")})},
    };
    for (const auto& c : cases) {
        auto r = lex(c.input);
        // Has to be fatal, since the next lines read the value. The message can use `error()`
        // because gtest evaluates streamed operands only when the check fails.
        ASSERT_TRUE(r) << c.input << ": " << r.error().message;
        EXPECT_TRUE(*r == c.expected) << c.input << "\nactual:   " << dump(*r) << "\nexpected: " << dump(c.expected);
        for (Span s : spans_of(*r)) EXPECT_EQ(s, call_site) << c.input;
    }
}

TEST(Lex, DocCommentTextDecodesBackExactly) {
    auto r = lex("/// a \"quoted\" \\ back\\slash \t tab");
    ASSERT_TRUE(r);
    // The comment becomes `#` and a bracketed group, so the group is token 1. Inside it are `doc`,
    // `=` and the string, which puts the literal at index 2.
    const auto& attr = std::get<Group>((*r)[1]).inner();
    auto lit = lit_from_token(attr[2]);
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->kind, LitKind::Str);
    EXPECT_EQ(lit->value, " a \"quoted\" \\ back\\slash \t tab");
    // The text is decoded by two routes, the parsed literal and `decode_str` on the raw token, and
    // they have to agree.
    EXPECT_EQ(decode_str(std::get<Literal>(attr[2]).text), lit->value);
}

TEST(Lex, Errors) {
    // The elements are string views so that one can hold a NUL: with its length of 3 given, `a\0b`
    // arrives whole, whereas a plain C string would end after `a`, which lexes without error.
    const std::string_view cases[] = {
        // unterminated literals and comments
        "\"abc", "\"abc\\\"", "'\\n", "' ", "'", "b'x", "b\"x", "c\"x", "r\"x", "r#\"x\"", "br##\"x\"#", "/* a /* b */",
        "/*",
        // unbalanced or mismatched delimiters
        "(", "a)", "(]", "[)", "{(})", "((())",
        // stray characters
        "a \\ b", "€", "\u200b", "\u00a0", "`", "\x01", std::string_view("a\0b", 3),
        // raw identifiers the compiler cannot build, malformed raw strings
        "r#self", "r#super", "r#crate", "r#Self", "r#_", "r#5", "r#", "br#x",
        // malformed numbers and lifetimes
        "0x", "0b_", "0o", "1e", "1e+", "1.5E_", "0b12", "0o8", "0x1.0", "0b1e3", "'0a",
        // not UTF-8
        "\xff", "a\xc3",
    };
    for (std::string_view input : cases) {
        auto r = lex(input);
        EXPECT_FALSE(r) << input;
        // The check above is not fatal, so this guards `error()` against an input that lexed after
        // all.
        if (!r) {
            EXPECT_FALSE(r.error().message.empty()) << input;
            EXPECT_EQ(r.error().start, call_site);
            EXPECT_EQ(r.error().end, call_site);
        }
    }
}

// Literals hold what the compiler accepts in them; anything else is an
// error of the lexer, so that attribute strings report it at the string.
TEST(Lex, LiteralContents) {
    const std::string_view valid[] = {
        R"('a')", R"('\x7f')", R"('\u{10FFFF}')", R"('\u{1_F6_00}')", R"('"')", R"('\"')", R"(b'\xff')", R"(b'\'')",
        "'\\''", R"("tab	and \x7F \u{0} \0 '")", "\"a\\\n   b\"", R"(b"\xff\x00 ascii")", R"(br"\q")",
        R"(c"\xff \u{e9} é")", R"(cr"\q")", R"(r"\u{D800}")", R"(r#"\x80"#)", R"("s"suffix)", "1u8", "1.5e3",
    };
    for (std::string_view text : valid) {
        auto r = lex(text);
        EXPECT_TRUE(r) << text << ": " << r.error().message;
    }
    // Pairs a text with a part of the message it has to produce. Several sit just past a boundary:
    // `\x80` follows `\x7f`, `110000` follows `10FFFF`, `D800` and `DFFF` are the two ends of the
    // surrogate range, and `1234567` has one digit more than the six allowed.
    const std::pair<std::string_view, std::string_view> invalid[] = {
        {"'ab'", "character literal may only contain one codepoint"},
        {"''", "empty character literal"},
        {"'''", "character constant must be escaped: `'`"},
        {"'\t'", "character constant must be escaped: `\\t`"},
        {R"('\q')", "unknown character escape: `q`"},
        {R"("a\q")", "unknown character escape: `q`"},
        {R"('\x80')", "out of range hex escape"},
        {R"("\x80")", "out of range hex escape"},
        {R"("\x7")", "numeric character escape is too short"},
        {R"("\xg0")", "invalid character in numeric character escape"},
        {R"('\u{110000}')", "invalid unicode character escape: must be at most 10FFFF"},
        {R"("\u{D800}")", "invalid unicode character escape: must not be a surrogate"},
        {R"("\u{DFFF}")", "must not be a surrogate"},
        {R"("\u{1234567}")", "overlong unicode escape"},
        {R"("\u{}")", "empty unicode escape"},
        {R"("\u{_1}")", "invalid start of unicode escape"},
        {R"("\u{12")", "unterminated"},
        {R"("\u12")", "incorrect unicode escape sequence"},
        {R"("\u{12x}")", "invalid character in unicode escape"},
        {R"(b"é")", "non-ASCII character in byte string literal"},
        {R"(br"é")", "non-ASCII character in byte string literal"},
        {R"(b'é')", "non-ASCII character in byte literal"},
        {R"(b'ab')", "byte literal may only contain one byte"},
        {R"(b"\u{41}")", "unicode escape in byte string literal"},
        {R"(c"\0")", "null characters in C string literals are not supported"},
        {R"(c"\x00")", "null characters in C string literals"},
        {R"(c"\u{0}")", "null characters in C string literals"},
        {std::string_view("cr\"a\0\"", 6), "null characters in C string literals"},
        {"\"a\rb\"", "bare CR not allowed in string literal"},
        {"r\"a\rb\"", "bare CR not allowed in string literal"},
        {"'\\\n'", "unknown character escape"},
    };
    for (const auto& [text, message] : invalid) {
        auto r = lex(text);
        // Fatal, because the next line reads the error.
        ASSERT_FALSE(r) << text;
        // A search and not an equality, so an entry such as `unterminated` need not repeat the
        // whole message.
        EXPECT_NE(r.error().message.find(message), std::string::npos) << text << ": " << r.error().message;
    }
}

TEST(Lex, NulInsideLiteralsIsText) {
    // The length 5 counts both quotes, `a`, the NUL and `b`. Outside a literal the same NUL is an
    // error, and C strings refuse it as well.
    auto r = lex(std::string_view("\"a\0b\"", 5));
    ASSERT_TRUE(r);
    EXPECT_EQ(std::get<Literal>((*r)[0]).text, std::string_view("\"a\0b\"", 5));
}

TEST(Lex, NestingIsLimited) {
    // Opens `depth` groups, cycling through the given delimiters, then closes them in reverse.
    // With `([{` and `)]}`, depth 4 gives `([{(` and then `)}])`, as the index runs 3, 2, 1, 0.
    // The second loop tests before it decrements, so the unsigned counter still reaches 0 and
    // stops there.
    auto nested = [](std::size_t depth, std::string_view open, std::string_view close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open[i % open.size()];
        for (std::size_t i = depth; i-- > 0;) text += close[i % close.size()];
        return text;
    };
    const std::size_t limit = max_lex_depth;
    auto at_limit = lex(nested(limit, "([{", ")]}"));
    ASSERT_TRUE(at_limit) << at_limit.error().message;
    std::size_t depth = 0;
    // Follows the only group of each level downwards, counting one per step. The innermost group
    // is empty, so its size of 0 ends the walk.
    for (const TokenStream* ts = &*at_limit; ts->size() == 1; ts = &std::get<Group>(ts->front()).inner()) ++depth;
    EXPECT_EQ(depth, limit);

    // The delimiters match, so the one extra level is all that can make this fail.
    EXPECT_FALSE(lex(nested(limit + 1, "(", ")")));
    // Far past the limit: an error, not a stack overflow.
    EXPECT_FALSE(lex(nested(1'000'000, "[", "]")));
    // Nothing is closed here, so the opening braces alone have to be handled without exhausting
    // the stack.
    EXPECT_FALSE(lex(std::string(1'000'000, '{')));
}

}  // namespace
