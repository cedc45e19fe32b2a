// Parse-then-print gives back the input's tokens with their own spans.
#include <gtest/gtest.h>

#include "syntax/meta.hpp"
#include "syntax/parse.hpp"
#include "syntax_util.hpp"

using namespace syntax;
using test::concat;
using test::none_group;
using test::one;
using test::toks;

namespace {

// Every token and group of the input gets its own span first.
void expect_roundtrip(const TokenStream& raw) {
    // Gives each token a distinct span, so that two tokens with equal text, such as repeated
    // commas, cannot stand in for one another in the comparison.
    Span next = 1;
    TokenStream input = test::numbered(raw, next);
    auto item = parse_derive_input(input);
    // A fatal assertion returns from this helper only, so the calling loop still goes on to its
    // next case. The dump lists the spans, which lets the reported number be traced to a token.
    ASSERT_TRUE(item) << item.error().message << " at span " << item.error().start << "\n"
                      << test::dump_spans(input);
    EXPECT_TRUE(test::prints_back(tokens_of(*item), input));
}

// Each text must come back token for token, so optional separators such as `'b +`, `Y:,` and `Copy
// +` are there to check that they are remembered. Empty brackets after the item's name and a
// `where` without predicates do not belong here, since the printers drop both.
const char* const items[] = {
    "struct Unit;",
    "pub struct Empty {}",
    "pub(crate) struct Empty();",
    "struct Newtype(pub u8);",
    "struct r#Raw { r#type: u8, r#struct: r#type::r#struct }",
    "struct union;",
    "pub union Bits<T: Copy> { int: u32, pub float: f32, t: T }",
    "#[repr(C)] union U where T: Copy { a: T }",
    // Attributes, doc comments, every visibility.
    R"(/// A documented item.
       #[derive(Clone, Debug)]
       #[vorle(rename_all = "camelCase", deny_unknown_fields)]
       #[::some::tool::attr = 3]
       pub(in crate::module) struct Attrs {
           /// field doc
           #[vorle(default)] #[vorle(rename = "b")] pub a: u8,
           pub(crate) b: u8, pub(self) c: u8, pub(super) d: u8, pub(in super::x) e: u8,
           f: u8,
       })",
    "struct PubTuple(pub (u8, u16), pub(crate) (u8), pub [u8; 2]);",
    // Generics: parameters with attributes, bounds, defaults.
    R"(struct Generic<'a, 'b: 'a, 'c: 'a + 'b +, #[cfg(x)] 'd,
                      T, U: ?Sized + Clone + 'a, V: for<'x> Fn(&'x u8) -> bool + Send,
                      W: (Clone) + (?Sized), X: ::std::fmt::Debug, Y:, Z: Copy +,
                      #[cfg(y)] D = Vec<u8>, E: Default = String,
                      const N: usize, const M: u8 = 3, const K: i8 = -1, const L: usize = { 1 + 2 },>
       (&'a T, PhantomData<(U, V, W, X, Y, Z, D, E)>);)",
    // Where clauses in every position.
    R"(struct WhereNamed<T> where T: Clone, for<'a> &'a T: IntoIterator<Item = &'a u8>, 'static: 'static, T:, { x: T })",
    "struct WhereTuple<T>(T, Option<T>) where T: Copy + 'static;",
    "struct WhereUnit<T> where T: Copy;",
    "enum WhereEnum<T> where T: Clone { A(T) }",
    // Types.
    R"(struct Types<'a, T, const N: usize> {
        path: ::std::collections::HashMap<String, Vec<Option<T>>>,
        turbofish: Vec::<u8>,
        qualified: <T as IntoIterator>::Item,
        qualified_path: <Vec<T> as ::core::iter::IntoIterator>::IntoIter,
        qualified_bare: <T>::Assoc,
        qualified_long: <T as a::Tr<'a, u8>>::X::Y,
        self_paths: (Self, self::A, super::B, crate::C, Self::Assoc),
        reference: &'a mut &'static &&str,
        pointers: (*const u8, *mut [T], *const *mut ()),
        slice: &'a [Box<[u8]>],
        array: [[u8; N]; 4 * N + size_of::<(u8, u16)>()],
        tuples: ((), (u8,), (u8), (u8, u16,), ((u8)),),
        fns: (fn(), fn(u8) -> u8, unsafe extern "C" fn(a: i32, _: u8, ...) -> !, extern fn(...),
              for<'b> fn(&'b u8) -> &'b u8, unsafe fn(#[attr] x: u8,)),
        objects: (Box<dyn Fn(u8) -> u8 + Send + 'a>, Box<Trait + Send>, Box<(Trait) + Sync>,
                  &'a (dyn Any + 'a), Box<dyn for<'b> Fn(&'b u8)>, Box<for<'b> Fn(&'b u8) + Send>,
                  &'a dyn ?Sized, Box<dyn Send +>),
        impls: fn(impl Iterator<Item = u8> + Clone) -> impl Fn() -> u8,
        never_infer: (!, _),
        macros: (m!(a b c), std::m![x; 2], m! { y }),
        args: Foo<'a, T, 3, -1, { N + 1 }, true, Item = u8, Assoc<'a> = u16, Bound: Clone + 'a, G<T>: Copy,>,
        empty_args: Foo<>,
        sugar: Box<dyn FnMut(&mut u8, u16,) -> Option<u8>>,
        nested: Vec<Vec<Vec<u8>>>,
        shifts: Option<<T as Tr>::X>,
    })",
    // Enums: attributes, every variant shape, discriminants.
    R"(#[repr(u8)] pub enum Enum<T> {
        /// Unit.
        #[vorle(rename = "a")] A = 1,
        B(u8) = 2 + 3,
        C { x: T, #[vorle(skip)] y: u8 } = f::<u8, u16>(),
        D = <u8 as Tr<A, B>>::X,
        E = (1, 2).0,
        F,
        G(),
        H {},
    })",
    "enum Empty {}",
    "enum Trailing { A, B, }",
};

