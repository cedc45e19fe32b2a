#include <gtest/gtest.h>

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
