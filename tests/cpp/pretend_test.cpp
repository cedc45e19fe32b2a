/*
 * Compares the Rust code that pretend::pretend_used and pretend::pretend_fields_used emit for an
 * item with code written out by hand. That code matches on a `None`, so its arms are type-checked,
 * and mention fields and variants, without running. The short cases go from item text through
 * test::model_of to a container and on to the tokens. The last test reads both items and expected
 * code from a Rust source file, walking its tokens with the helpers defined above it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model_util.hpp"
#include "pretend.hpp"
#include "syntax/lex.hpp"
#include "syntax_util.hpp"

using namespace syntax;

namespace {

// Gives an empty stream when there is no container. The check on `errors` and the failure that
// model_of records for unparsable text keep that apart from an item with nothing to emit.
TokenStream pretend_of(std::string_view item) {
    auto m = test::model_of(item);
    EXPECT_TRUE(m.errors.empty());
    return m.cont ? pretend::pretend_used(*m.cont) : TokenStream{};
}

TEST(Pretend, BracedStructBindsEveryFieldByReference) {
    EXPECT_TOKENS(pretend_of("struct S { a: u8, b: u8 }"),
                  "match _vorle::export::None::<S> { _vorle::export::Some(S { a : ref __v0 , b : ref __v1 }) => {} "
                  "_ => {} }");
    EXPECT_TOKENS(pretend_of("struct S {}"), "match _vorle::export::None::<S> { _vorle::export::Some(S {}) => {} _ => {} }");
}

// Rust refuses references to fields that packing may leave unaligned, so `ref` must be missing
// here.
TEST(Pretend, PackedStructBindsByValue) {
    EXPECT_TOKENS(pretend_of("#[repr(C, packed)] struct S { a: u8, b: u32 }"),
                  "match _vorle::export::None::<S> { _vorle::export::Some(S { a : __v0 , b : __v1 }) => {} _ => {} }");
}

// Rust accepts positions as field names in a braced pattern, so `S { 0 : ref __v0 }` fits a tuple
// struct.
TEST(Pretend, UnnamedFieldsAreBoundByPosition) {
    EXPECT_TOKENS(pretend_of("struct S(u8, u16);"),
                  "match _vorle::export::None::<S> { _vorle::export::Some(S { 0 : ref __v0 , 1 : ref __v1 }) => {} "
                  "_ => {} }");
    EXPECT_TOKENS(pretend_of("struct S<T>(T);"),
                  "match _vorle::export::None::<S<T> > { _vorle::export::Some(S { 0 : ref __v0 }) => {} _ => {} }");
    EXPECT_TOKENS(pretend_of("#[repr(packed)] struct S(u8, u32);"),
                  "match _vorle::export::None::<S> { _vorle::export::Some(S { 0 : __v0 , 1 : __v1 }) => {} _ => {} }");
}

// `struct S {}` is different: it still gets a match, with an empty pattern.
TEST(Pretend, StructsWithoutFieldsGiveNothing) {
    for (const char* item : {"struct S;", "struct S();"}) EXPECT_TRUE(pretend_of(item).is_empty()) << item;
}

// `A` has no fields and so no arm in the first match, but all three variants get a constructing
// match. The values come from a tuple pattern: `()` for none, `(__v0 ,)` with its comma for one.
TEST(Pretend, EnumMatchesVariantsWithFieldsThenConstructsEveryVariant) {
    EXPECT_TOKENS(pretend_of("enum E { A, B(u8, u16), C { x: u8 } }"), R"(
        match _vorle::export::None::<E> {
            _vorle::export::Some(E :: B { 0 : ref __v0 , 1 : ref __v1 }) => {}
            _vorle::export::Some(E :: C { x : ref __v0 }) => {}
            _ => {}
        }
        match _vorle::export::None { _vorle::export::Some(()) => { let _ = E :: A; } _ => {} }
        match _vorle::export::None {
            _vorle::export::Some((__v0 , __v1 ,)) => { let _ = E :: B ( __v0 , __v1 ); }
            _ => {}
        }
        match _vorle::export::None { _vorle::export::Some((__v0 ,)) => { let _ = E :: C { x : __v0 }; } _ => {} }
    )");
    EXPECT_TOKENS(pretend_of("enum E { A(u8) }"), R"(
        match _vorle::export::None::<E> { _vorle::export::Some(E :: A { 0 : ref __v0 }) => {} _ => {} }
        match _vorle::export::None { _vorle::export::Some((__v0 ,)) => { let _ = E :: A ( __v0 ); } _ => {} }
    )");
    // Variants without fields read nothing; a braced one still gets its arm.
    EXPECT_TOKENS(pretend_of("enum E { A, B(), C {} }"), R"(
        match _vorle::export::None::<E> { _vorle::export::Some(E :: C {}) => {} _ => {} }
        match _vorle::export::None { _vorle::export::Some(()) => { let _ = E :: A; } _ => {} }
        match _vorle::export::None { _vorle::export::Some(()) => { let _ = E :: B (); } _ => {} }
        match _vorle::export::None { _vorle::export::Some(()) => { let _ = E :: C {}; } _ => {} }
    )");
}

// Bounds and defaults are dropped where the parameters are used as arguments: `T: 'a = u8` becomes
// `T`, and `const N: usize = 2` becomes `N`.
TEST(Pretend, GenericsNameTheTypeAndEachVariant) {
    EXPECT_TOKENS(pretend_of("enum E<'a, T: 'a = u8, const N: usize = 2> { V { a: &'a [T; N] } }"), R"(
        match _vorle::export::None::<E<'a, T, N> > { _vorle::export::Some(E :: V { a : ref __v0 }) => {} _ => {} }
        match _vorle::export::None {
            _vorle::export::Some((__v0 ,)) => { let _ = E :: V :: <'a, T, N> { a : __v0 }; }
            _ => {}
        }
    )");
}

TEST(Pretend, NamesKeepTheirSpansAndEverythingElseIsAtTheCallSite) {
    auto item = test::numbered("enum E { V { a: u8 } }");
    auto m = test::model_of(item);
    auto ts = pretend::pretend_fields_used(*m.cont);
    // match _vorle :: export :: None :: < E > { ... }
    Span e = m.item->ident.span;
    // The indexes count each `::` as two tokens: `match` is 0, `None` is 7, `<` is 10, `E` is 11
    // and the braces are 13.
    EXPECT_EQ(span_of(ts[11]), e);
    const auto& arms = std::get<Group>(ts[13]).inner();
    // _vorle :: export :: Some ( E :: V { a : ref __v0 } )
    const auto& pattern = std::get<Group>(arms[7]).inner();
    const auto& variant = std::get<DataEnum>(m.item->data).variants[0];
    EXPECT_EQ(span_of(pattern[0]), e);
    EXPECT_EQ(span_of(pattern[3]), variant.ident.span);
    const auto& fields = std::get<Group>(pattern[4]).inner();
    EXPECT_EQ(span_of(fields[0]), variant.fields.fields[0].ident->span);
    EXPECT_EQ(span_of(fields[3]), call_site);
    EXPECT_EQ(span_of(ts[0]), call_site);
}

// The mirrors of the end-to-end crate, each followed by an `impl` whose
// `pretend` function holds the code the core must emit for it.
std::string fixture_source() {
    // Built from the path the compiler was given for this source, so a relative one ties the test
    // to the working directory.
    auto path = std::filesystem::path(__FILE__).parent_path() / "../rust/pretend_use/src/lib.rs";
    std::ifstream in(path);
    // ASSERT_TRUE returns without a value and cannot be used in a function that returns a string.
    EXPECT_TRUE(in) << path;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool is_ident(const TokenTree& tt, std::string_view text) {
    const auto* id = std::get_if<Ident>(&tt);
    return id && id->text == text;
}

bool is_punct(const TokenTree& tt, char ch) {
    const auto* p = std::get_if<Punct>(&tt);
    return p && p->ch == ch;
}

// The result is null past the end or for another token, and otherwise points into `ts`, which must
// outlive it.
const Group* group_at(const TokenStream& ts, std::size_t i, Delimiter d) {
    const auto* g = i < ts.size() ? std::get_if<Group>(&ts[i]) : nullptr;
    return g && g->delimiter == d ? g : nullptr;
}

// Walks the top-level tokens only; a group is one token, so keywords inside bodies are not
// visited.
TEST(Pretend, TheEndToEndCrateHoldsExactlyTheEmittedCode) {
    auto lexed = lex(fixture_source());
    ASSERT_TRUE(lexed.ok()) << lexed.error().message;
    const TokenStream& ts = *lexed;
    int checked = 0;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (!is_ident(ts[i], "struct") && !is_ident(ts[i], "enum")) continue;
        // Steps back over attributes two tokens at a time, `#` and its bracket group, so that ones
        // like `repr` reach the model.
        std::size_t start = i;
        while (start >= 2 && is_punct(ts[start - 2], '#') && group_at(ts, start - 1, Delimiter::Bracket)) start -= 2;
        // A tuple struct's parentheses are passed over; its item runs on to the `;`.
        std::size_t end = i;
        while (!group_at(ts, end, Delimiter::Brace) && !is_punct(ts[end], ';')) ++end;
        TokenStream item;
        for (std::size_t k = start; k <= end; ++k) item.push(ts[k]);
        auto m = test::model_of(item);
        ASSERT_TRUE(m.cont && m.errors.empty()) << to_string(item);

        std::size_t impl = end;
        while (!is_ident(ts[impl], "impl")) ++impl;
        std::size_t body = impl;
        while (!group_at(ts, body, Delimiter::Brace)) ++body;
        const TokenStream& methods = std::get<Group>(ts[body]).inner();
        // fn pretend ( ... ) { ... }
        ASSERT_TRUE(is_ident(methods[0], "fn") && is_ident(methods[1], "pretend"));
        // Index 3 follows `fn`, `pretend` and the parameters, so `pretend` must have no return
        // type.
        const Group* code = group_at(methods, 3, Delimiter::Brace);
        ASSERT_TRUE(code);
        SCOPED_TRACE(m.cont->ident.text);
        // Spacing aside (`::<` is lexed joined), token for token.
        EXPECT_TRUE(test::prints_back(pretend::pretend_used(*m.cont), code->inner()));
        ++checked;
        // Resumes after the impl that belongs to this item.
        i = body;
    }
    // Guards against a walk that finds too little and passes; it changes with the number of
    // mirrors in the crate.
    EXPECT_EQ(checked, 6);
}

}  // namespace
