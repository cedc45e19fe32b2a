/*
 * Checks the functions that judge from a type's written form whether it can borrow, and which
 * lifetimes it would borrow. Types are parsed from text, some with a part wrapped in an invisible
 * group as macro expansion leaves it, and passed straight to the function under test. Matching
 * goes by the tokens of the type, with no name resolution, so the tables pair accepted spellings
 * with close misses. The last test takes fields from a parsed struct, because it also compares the
 * error recorded in a context.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/borrow.hpp"
#include "internals/internals.hpp"
#include "syntax_util.hpp"

using namespace internals::attr;
using internals::ctxt::Ctxt;

namespace {

// A failed parse marks the test as failed but still returns a placeholder path type, so the caller
// can carry on without reading a result that holds an error.
syntax::Type type_of(const syntax::TokenStream& ts) {
    auto r = syntax::parse_type(ts);
    EXPECT_TRUE(r.ok()) << syntax::to_string(ts) << ": " << (r.ok() ? "" : r.error().message);
    return r.ok() ? *r : syntax::Type::from_ident(syntax::make_ident("parse_failed"));
}

syntax::Type type_of(std::string_view text) { return type_of(test::toks(text)); }

// `inside` wrapped in an invisible group between `before` and `after`, as a
// macro passes a `$t:ty`.
syntax::Type grouped(std::string_view before, std::string_view inside, std::string_view after = "") {
    // The pieces are tokenised separately. `Option<` and `>` can be split this way because angle
    // brackets are plain punctuation, while round, square and curly brackets form groups.
    auto group = test::one(test::none_group(test::toks(inside)));
    return type_of(test::concat({test::toks(before), group, test::toks(after)}));
}

TEST(Ungroup, StripsNestedInvisibleGroupsButNotParentheses) {
    auto inner = test::one(test::none_group(test::toks("u8")));
    auto twice = type_of(test::one(test::none_group(inner)));
    const auto* path = internals::ungroup(twice).get_if<syntax::TypePath>();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->path.is_ident("u8"));
    // Written parentheses are part of the type and stay as a TypeParen node, which is why `(&'a
    // str)` is not taken as implicitly borrowed below.
    auto paren = type_of("(u8)");
    EXPECT_TRUE(internals::ungroup(paren).get_if<syntax::TypeParen>());
}

TEST(Borrow, ImplicitlyBorrowedShapes) {
    // Accepted are shared references to `str` or `[u8]`, with or without a named lifetime, either
    // bare or inside one Option.
    for (const char* text : {"&'a str", "&'static [u8]", "&str", "Option<&'a str>", "core::option::Option<&'b [u8]>",
                             "std::option::Option<&'a str>"})
        EXPECT_TRUE(is_implicitly_borrowed(type_of(text))) << text;
    // Each entry misses by one detail, such as `mut`, an array in place of a slice, a second
    // Option layer, a qualified `str` or an extra type argument.
    for (const char* text : {"&'a mut str", "&'a String", "&'a [u16]", "&'a [u8; 4]", "Option<Option<&'a str>>",
                             "Option<&'a mut str>", "Box<&'a str>", "(&'a str)", "&'a ::str", "&'a std::primitive::str",
                             "&'a (str)", "Option<&'a str, X>", "[&'a str; 2]", "Cow<'a, str>"})
        EXPECT_FALSE(is_implicitly_borrowed(type_of(text))) << text;
}

TEST(Borrow, ImplicitlyBorrowedLooksThroughInvisibleGroups) {
    EXPECT_TRUE(is_implicitly_borrowed(grouped("", "&'a str")));
    EXPECT_TRUE(is_implicitly_borrowed(grouped("&'a", "str")));
    // The bracket group is built by hand so that the invisible group sits inside the slice, around
    // `u8` alone.
    auto slice = test::one(syntax::Group(syntax::Delimiter::Bracket, test::one(test::none_group(test::toks("u8")))));
    EXPECT_TRUE(is_implicitly_borrowed(type_of(test::concat({test::toks("&'a"), slice}))));
    EXPECT_TRUE(is_implicitly_borrowed(grouped("Option<", "&'a [u8]", ">")));
    EXPECT_TRUE(is_implicitly_borrowed(grouped("", "Option<&'a str>")));
}

TEST(Borrow, Cow) {
    EXPECT_TRUE(is_cow(type_of("Cow<'a, str>"), is_str));
    EXPECT_TRUE(is_cow(type_of("std::borrow::Cow<'a, [u8]>"), is_slice_u8));
    EXPECT_TRUE(is_cow(grouped("Cow<'a, ", "str", ">"), is_str));
    // The predicate is applied to the type argument, so the same Cow can match `is_slice_u8` and
    // fail `is_str`.
    EXPECT_FALSE(is_cow(type_of("Cow<'a, [u8]>"), is_str));
    // A match needs a lifetime followed by exactly one type argument; a missing lifetime or a
    // third argument rules it out.
    for (const char* text : {"Cow<str>", "Cow<'a, String>", "Cow<'a, [u8; 2]>", "Cow<'a, str, X>", "Cow", "&'a str"}) {
        EXPECT_FALSE(is_cow(type_of(text), is_str)) << text;
        EXPECT_FALSE(is_cow(type_of(text), is_slice_u8)) << text;
    }
}

TEST(Borrow, PrimitivePaths) {
    EXPECT_TRUE(is_primitive_type(type_of("str"), "str"));
    // Empty angle brackets count as no arguments. A leading `::`, a second segment, real arguments
    // or a qualified self type each prevent a match.
    EXPECT_TRUE(is_primitive_type(type_of("Self<>"), "Self"));
    for (const char* text : {"::str", "std::str", "str<T>", "<T as X>::str", "Str"})
        EXPECT_FALSE(is_primitive_type(type_of(text), "str")) << text;
}

// Joins the lifetimes in the set's own order, which is sorted by name: `&'z mut &'a T` gives "'a
// 'z".
std::string lifetimes_of(const syntax::Type& ty) {
    LifetimeSet set;
    collect_lifetimes(ty, set);
    std::string out;
    for (const auto& lt : set) out += (out.empty() ? "" : " ") + lt.to_string();
    return out;
}

// References, tuples, arrays, slices, pointers, path arguments and qualified self types are
// searched. Trait objects, `impl` types, function pointers, macros, `Fn(...)` arguments and bounds
// add nothing. So `Item = &'c T` yields 'c in a plain path, but not under `dyn`.
TEST(Borrow, CollectLifetimes) {
    struct Case {
        const char* type;
        const char* lifetimes;
    } cases[] = {
        {"HashMap<&'a str, Vec<Cow<'b, [u8]>>>", "'a 'b"},
        {"<T as Tr<'x>>::Out", "'x"},
        {"<&'q T as Tr<'x>>::Out", "'q 'x"},
        {"Box<dyn Iterator<Item = &'c T>>", ""},
        {"Tr<Item = &'c T>", "'c"},
        {"Tr<Item: 'c>", ""},
        {"fn(&'a str)", ""},
        {"dyn Tr<'a> + 'b", ""},
        {"impl Tr<'a>", ""},
        {"m!('a)", ""},
        {"(&'b u8, [&'a u8; 2], *const Foo<'c>, [&'d u8])", "'a 'b 'c 'd"},
        {"&'z mut &'a T", "'a 'z"},
        {"Fn(&'a u8) -> &'b u8", ""},
        {"&'a &'a str", "'a"},
        {"u32", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lifetimes_of(type_of(c.type)), c.lifetimes) << c.type;
    EXPECT_EQ(lifetimes_of(grouped("Vec<", "&'g str", ">")), "'g");
}

TEST(Borrow, FirstOccurrenceKeepsItsSpan) {
    // The second `a` would be token 9, so a later occurrence that replaced the first would show up
    // here.
    auto ty = type_of(test::numbered("(&'a u8, &'a u8)"));
    LifetimeSet set;
    collect_lifetimes(ty, set);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set.begin()->ident.span, 4u);  // ( & ' a: the first `a`
}

TEST(Borrow, BorrowableLifetimes) {
    test::Item item("struct S { #[vorle(borrow)] n: u32, s: &'static str }");
    Ctxt cx;
    // A type without lifetimes gives an empty result and records an error spanning the field from
    // its attribute to its type.
    EXPECT_FALSE(borrowable_lifetimes(cx, "n", item.field(0)));
    // `'static` is returned like any other lifetime, with no error.
    auto s = borrowable_lifetimes(cx, "s", item.field(1));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 1u);
    EXPECT_EQ(s->begin()->to_string(), "'static");
    test::expect_errors(item, cx.check(), {{"field `n` has no lifetimes to borrow", "#", "u32"}});
}

}  // namespace
