// The generics of the Deserialize impl: `'de` first and bounded by what the
// fields borrow, or `'static` and no `'de`, and the inferred bounds.
#include <gtest/gtest.h>

#include "de/parameters.hpp"
#include "model_util.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace {

struct Printed {
    syntax::TokenStream de_impl_generics, de_ty_generics, ty_generics, where_clause, delife;
};

Printed print(std::string_view item) {
    auto m = test::model_of(item, internals::Derive::Deserialize);
    EXPECT_TRUE(m.cont && m.errors.empty());
    if (!m.cont) return {};
    auto params = de::Parameters::new_(*m.cont);
    auto split = de::split_with_de_lifetime(params);
    return {syntax::tokens_of(split.de_impl_generics), syntax::tokens_of(split.de_ty_generics),
            syntax::tokens_of(split.ty_generics), syntax::tokens_of(split.where_clause),
            syntax::tokens_of(params.borrowed_lifetimes.de_lifetime())};
}

TEST(DeGenerics, DeLifetimeFirstInBothForms) {
    struct Case {
        const char* item;
        const char* impl_generics;
        const char* ty_generics;
        const char* own_ty_generics;
        const char* where_clause;
    };
    const Case cases[] = {
        {"struct P { x: i32 }", "<'de>", "<'de>", "", ""},
        {"struct S<'a, T = u8> { s: &'a str, t: T }", "<'de: 'a, 'a, T>", "<'de, 'a, T>", "<'a, T>",
         "where T: _vorle::Deserialize<'de>"},
        // Name order, each once; a skipped field's borrow does not count.
        {"struct B<'b, 'a, 'c> { x: &'b str, y: &'a str, z: &'b [u8], #[vorle(skip_deserializing)] w: &'c str }",
         "<'de: 'a + 'b, 'b, 'a, 'c>", "<'de, 'b, 'a, 'c>", "<'b, 'a, 'c>", ""},
        {"struct K<T, const N: usize> { t: [T; N] }", "<'de, T, const N: usize>", "<'de, T, N>", "<T, N>",
         "where T: _vorle::Deserialize<'de>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto p = print(c.item);
        EXPECT_TOKENS(p.de_impl_generics, c.impl_generics);
        EXPECT_TOKENS(p.de_ty_generics, c.ty_generics);
        EXPECT_TOKENS(p.ty_generics, c.own_ty_generics);
        EXPECT_TOKENS(p.where_clause, c.where_clause);
        EXPECT_TOKENS(p.delife, "'de");
    }
}

TEST(DeGenerics, StaticBorrowDeclaresNoDe) {
    auto p = print("struct P<'de, T> { s: &'static str, t: T }");
    EXPECT_TOKENS(p.de_impl_generics, "<'de, T>");
    EXPECT_TOKENS(p.de_ty_generics, "<'de, T>");
    EXPECT_TOKENS(p.where_clause, "where T: _vorle::Deserialize<'static>");
    EXPECT_TOKENS(p.delife, "'static");
    auto q = print("struct Q { s: &'static str }");
    EXPECT_TOKENS(q.de_impl_generics, "");
    EXPECT_TOKENS(q.de_ty_generics, "");
}

TEST(DeGenerics, BoundsInOrder) {
    struct Case {
        const char* item;
        const char* where_clause;
    };
    const Case cases[] = {
        // Only in PhantomData, skipped, with a function: no Deserialize bound.
        {"struct S<T, U, V, W> { a: PhantomData<T>, #[vorle(skip_deserializing)] b: U, "
         "#[vorle(deserialize_with = \"f\")] c: V, d: W }",
         "where W: _vorle::Deserialize<'de> , U: _vorle::export::Default"},
        // The container default's self bound after the explicit ones, before the inferred.
        {"#[vorle(default)] struct S<T, U> { #[vorle(bound(deserialize = \"U: Tr\"))] u: U, t: T }",
         "where U: Tr, S<T, U> : _vorle::export::Default, T: _vorle::Deserialize<'de>"},
        {"#[vorle(default = \"make\")] struct S<T> { t: T }", "where T: _vorle::Deserialize<'de>"},
        // The self bound of a remote container names the mirror, as written.
        {"#[vorle(remote = \"other::Dur\", default)] struct DurDef<T> { t: T }",
         "where DurDef<T> : _vorle::export::Default, T: _vorle::Deserialize<'de>"},
        {"struct S<T, D> { t: T, #[vorle(default)] d: D, #[vorle(default = \"f\")] e: T }",
         "where T: _vorle::Deserialize<'de> , D: _vorle::Deserialize<'de> , D: _vorle::export::Default"},
        // A container bound replaces every inferred one, the self bound too.
        {"#[vorle(default, bound(deserialize = \"T: Tr\"))] struct S<T> { t: T }", "where T: Tr"},
        {"struct S<T: Iterator> { t: T::Item }",
         "where T::Item: _vorle::Deserialize<'de>"},
        {"enum E<T, U> { A(T), #[vorle(skip_deserializing)] B(U), #[vorle(bound(deserialize = \"\"))] C(U) }",
         "where T: _vorle::Deserialize<'de>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TOKENS(print(c.item).where_clause, c.where_clause);
    }
}

}  // namespace
