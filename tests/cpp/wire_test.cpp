#include <gtest/gtest.h>

#include "../fuzz/output_check.hpp"
#include "bridge/ffi.hpp"
#include "bridge/wire.hpp"
#include "panic.hpp"
#include "stack_util.hpp"
#include "test_util.hpp"

using namespace syntax;

namespace {

std::string u32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

std::string bytes(std::string_view b) { return u32(static_cast<std::uint32_t>(b.size())) + std::string(b); }

TEST(Wire, DecodesEveryKindOfTokenWithItsSpan) {
    std::string buf;
    buf += '\0' + u32(1) + '\1' + bytes("type");            // r#type
    buf += '\3' + u32(2) + '\3';                             // invisible group
    buf += '\1' + u32(3) + ':' + '\1';                       // `:` joint
    buf += '\1' + u32(4) + ':' + '\0';
    buf += '\2' + u32(5) + bytes("\"a\\\"b\"");              // literal
    buf += '\4';
    buf += '\2' + u32(6) + bytes("7u8");
    auto ts = bridge::wire::decode(buf);
    ASSERT_EQ(ts.size(), 3u);
    EXPECT_TRUE(std::get<Ident>(ts[0]).raw);
    const auto& g = std::get<Group>(ts[1]);
    EXPECT_EQ(g.delimiter, Delimiter::None);
    EXPECT_TOKENS(g.inner(), "::\"a\\\"b\"");
    EXPECT_EQ(spans_of(ts), (std::vector<Span>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::get<Literal>(g.inner()[2]).input_index, 0u);
    EXPECT_EQ(std::get<Literal>(ts[2]).input_index, 1u);
    EXPECT_EQ(std::get<Literal>(ts[2]).form, LiteralForm::Input);
}

TEST(Wire, MalformedBuffersPanicInsteadOfReadingPastTheEnd) {
    std::string open = std::string(1, '\3') + u32(1) + '\0';
    for (const std::string& buf : {std::string(1, '\0'), std::string(1, '\4'), open, std::string(1, '\x09'),
                                   std::string(1, '\0') + u32(1) + '\0' + u32(100)})
        EXPECT_THROW(bridge::wire::decode(buf), Panic);
}

TEST(Wire, EncodesLiteralsByHowTheBridgeMustRebuildThem) {
    TokenStream ts;
    Literal input;
    input.form = LiteralForm::Input;
    input.text = "\"input\"";  // how the reader shows an input literal
    input.input_index = 4;
    input.span = 9;
    ts.push(input);
    ts.push(Literal::string("a\"b"));
    ts.push(Literal::suffixed(0, "u32"));
    std::string expected;
    expected += '\2' + u32(9) + '\0' + u32(4);
    expected += '\2' + u32(0) + '\2' + bytes("a\"b");
    expected += '\2' + u32(0) + '\1' + bytes("0u32");
    EXPECT_EQ(bridge::wire::encode(ts), expected);
}

// A group made wholly at the call site travels as text for the bridge to
// lex in one go; everything else record by record. Either way the bridge
// reads back the same tokens.
TEST(Wire, CallSiteGroupsTravelAsText) {
    using test::toks;
    auto nested = [](int depth) {
        std::string s = "x";
        for (int i = 0; i < depth; ++i) s = "(" + s + ")";
        return toks(s);
    };
    // Where the records after the text record, if any, begin.
    auto after_text = [](const std::string& encoded) -> std::size_t {
        if (encoded[0] != '\5') return 0;
        std::uint32_t len = 0;
        for (int i = 4; i >= 1; --i) len = len << 8 | static_cast<unsigned char>(encoded[i]);
        return 5 + len;
    };
    auto with = [](TokenTree tt) {
        TokenStream inner = toks("a ::");
        inner.push(std::move(tt));
        TokenStream ts;
        ts.push(Group(Delimiter::Brace, std::move(inner)));
        return ts;
    };
    Literal input;
    input.form = LiteralForm::Input;
    input.text = "\"input\"";  // how the reader shows an input literal
    struct Case {
        const char* what;
        TokenStream ts;
        bool text;
    };
    Case cases[] = {
        {"every kind of made token",
         toks("{ impl X { fn f < 'a > ( ) -> :: std :: R { m ! ( r#type , 'x' , \"q\\\"\\\\\" , 0u64 , 1.5 ) ; [ ] } } }"),
         true},
        {"a string with a line break", with(Literal::string("a\nb")), true},
        {"32 levels", nested(32), true},
        {"33 levels", nested(33), false},
        {"a token of the input", with(make_ident("y", 3)), false},
        {"an input literal", with(input), false},
        {"an invisible group", with(Group(Delimiter::None, toks("u8"))), false},
        {"a name not in ASCII", with(make_ident("\xc3\xa9")), false},
        {"a string not in ASCII", with(Literal::string("\xc3\xa9")), false},
    };
    for (const auto& c : cases) {
        std::string encoded = bridge::wire::encode(c.ts);
        EXPECT_EQ(encoded[after_text(encoded)] == '\6', c.text) << c.what;
        TokenStream back = fuzz::read_output(encoded, 4, 1);
        EXPECT_EQ(back, c.ts) << c.what << ": " << to_string(back);
        EXPECT_EQ(spans_of(back), spans_of(c.ts)) << c.what;
    }
    // Only the groups that qualify: the braces hold a token of the input,
    // the parentheses inside them do not.
    TokenStream inner = toks("( a , b )");
    inner.push(make_ident("y", 2));
    TokenStream mixed;
    mixed.push(Group(Delimiter::Brace, std::move(inner)));
    std::string encoded = bridge::wire::encode(mixed);
    EXPECT_EQ(encoded.substr(0, 5), "\5" + u32(9));
    EXPECT_EQ(encoded.substr(5, 9), "( a , b )");
    EXPECT_EQ(fuzz::read_output(encoded, 4, 1), mixed);
}

// Token trees from the compiler may nest far deeper than the parser reads
// (macro arguments, attribute arguments, array lengths); encoding, decoding
// and destroying them must not take stack in proportion.
TEST(Wire, DeepTreesTakeNoStackInProportion) {
    const std::size_t depth = 100'000;
    ASSERT_TRUE(test::run_with_stack(256 * 1024, [depth] {
        std::string encoded;
        {
            TokenStream ts;
            ts.push(make_ident("x", 7));
            for (std::size_t i = 0; i < depth; ++i) {
                TokenStream outer;
                outer.push(Group(static_cast<Delimiter>(i % 4), std::move(ts), 1));
                ts = std::move(outer);
            }
            encoded = bridge::wire::encode(ts);
        }
        EXPECT_EQ(encoded.size(), depth * 7 + 1 + 4 + 1 + 4 + 1);
        TokenStream back = bridge::wire::decode(encoded);
        std::size_t levels = 0;
        for (const TokenStream* t = &back; t->size() == 1 && std::holds_alternative<Group>(t->front());
             t = &std::get<Group>(t->front()).inner())
            ++levels;
        EXPECT_EQ(levels, depth);
        // Shared subtrees stay intact when one owner goes.
        TokenStream copy = back;
        back = TokenStream{};
        EXPECT_EQ(bridge::wire::encode(copy), encoded);
    }));
}

}  // namespace

extern "C" std::int32_t vorle_core_derive(std::uint32_t derive, const std::uint8_t* input, std::size_t input_len,
                                          std::uint8_t** out, std::size_t* out_len) noexcept;
extern "C" void vorle_core_free(std::uint8_t* p) noexcept;

namespace {

struct Call {
    std::int32_t status;
    std::string out;
};

Call call_core(std::uint32_t derive, const std::string& input) {
    std::uint8_t* out = nullptr;
    std::size_t len = 0;
    auto status = vorle_core_derive(derive, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), &out, &len);
    Call c{status, std::string(reinterpret_cast<const char*>(out), len)};
    vorle_core_free(out);
    return c;
}

TEST(Ffi, APanicOfTheCoreComesBackAsItsMessage) {
    auto c = call_core(0, std::string(1, '\x09'));
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out, "malformed token buffer from the bridge");
}

TEST(Ffi, TokensComeBackEncoded) {
    auto input = bridge::wire::encode(test::numbered("struct S;"));
    auto c = call_core(0, input);
    ASSERT_EQ(c.status, 0);
    // The output's literals use forms the input decoder does not read, so
    // look for the wrapper's `const _` in the bytes.
    EXPECT_NE(c.out.find("const"), std::string::npos);
}

// Where no memory is left, even for the message, the call still returns,
// with a message that needs none.
TEST(Ffi, WithoutMemoryAFixedMessageComesBack) {
    auto no_memory = [](std::size_t) -> void* { return nullptr; };
    const std::pair<std::uint32_t, std::string> calls[] = {
        {0, bridge::wire::encode(test::numbered("struct S;"))},  // tokens
        {1, std::string(1, '\x09')},                             // a panic
        {7, ""},                                                 // an unknown derive
    };
    for (const auto& [derive, input] : calls) {
        auto r = bridge::run_core(derive, input, no_memory);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data), r.len), "out of memory");
        vorle_core_free(r.data);  // not freed: it is static
    }
}

}  // namespace
