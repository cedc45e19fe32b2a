/*
 * Checks how where clauses and generic parameter lists are derived for the generated impls. An
 * item's source text is turned into a model, the model's generics go through a `bound::` function
 * or `ser::build_generics`, and the generics that come back are printed and compared as tokens.
 * The first tests take one step at a time: inferred bounds, explicit predicates, lifetime bounds
 * and the item's own type. The serialize tests at the end run the steps together, where explicit
 * bounds can switch the inferred ones off. Printing wrappers such as `WhereClauseOf` hold a
 * pointer to the generics, so these must outlive the printing.
 */
#include <gtest/gtest.h>

#include "bound.hpp"
#include "model_util.hpp"
#include "panic.hpp"
#include "ser/precondition.hpp"
#include "syntax/print.hpp"
#include "syntax_util.hpp"

using namespace syntax;

namespace {

// A filter for `with_bound` that turns no field away, so the tests using it see what the field
// types alone lead to.
bool every_field(const internals::attr::Field&, const internals::attr::Variant*) { return true; }

// Prints just the where clause that inference produces for the bound `Tr`. An item that gives no
// container yields an empty stream, which the cases expecting "" would also accept.
TokenStream inferred(const TokenStream& item) {
    auto m = test::model_of(item);
    if (!m.cont) return {};
    auto g = bound::with_bound(*m.cont, *m.cont->generics, every_field, Path::from_text("Tr"));
    return tokens_of(WhereClauseOf{&g});
}

TokenStream inferred(std::string_view item) { return inferred(test::toks(item)); }

// A parameter gets the bound when it stands as a path of its own anywhere in a field type: inside
// `Vec`, a function type, a slice or a `dyn` argument. A path ending in `PhantomData` is skipped
// with its arguments, and macro arguments are not searched. `T::Item` is bounded itself only as
// the whole field type, so `Vec<T::Item>` adds nothing. Parameters come first, in declaration
// order and once each; associated paths follow in field order and are repeated, so `<B, A>` with
// fields A, B and `B::X` gives B, A, `B::X`.
TEST(Bound, ParametersUsedInFieldsGetTheBound) {
    struct Case {
        const char* item;
        const char* where;
    } cases[] = {
        {"struct S<T> { a: T, b: Vec<T> }", "where T: Tr"},
        {"struct S<T> { p: PhantomData<T> }", ""},
        {"struct S<T> { p: Option<PhantomData<T>> }", ""},
        {"struct S<T> { p: ::std::marker::PhantomData<T>, q: marker::PhantomData<T> }", ""},
        {"struct S<T: Iterator> { a: T::Item }", "where T::Item: Tr"},
        {"struct S<T: Iterator> { a: T::Item, b: T::Item }", "where T::Item: Tr, T::Item: Tr"},
        {"struct S<T: Iterator> { a: T::Item::Inner }", "where T::Item::Inner: Tr"},
        {"struct S<T: Iterator> { a: Vec<T::Item> }", ""},
        {"struct S<T> { a: <T as Trait>::Item }", "where T: Tr"},
        {"struct S<T> { a: m!(T) }", ""},
        {"struct S<T, U> { a: fn(T) -> U }", "where T: Tr, U: Tr"},
        {"struct S<T, U> { a: Box<dyn Fn(T) -> U> }", "where T: Tr, U: Tr"},
        {"struct S<'a, T> { a: &'a [T; 3] }", "where T: Tr"},
        {"struct S<T, U> { a: Box<dyn Iterator<Item = T>>, b: *const (U,) }", "where T: Tr, U: Tr"},
        {"struct S<'a, T, const N: usize> { a: &'a T, b: [u8; N] }", "where T: Tr"},
        {"struct S<T> { a: ::T, b: x::T }", ""},
        {"struct S<B, A> { a: A, b: B, c: B::X }", "where B: Tr, A: Tr, B::X: Tr"},
        {"enum E<A, B> { X(B), Y { a: A }, Z }", "where A: Tr, B: Tr"},
        {"struct S<T> where T: Clone { a: T }", "where T: Clone, T: Tr"},
        {"struct S<T> where T: Clone, { a: T }", "where T: Clone, T: Tr"},
        {"struct S;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TOKENS(inferred(c.item), c.where);
    }
}

// An invisible group prints no delimiters but is still one token tree around the type. Inference
// has to look through it, or `T::Item` would no longer count as the whole type of the field and
// would lose its predicate.
TEST(Bound, AnAssociatedPathInAnInvisibleGroupIsStillAWholeFieldType) {
    auto body = test::concat({test::toks("a:"), test::one(test::none_group(test::toks("T::Item")))});
    auto item = test::concat({test::toks("struct S<T>"), test::one(Group(Delimiter::Brace, body))});
    EXPECT_TOKENS(inferred(item), "where T::Item: Tr");
}

// Spans decide where the Rust compiler points when a bound is not met, so the predicates must
// carry the user's own tokens. The bound path gets span 90 to tell it apart from the item's
// tokens.
TEST(Bound, PredicatesReuseTheParameterAndFieldTokens) {
    auto item = test::numbered("struct S<T: Iterator> { a: T, b: T::Item }");
    auto m = test::model_of(item);
    auto g = bound::with_bound(*m.cont, *m.cont->generics, every_field, Path::from_text("Tr", 90));
    auto where = tokens_of(WhereClauseOf{&g});
    // T (the parameter's token), `:`, Tr, `,`, T::Item (the field's tokens), `:`, Tr
    const auto& param = std::get<TypeParam>(m.item->generics.params[0].v);
    // Index 0 is the `where` keyword, which puts `T` at 1, `Tr` at 3 and the first token of
    // `T::Item` at 5.
    EXPECT_EQ(span_of(where[1]), param.ident.span);
    EXPECT_EQ(span_of(where[3]), 90u);
    auto field_ty = tokens_of(m.cont->data.fields[1].syntax->ty);
    EXPECT_EQ(span_of(where[5]), span_of(field_ty[0]));
}

// Rust rejects type parameter defaults on an impl. The const default survives `without_defaults`
// and disappears only when the generics are printed through `ImplGenerics`. The last check shows
// that the model's own generics keep `= u8`, so the function works on a copy.
TEST(Bound, WithoutDefaultsDropsTypeDefaultsOnly) {
    auto m = test::model_of("struct S<'a, T: Clone = u8, const N: usize = 3>(&'a T);");
    auto g = bound::without_defaults(*m.cont->generics);
    EXPECT_TOKENS(tokens_of(g), "<'a, T: Clone, const N: usize = 3>");
    EXPECT_TOKENS(tokens_of(ImplGenerics{&g}), "<'a, T: Clone, const N: usize>");
    EXPECT_TOKENS(tokens_of(*m.cont->generics), "<'a, T: Clone = u8, const N: usize = 3>");
}

// The member pointer selects which side's predicates are read, and a plain `bound = "..."` counts
// for both sides. The fields pass with `ser_bound` takes T: B, U: C, U: D and T: F but neither
// variant-level bound. The variants pass with `de_bound` takes T: A from X and T: E from Y. Both
// start from the existing `T: Clone`.
TEST(Bound, ExplicitPredicatesAreAppendedInOrder) {
    auto m = test::model_of(R"(
        enum E<T, U> where T: Clone {
            #[vorle(bound = "T: A")] X(#[vorle(bound = "T: B, U: C")] T, #[vorle(bound(serialize = "U: D"))] U),
            #[vorle(bound(deserialize = "T: E"))] Y(#[vorle(bound = "T: F")] T),
        }
    )");
    ASSERT_TRUE(m.errors.empty()) << m.messages()[0];
    const auto& c = *m.cont;
    auto fields = bound::with_where_predicates_from_fields(c, *c.generics, &internals::attr::Field::ser_bound);
    EXPECT_TOKENS(tokens_of(WhereClauseOf{&fields}), "where T: Clone, T: B, U: C, U: D, T: F");
    auto variants = bound::with_where_predicates_from_variants(c, *c.generics, &internals::attr::Variant::de_bound);
    EXPECT_TOKENS(tokens_of(WhereClauseOf{&variants}), "where T: Clone, T: A, T: E");
}

// The two passes differ on a struct without bounds: the variants pass leaves the where clause
// absent, while the fields pass creates an empty one. The difference does not reach the output,
// because an empty clause prints nothing, not even `where`.
TEST(Bound, WhereClauseIsMadeOnlyWhereItShouldBe) {
    auto m = test::model_of("struct S<T>(T);");
    const auto& c = *m.cont;
    auto from_variants = bound::with_where_predicates_from_variants(c, *c.generics, &internals::attr::Variant::ser_bound);
    EXPECT_FALSE(from_variants.where_clause);
    auto from_fields = bound::with_where_predicates_from_fields(c, *c.generics, &internals::attr::Field::ser_bound);
    ASSERT_TRUE(from_fields.where_clause);
    EXPECT_TRUE(from_fields.where_clause->predicates.empty());
    EXPECT_TOKENS(tokens_of(WhereClauseOf{&from_fields}), "");
}

// The new lifetime goes in front because Rust wants lifetimes before type parameters. Existing
// bounds are kept and extended with `+`, as in `'a: 'b` becoming `'a: 'b + '__a`. Const parameters
// take no bounds and stay as they are, and an item without generics still receives `<'__a>`.
TEST(Bound, LifetimeBoundGoesFirstAndBoundsEveryOtherParameter) {
    struct Case {
        const char* item;
        const char* generics;
    } cases[] = {
        {"struct S<'a, T: Clone, const N: usize>(&'a T);", "<'__a, 'a: '__a, T: Clone + '__a, const N: usize>"},
        {"struct S<'a: 'b, 'b, T>(&'a T, &'b T);", "<'__a, 'a: 'b + '__a, 'b: '__a, T: '__a>"},
        {"struct S;", "<'__a>"},
    };
    for (const auto& c : cases) {
        auto m = test::model_of(c.item);
        auto g = bound::with_lifetime_bound(*m.cont->generics, "'__a");
        EXPECT_TOKENS(tokens_of(g), c.generics);
        // A lifetime prints as two tokens, the apostrophe and the name, hence two spans. Both are
        // the call site's, since the lifetime does not come from the user's source.
        EXPECT_EQ(spans_of(tokens_of(std::get<LifetimeParam>(g.params[0].v).lifetime)),
                  (std::vector<Span>{call_site, call_site}));
    }
}

// The type is written as it would be used, so bounds and defaults are dropped: `<'a, T: 'a = u8>`
// becomes `<'a, T>`. Without parameters the empty brackets remain, which is valid Rust.
// `with_self_bound` puts this same type on the left of its predicate.
TEST(Bound, TypeOfItemNamesEveryParameter) {
    EXPECT_TOKENS(tokens_of(bound::type_of_item(*test::model_of("struct S;").cont)), "S< >");
    EXPECT_TOKENS(tokens_of(bound::type_of_item(*test::model_of("struct S<'a, T: 'a = u8>(&'a T);").cont)), "S<'a, T>");
    auto m = test::model_of("struct S<T>(T);");
    auto g = bound::with_self_bound(*m.cont, *m.cont->generics, Path::from_text("_vorle::export::Default"));
    EXPECT_TOKENS(tokens_of(WhereClauseOf{&g}), "where S<T> : _vorle::export::Default");
}

TEST(Bound, TypeOfItemCannotNameAConstParameter) {
    auto m = test::model_of("struct S<T, const N: usize>([T; N]);");
    try {
        bound::type_of_item(*m.cont);
        FAIL() << "no panic";
    } catch (const Panic& p) {
        EXPECT_EQ(p.message, "Vorle does not support const generics yet");
    }
}

// Runs the complete serialize-side derivation and prints its where clause. Unlike `inferred`, it
// also expects the item's attributes to be free of errors, so a mistyped attribute in a case shows
// up as such.
TokenStream ser_where(std::string_view item) {
    auto m = test::model_of(item);
    EXPECT_TRUE(m.errors.empty()) << (m.errors.empty() ? "" : m.errors[0].message);
    if (!m.cont) return {};
    auto g = ser::build_generics(*m.cont);
    return tokens_of(WhereClauseOf{&g});
}

// A field adds no inferred bound when it is skipped for serializing, has its own serialize
// function or states its own bound; the same attributes on a variant cover its fields. Settings
// for deserializing alone change nothing here. A bound on the container replaces inference for the
// whole item, but field predicates stay and come first: `T: X` on the container with `U: Y` on a
// field gives `where U: Y, T: X`.
TEST(Bound, SerializeBoundsSkipFieldsThatDoNotSerializeTheirType) {
    struct Case {
        const char* item;
        const char* where;
    } cases[] = {
        {"struct S<T, U> { a: T, b: U }", "where T: _vorle::Serialize, U: _vorle::Serialize"},
        {"struct S<T, U> { a: T, #[vorle(skip_serializing)] b: U }", "where T: _vorle::Serialize"},
        {"struct S<T, U> { a: T, #[vorle(skip)] b: U }", "where T: _vorle::Serialize"},
        {"struct S<T, U> { a: T, #[vorle(serialize_with = \"f\")] b: U }", "where T: _vorle::Serialize"},
        {"struct S<T, U> { a: T, #[vorle(with = \"m\")] b: U }", "where T: _vorle::Serialize"},
        {"struct S<T, U> { a: T, #[vorle(bound = \"U: X\")] b: U }", "where U: X, T: _vorle::Serialize"},
        {"struct S<T, U> { a: T, #[vorle(skip_deserializing)] b: U }",
         "where T: _vorle::Serialize, U: _vorle::Serialize"},
        {"enum E<T, U> { A(T), #[vorle(skip_serializing)] B(U) }", "where T: _vorle::Serialize"},
        {"enum E<T, U> { A(T), #[vorle(serialize_with = \"f\")] B(U) }", "where T: _vorle::Serialize"},
        {"enum E<T, U> { A(T), #[vorle(bound = \"U: X\")] B(U) }", "where U: X, T: _vorle::Serialize"},
        {"#[vorle(bound = \"T: X\")] struct S<T, U> { a: T, #[vorle(bound = \"U: Y\")] b: U }",
         "where U: Y, T: X"},
        {"#[vorle(bound(deserialize = \"T: X\"))] struct S<T> { a: T }", "where T: _vorle::Serialize"},
        {"#[vorle(crate = \"rt\")] struct S<T = u8> { a: T }", "where T: _vorle::Serialize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TOKENS(ser_where(c.item), c.where);
    }
}

// The complete derivation has to drop type defaults as well, since its result is meant for an impl
// header.
TEST(Bound, SerializeGenericsLoseTheirDefaults) {
    auto m = test::model_of("struct S<T = u8>(T);");
    auto g = ser::build_generics(*m.cont);
    EXPECT_TOKENS(tokens_of(g), "<T>");
}

}  // namespace