TEST(Roundtrip, ItemCorpus) {
    for (const char* text : items) {
        // Attaches the item's text to any failure inside the helper, which otherwise would not
        // show which entry was being tried.
        SCOPED_TRACE(text);
        expect_roundtrip(toks(text));
    }
}

// Invisible groups, as macro_rules substitution makes them.
TEST(Roundtrip, InvisibleGroups) {
    // `__gN` in `text` stands for an invisible group with the tokens of `groups[N]`. A placeholder
    // may occur several times: in `struct S<__g0>(&__g0 str, ...)` the one fragment `'a` fills
    // each place.
    struct Case {
        const char* text;
        std::vector<std::string_view> groups;
    };
    // An empty string gives an empty group, as a `vis` fragment does for a private item. It has to
    // be printed back too, so the parser must keep it and not just skip it. In `struct S(__g0
    // __g1, ...)` the visibility and the type are neighbouring groups that must not be confused.
    const Case cases[] = {
        {"__g0 struct S;", {"pub"}},
        {"__g0 struct S;", {"pub(crate)"}},
        {"__g0 struct S;", {""}},
        {"struct S { __g0 a: u8, __g1 b: __g2 }", {"", "pub", "Vec<u8>"}},
        {"struct S(__g0 __g1, __g2, __g3 __g4);", {"pub", "u8", "(u8, u16)", "", "&'a str"}},
        {"struct S(__g0 __g1);", {"", "dyn Fn() -> u8"}},
        {"struct S(Vec<__g0>, Foo<__g1, __g2>);", {"u8", "3", "-1"}},
        {"struct S<T: __g0 + __g1>(T) where T: __g2, __g3: Copy;",
         {"Clone", "::std::fmt::Debug", "Iterator<Item = u8>", "T"}},
        {"#[__g0] struct S;", {"doc = \"x\""}},
        {"#[doc = __g0] struct S;", {"\"x\""}},
        {"enum E { A = __g0, B = __g1 }", {"1", "1 + 2"}},
        // Lifetimes (`$lt:lifetime`) wherever a lifetime stands.
        {"struct S<__g0>(&__g0 str, &__g0 mut u8, Foo<__g0, u8>);", {"'a"}},
        {"struct S<'b: __g0 + 'c, T: __g0 + ?__g1>(T) where __g0: 'b, T: __g0, for<__g0> &__g0 T: Tr<__g0>;",
         {"'a", "Sized"}},
        {"struct S(Box<dyn Tr + __g0>, Box<dyn for<__g0> Fn(&__g0 u8) + __g0>, impl Tr + __g0);", {"'a"}},
        // Paths (`$p:path`) as bounds, traits of qualified paths, attribute
        // and visibility paths.
        {"struct S<T: for<'a> __g0 + (__g1)>(<u8 as __g1>::X, <u8 as __g2>::Y::Z, Box<(__g1) + Send>);",
         {"Fn(&'a u8)", "Tr", "::a::Tr<u8>"}},
        {"#[__g0(x)] #[__g1 = 1] pub(in __g2) struct S { #[__g0] pub(in __g2) a: u8 }", {"vorle", "a::b", "crate::m"}},
        // Literals and expressions (`$l:literal`, `$e:expr`).
        {"struct S<const N: usize = __g0>(A<__g0>, [u8; __g0], extern __g1 fn());", {"3", "\"C\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Groups are put in before the numbering, so copies of the same fragment still get
        // different spans.
        expect_roundtrip(test::with_groups(c.text, c.groups));
    }
    // A visibility passed through two macros.
    expect_roundtrip(concat({one(none_group(one(none_group(toks("pub"))))), toks("struct S;")}));
    // A lifetime and a path passed through two macros.
    auto twice = [](std::string_view text) { return one(none_group(one(none_group(toks(text))))); };
    // The field list is built on its own because parentheses form a group token, which cannot be
    // opened in one piece of text and closed in another. Angle brackets are plain punctuation, so
    // `struct S<` and `>` below can be separate pieces.
    TokenStream fields = concat({toks("&"), twice("'a"), toks("T")});
    // Here the lifetime and the bound each sit in two nested groups, and both layers have to come
    // back.
    expect_roundtrip(concat({toks("struct S<"), twice("'a"), toks(", T:"), twice("Clone"), toks(">"),
                             one(Group(Delimiter::Parenthesis, std::move(fields))), toks(";")}));
}

TEST(Roundtrip, ParseTargets) {
    // Pairs a text with the parser and printer to run on it, so that one loop can cover parsers
    // with different result types.
    struct Case {
        const char* text;
        // A plain function pointer is enough, since the lambdas below capture nothing and convert
        // to it.
        TokenStream (*parse_print)(const TokenStream&);
    };
    // These lambdas dereference the parse result unchecked, so a text added to the table must be
    // valid for its target.
    auto type = [](const TokenStream& ts) { return tokens_of(*parse_type(ts)); };
    auto path = [](const TokenStream& ts) { return tokens_of(*parse_path(ts)); };
    auto expr_path = [](const TokenStream& ts) { return tokens_of(*parse_expr_path(ts)); };
    auto where = [](const TokenStream& ts) { return tokens_of(*parse_where_clause(ts)); };
    const Case cases[] = {
        {"(u8, [u16; 2])", type},
        {"<T as Trait<'a>>::Assoc", type},
        {"for<'a> unsafe extern \"C\" fn(a: &'a u8, ...) -> R", type},
        {"dyn Fn(A) -> B + Send", type},
        {"_vorle::Deserialize<'de>", path},
        {"::std::ops::Fn(u8) -> u8", path},
        {"Vec::<u8>", path},
        {"a::b::c", expr_path},
        {"f::<u8, Vec<u16>>", expr_path},
        {"<T>::default", expr_path},
        {"<T as ::core::default::Default>::default::<u8>", expr_path},
        {"where T: Clone, 'a: 'b + 'c, for<'x> &'x T: Tr,", where},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The numbering starts afresh for each case; what counts is that spans differ within one
        // input.
        Span next = 1;
        TokenStream input = test::numbered(toks(c.text), next);
        EXPECT_TRUE(test::prints_back(c.parse_print(input), input));
    }
}

TEST(Roundtrip, MetaPrintsItsTokens) {
    Span next = 1;
    // The list mixes the forms an attribute may contain: a nested list, a bare word, a path with
    // leading `::`, keywords and raw identifiers as names, bare literals and a trailing comma.
    // Each has to survive parsing as meta.
    TokenStream input = test::numbered(
        toks(R"(#[vorle(rename(serialize = "a"), skip, ::a::b = 1, crate = "c", r#type = "t", "lit", 1.5, true,)] struct S;)"),
        next);
    auto item = parse_derive_input(input);
    ASSERT_TRUE(item);
    const Attribute& attr = item->attrs[0];
    // Meta parsing is a second step on top of the item parser, which leaves an attribute's
    // arguments as raw tokens.
    auto meta = parse_meta(attr);
    ASSERT_TRUE(meta) << meta.error().message;
    // The input starts with `#` at index 0 and the bracket group at index 1. The meta covers only
    // what is inside the brackets, so the comparison uses the group's inner tokens.
    EXPECT_TRUE(test::prints_back(tokens_of(*meta), std::get<Group>(input[1]).inner()));
}

}  // namespace
