// What the parsers build, what they reject, where their errors point, and
// the nesting limit.
#include <gtest/gtest.h>

#include <string>

#include "syntax/parse.hpp"
#include "syntax_util.hpp"

using namespace syntax;
using test::toks;

namespace {

// Turns the index of the active alternative of `t.v` into a name, so the list must keep the order
// of that variant's alternatives: index 8 gives "Path", index 14 "Verbatim". An alternative added
// or moved there has to be added or moved here too, otherwise the names shift or the lookup runs
// past the array.
std::string kind(const Type& t) {
    static constexpr const char* names[] = {"Array", "BareFn", "Group", "ImplTrait", "Infer",
                                            "Macro", "Never",  "Paren", "Path",      "Ptr",
                                            "Reference", "Slice", "TraitObject", "Tuple", "Verbatim"};
    return names[t.v.index()];
}

// Parses text that is expected to be a type. A failure is recorded without stopping the test,
// because fatal gtest assertions cannot be used in a function that returns a value; the
// placeholder type `error` then lets the caller carry on.
Type type_of(std::string_view text) {
    auto r = parse_type(toks(text));
    if (!r) {
        ADD_FAILURE() << text << ": " << r.error().message;
        return Type::from_ident(make_ident("error"));
    }
    return std::move(*r);
}

// Works like `type_of` for whole items, but takes tokens so that callers can pass streams with
// invisible groups. On failure the tokens are printed next to the message and a default
// `DeriveInput` is returned.
DeriveInput item_of(const TokenStream& ts) {
    auto r = parse_derive_input(ts);
    if (!r) ADD_FAILURE() << r.error().message << "\n" << to_string(ts);
    return r ? std::move(*r) : DeriveInput{};
}

// The type must hold a `TypePath`, as the lookup is dereferenced unchecked. The result refers into
// `t`, so `t` has to outlive it.
const Path& path_of(const Type& t) { return t.get_if<TypePath>()->path; }

TEST(ParseType, Shapes) {
    // Several rows differ only in what follows the same start: `(u8)` is a Paren, `(u8,)` a Tuple
    // and `(A) + B` a TraitObject; `[u8]` is a Slice and `[u8; 4]` an Array.
    const std::pair<const char*, const char*> cases[] = {
        {"[u8; 4]", "Array"},
        {"fn()", "BareFn"},
        {"for<'a> fn(&'a u8)", "BareFn"},
        {"unsafe extern \"C\" fn()", "BareFn"},
        {"impl A + B", "ImplTrait"},
        {"_", "Infer"},
        {"m!()", "Macro"},
        {"a::m![]", "Macro"},
        {"!", "Never"},
        {"(u8)", "Paren"},
        {"u8", "Path"},
        {"<T as Tr>::X", "Path"},
        {"Self", "Path"},
        {"*const u8", "Ptr"},
        {"&u8", "Reference"},
        {"[u8]", "Slice"},
        {"dyn A", "TraitObject"},
        {"A + B", "TraitObject"},
        {"for<'a> Fn(&'a u8)", "TraitObject"},
        {"(A) + B", "TraitObject"},
        {"(u8,)", "Tuple"},
        {"()", "Tuple"},
    };
    // `kind` returns a `std::string`, so this compares characters and not the `const char*`
    // pointers.
    for (const auto& [input, expected] : cases) EXPECT_EQ(kind(type_of(input)), expected) << input;

    // An invisible group has no spelling in source text, so it is built by hand and passed
    // straight to `parse_type`.
    TokenStream grouped = test::one(test::none_group(toks("Vec<u8>")));
    EXPECT_EQ(kind(*parse_type(grouped)), "Group");
}

TEST(ParseType, Details) {
    // `&&` is two references, `>>` closes two argument lists.
    Type refs = type_of("&&'a mut str");
    // In `&&'a mut str` the lifetime and the `mut` belong to the second `&`; the outer reference
    // has neither. Both names refer into `refs`, which must stay alive.
    const auto& outer = *refs.get_if<TypeReference>();
    const auto& inner = *outer.elem->get_if<TypeReference>();
    EXPECT_FALSE(outer.lifetime);
    EXPECT_EQ(inner.lifetime->ident.text, "a");
    EXPECT_TRUE(inner.mut_);
    EXPECT_TOKENS(tokens_of(*inner.elem), "str");

    Type nested = type_of("Vec<Vec<u8>>");
    // The closing `>>` has to be split between the two lists: the outer one keeps a single
    // argument, `Vec<u8>`, complete with its own `>`.
    const auto& args = std::get<AngleBracketedArgs>(path_of(nested).segments[0].arguments);
    ASSERT_EQ(args.args.size(), 1u);
    EXPECT_TOKENS(tokens_of(args.args[0]), "Vec<u8>");

    // `(T)` is not a one-element tuple; `(T,)` is.
    EXPECT_EQ(type_of("(u8,)").get_if<TypeTuple>()->elems.size(), 1u);
    // Redundant parentheses are kept as nested nodes and not collapsed, which printing the input
    // back depends on.
    EXPECT_EQ(kind(*type_of("((u8))").get_if<TypeParen>()->elem), "Paren");

    Type array = type_of("[u8; N * 2]");
    // The array length is kept as raw tokens, not as a parsed expression.
    EXPECT_TOKENS(array.get_if<TypeArray>()->len.tokens, "N * 2");

    // Without `+` allowed, a reference's trait object takes one bound.
    EXPECT_EQ(type_of("&(dyn A + B)").get_if<TypeReference>()->elem->get_if<TypeParen>()->elem->get_if<TypeTraitObject>()->bounds.size(), 2u);
    // The reference ends after `dyn A`, which leaves `+ B` over, and leftover tokens make
    // `parse_type` fail.
    EXPECT_FALSE(parse_type(toks("&dyn A + B")));

    Type fn = type_of("for<'a> unsafe extern \"C\" fn(a: &'a u8, _: u16, i32, ...) -> !");
    // One signature exercises each optional part of a function pointer type: `for<...>`, `unsafe`,
    // the ABI, argument names, `...` and the return type.
    const auto& bare = *fn.get_if<TypeBareFn>();
    EXPECT_EQ((*bare.lifetimes)->lifetimes.size(), 1u);
    EXPECT_TRUE(bare.unsafe_);
    // The ABI string is stored as its literal, quotes included.
    EXPECT_EQ(std::get<Literal>(*(*bare.abi)->name).text, "\"C\"");
    // The `...` is not counted among the inputs: `a`, `_` and the unnamed `i32` make three, and
    // `variadic` records the rest. The assertion is fatal because the next lines index the list.
    ASSERT_EQ(bare.inputs.size(), 3u);
    EXPECT_EQ(bare.inputs[0].name->first.text, "a");
    // `_` counts as a name, unlike the bare `i32` that follows, whose `name` is empty.
    EXPECT_EQ(bare.inputs[1].name->first.text, "_");
    EXPECT_FALSE(bare.inputs[2].name);
    EXPECT_TRUE(bare.variadic);
    EXPECT_EQ(kind(**bare.output.ty), "Never");

    Type mac = type_of("m!{a, b}");
    // The delimiter is stored apart from the macro's tokens, so `tokens` holds `a, b` without the
    // braces.
    EXPECT_EQ(mac.get_if<TypeMacro>()->mac.delimiter, Delimiter::Brace);
    EXPECT_TOKENS(mac.get_if<TypeMacro>()->mac.tokens, "a, b");
}

TEST(ParseType, QualifiedPaths) {
    Type t = type_of("<Vec<T> as ::a::Tr<u8>>::X::Y");
    const auto& tp = *t.get_if<TypePath>();
    ASSERT_TRUE(tp.qself);
    EXPECT_TOKENS(tokens_of(*tp.qself->ty), "Vec<T>");
    // The trait path and what follows `>` share one segment list: a, Tr, X, Y. `position` counts
    // the segments inside the angle brackets, here a and Tr, so X starts at index 2.
    EXPECT_EQ(tp.qself->position, 2u);
    EXPECT_TRUE(tp.path.leading_colon);  // of the trait path
    EXPECT_EQ(tp.path.segments.size(), 4u);
    EXPECT_EQ(tp.path.segments[3].ident.text, "Y");

    Type bare = type_of("<T>::X");
    // With no `as Trait` there are no segments inside the brackets, hence position 0, and X is the
    // only segment.
    EXPECT_EQ(bare.get_if<TypePath>()->qself->position, 0u);
    EXPECT_FALSE(bare.get_if<TypePath>()->qself->as_);
    EXPECT_EQ(bare.get_if<TypePath>()->path.segments.size(), 1u);
}

TEST(ParsePath, ArgumentsAndSegments) {
    // The result is dereferenced unchecked, so this helper suits only text that parses.
    auto path = [](std::string_view s) { return *parse_path(toks(s)); };
    // No arguments and empty angle brackets are told apart.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(path("S").segments[0].arguments));
    EXPECT_TRUE(std::get<AngleBracketedArgs>(path("S<>").segments[0].arguments).args.empty());
    // `colon2` records the optional `::` before `<`, so that `Vec::<u8>` and `Vec<u8>` print
    // differently.
    EXPECT_TRUE(std::get<AngleBracketedArgs>(path("Vec::<u8>").segments[0].arguments).colon2);

    Path fn = path("Fn(A, B,) -> C");
    const auto& paren = std::get<ParenthesizedArgs>(fn.segments[0].arguments);
    // The trailing comma in `(A, B,)` adds no third input.
    EXPECT_EQ(paren.inputs.size(), 2u);
    EXPECT_TOKENS(tokens_of(**paren.output.ty), "C");

    Path args = path("Foo<'a, T, 3, -1, {N}, true, Item = u8, Item<'b> = u8, Item: Clone + 'a>");
    const auto& list = std::get<AngleBracketedArgs>(args.segments[0].arguments).args;
    // The nine entries match the nine arguments in order: `3`, `-1`, `{N}` and `true` are all
    // constants (2), `Item = u8` and `Item<'b> = u8` are associated types (3), and `Item: Clone +
    // 'a` is a constraint (4).
    const std::size_t expected_kinds[] = {0, 1, 2, 2, 2, 2, 3, 3, 4};  // Lifetime Type Const Assoc Constraint
    // Fatal, so that the loop below cannot index past `expected_kinds`.
    ASSERT_EQ(list.size(), std::size(expected_kinds));
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].v.index(), expected_kinds[i]) << i;
    // `-1` is lexed as two tokens, a minus and a literal, yet has to end up as one argument.
    EXPECT_TOKENS(std::get<ConstArg>(list[3].v).expr.tokens, "-1");
    EXPECT_EQ(std::get<AssocType>(list[7].v).generics->args.size(), 1u);
    // Trait and lifetime bounds share one list, so `Clone + 'a` counts as two.
    EXPECT_EQ(std::get<Constraint>(list[8].v).bounds.size(), 2u);

    // The path keywords are valid segments, and raw identifiers let ordinary keywords such as
    // `type` stand as segments too.
    for (const char* s : {"self::a", "super::a", "crate::a", "Self::A", "::std::a", "r#type::r#fn"})
        EXPECT_TRUE(parse_path(toks(s))) << s;
    EXPECT_TRUE(path("::std::a").leading_colon);
}

TEST(ParseExprPath, QualifiedSelfAndTurbofish) {
    auto p = *parse_expr_path(toks("<T as a::Default>::default::<u8>"));
    // The trait path `a::Default` fills segments 0 and 1, so the function name `default` and its
    // turbofish sit in segment 2.
    EXPECT_EQ(p.qself->position, 2u);
    EXPECT_TRUE(std::get<AngleBracketedArgs>(p.path.segments[2].arguments).colon2);

    auto plain = *parse_expr_path(toks("a::f::<u8>::g"));
    EXPECT_FALSE(plain.qself);
    EXPECT_EQ(plain.path.segments.size(), 3u);
    // Arguments may stand in the middle of an expression path; they stay with `f` and do not move
    // to the last segment.
    EXPECT_EQ(std::get<AngleBracketedArgs>(plain.path.segments[1].arguments).args.size(), 1u);

    EXPECT_EQ((*parse_expr_path(toks("<T>::f"))).qself->position, 0u);
}

TEST(ParseWhereClause, PredicatesInOrder) {
    // The four predicates cover a type, a lifetime, a type with `for<'x>` and a type without
    // bounds. `U:` is valid with nothing after the colon, and the final comma is remembered by
    // `trailing()`, not counted as a fifth predicate.
    auto w = *parse_where_clause(toks("where T: Clone + ?Sized, 'a: 'b + 'c, for<'x> &'x T: Tr<'x>, U:,"));
    ASSERT_EQ(w.predicates.size(), 4u);
    EXPECT_TRUE(w.predicates.trailing());
    EXPECT_EQ(std::get<PredicateType>(w.predicates[0].v).bounds.size(), 2u);
    EXPECT_EQ(std::get<PredicateLifetime>(w.predicates[1].v).bounds.size(), 2u);
    EXPECT_TRUE(std::get<PredicateType>(w.predicates[2].v).lifetimes);
    EXPECT_TRUE(std::get<PredicateType>(w.predicates[3].v).bounds.empty());
    // A lone `where` is a valid clause with no predicates.
    EXPECT_TRUE((*parse_where_clause(toks("where"))).predicates.empty());
}

TEST(ParseLifetimes, OneOrMore) {
    auto ls = *parse_lifetimes(toks("'b + 'a + 'static"));
    ASSERT_EQ(ls.size(), 3u);
    // Source order is kept, not sorted: `'b` stays ahead of `'a`. The identifier text leaves out
    // the apostrophe.
    EXPECT_EQ(ls[0].ident.text, "b");
    EXPECT_EQ(ls[2].ident.text, "static");
}

TEST(ParseDeriveInput, Bodies) {
    // For a tuple struct the where clause stands between the fields and the `;`, whereas a braced
    // struct has it before the body.
    auto s = item_of(toks("struct S<T>(T) where T: Copy;"));
    const auto& data = std::get<DataStruct>(s.data);
    EXPECT_EQ(data.fields.kind, Fields::Kind::Unnamed);
    EXPECT_TRUE(data.semi);
    EXPECT_EQ(s.generics.where_clause->predicates.size(), 1u);

    EXPECT_EQ(std::get<DataStruct>(item_of(toks("struct S;")).data).fields.kind, Fields::Kind::Unit);
    EXPECT_EQ(std::get<DataStruct>(item_of(toks("struct S where T: A;")).data).fields.kind, Fields::Kind::Unit);
    // Empty braces still make the fields Named; Unit is left for a struct without any body.
    EXPECT_EQ(std::get<DataStruct>(item_of(toks("struct S {}")).data).fields.kind, Fields::Kind::Named);

    // `union` names the item kind only before a name.
    EXPECT_TRUE(std::holds_alternative<DataUnion>(item_of(toks("union U { a: u8 }")).data));
    EXPECT_EQ(item_of(toks("struct union;")).ident.text, "union");

    // A comma ends a discriminant except inside a turbofish or a group: `f::<u8, u16>(1, 2)` stays
    // whole, while in `D = x < y, E` the `<` is a comparison and the comma starts the next
    // variant. Getting either wrong changes the count of five.
    auto e = item_of(toks("enum E { A = f::<u8, u16>(1, 2), B(u8) = 1 << 2, C { x: u8 }, D = x < y, E }"));
    const auto& variants = std::get<DataEnum>(e.data).variants;
    ASSERT_EQ(variants.size(), 5u);
    EXPECT_TOKENS(variants[0].discriminant->second.tokens, "f::<u8, u16>(1, 2)");
    EXPECT_TOKENS(variants[1].discriminant->second.tokens, "1 << 2");
    EXPECT_EQ(variants[2].fields.kind, Fields::Kind::Named);
    EXPECT_TOKENS(variants[3].discriminant->second.tokens, "x < y");
    EXPECT_FALSE(variants[4].discriminant);

    // The generics printer drops empty brackets, the where printer an empty clause.
    EXPECT_TOKENS(tokens_of(item_of(toks("struct S<> where { a: u8 }"))), "struct S { a: u8 }");
}

TEST(ParseDeriveInput, Visibility) {
    using K = Visibility::Kind;
    const std::pair<const char*, K> cases[] = {
        {"struct S;", K::Inherited},         {"pub struct S;", K::Public},
        {"pub(crate) struct S;", K::Restricted}, {"pub(self) struct S;", K::Restricted},
        {"pub(super) struct S;", K::Restricted}, {"pub(in a::b) struct S;", K::Restricted},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(item_of(toks(input)).vis.kind, expected) << input;
    // The stored path leaves out the keyword `in`.
    EXPECT_TOKENS(tokens_of(item_of(toks("pub(in a::b) struct S;")).vis.path), "a::b");

    // `pub (A, B)` on a tuple field is `pub` and a tuple type.
    auto t = item_of(toks("struct S(pub (u8, u16));"));
    const auto& field = std::get<DataStruct>(t.data).fields.fields[0];
    EXPECT_EQ(field.vis.kind, K::Public);
    EXPECT_EQ(kind(field.ty), "Tuple");

    // Each `__gN` is replaced by an invisible group holding the Nth text. The first group wraps
    // `pub(crate)`, the second is empty and the third wraps `u8`.
    auto grouped = item_of(test::with_groups("__g0 struct S(__g1 __g2);", {"pub(crate)", "", "u8"}));
    EXPECT_EQ(grouped.vis.kind, K::Group);
    EXPECT_EQ((*grouped.vis.inner)->kind, K::Restricted);
    const auto& gfield = std::get<DataStruct>(grouped.data).fields.fields[0];
    EXPECT_EQ(gfield.vis.kind, K::Group);
    // An empty group is what a `vis` fragment gives for a private field. It is recorded as a Group
    // with no inner visibility, so it is not mistaken for the type that follows.
    EXPECT_FALSE(gfield.vis.inner);
    EXPECT_EQ(kind(gfield.ty), "Group");
}

TEST(ParseDeriveInput, Attributes) {
    auto s = item_of(toks("#[vorle(rename = \"a\")] #[doc = \"x\"] #[::a::b] struct S;"));
    ASSERT_EQ(s.attrs.size(), 3u);
    EXPECT_TRUE(s.attrs[0].path.is_ident("vorle"));
    // `args` holds everything after the path, including the parentheses here and the `=` in the
    // next check.
    EXPECT_TOKENS(s.attrs[0].args, "(rename = \"a\")");
    EXPECT_TOKENS(s.attrs[1].args, "= \"x\"");
    // `::a::b` is a longer path that merely ends in `b`, so `is_ident` must refuse it.
    EXPECT_FALSE(s.attrs[2].path.is_ident("b"));

    // `#[$m]` with a meta fragment: the path is found inside the group.
    auto g = item_of(test::with_groups("#[__g0] struct S;", {"vorle(skip)"}));
    EXPECT_TRUE(g.attrs[0].group);
    EXPECT_TRUE(g.attrs[0].path.is_ident("vorle"));
    EXPECT_TOKENS(g.attrs[0].args, "(skip)");
}

TEST(Parse, RejectsMalformedItems) {
    // Each input breaks one rule. A tuple struct needs its `;` while a braced one must not have
    // it, an enum or union needs braces, a lifetime may be bounded only by lifetimes, and `...`
    // must come last in a function type.
    const char* const inputs[] = {
        "",
        "fn f() {}",
        "struct",
        "struct S",
        "struct S {} extra",
        "struct S {};",
        "struct S(u8)",
        "struct S(u8) where T: A {}",
        "struct S<T {}",
        "struct S<T = > {}",
        "struct S<'a: T> {}",
        "struct struct;",
        "struct S { type: u8 }",
        "struct S { a }",
        "struct S { a: }",
        "struct S { a: u8 b: u8 }",
        "struct S { pub(in) a: u8 }",
        "struct S(u8 u16);",
        "enum E;",
        "enum E { A B }",
        "enum E { A = }",
        "enum E { A(u8) B }",
        "union U(u8);",
        "union U;",
        "#[] struct S;",
        "#![inner] struct S;",
        "struct S(&'a mut);",
        "struct S([u8; ]);",
        "struct S(*u8);",
        "struct S(dyn);",
        "struct S(impl);",
        "struct S(fn);",
        "struct S(Vec<u8);",
        "struct S(<T as Tr>);",
        "struct S(m!);",
        "struct S(a<T>!());",
        "struct S(a::);",
        "struct S(for<'a>);",
        "struct S(Foo<Fn(u8) = u8>);",
        "struct S(Foo<'a + u8>);",
        "struct S(fn(..., u8));",
    };
    // Only the refusal is checked here; where an error points is covered by ErrorSpans.
    for (const char* input : inputs) EXPECT_FALSE(parse_derive_input(toks(input))) << input;
}

TEST(Parse, RejectsMalformedTargets) {
    // A target must use up its whole input, hence `u8 u8` fails although its first token is a
    // type.
    for (const char* s : {"", "u8 u8", "Vec<", "&", "[u8;]", "dyn", "<T>", "T::", "'a"})
        EXPECT_FALSE(parse_type(toks(s))) << s;
    // `parse_path` takes no qualified self, so `<T>::a` is refused here while `parse_expr_path`
    // accepts `<T>::f`.
    for (const char* s : {"", "a::", "::", "a b", "<T>::a", "'a", "a<T>::"}) EXPECT_FALSE(parse_path(toks(s))) << s;
    // In an expression path arguments need the `::` before them, so `f<T>` fails where the same
    // tokens would pass as a type.
    for (const char* s : {"f<T>", "<T>", "<T as>::f", "a::<T", "<T as Tr>"}) EXPECT_FALSE(parse_expr_path(toks(s))) << s;
    for (const char* s : {"T: Clone", "where T", "where T: Clone;", "where 'a", "where T: Clone U: Copy"})
        EXPECT_FALSE(parse_where_clause(toks(s))) << s;
    // The list must not be empty, is joined by `+` alone and allows no trailing `+`, unlike the
    // bounds of a type parameter.
    for (const char* s : {"", "'a +", "+ 'a", "'a 'b", "a", "'a, 'b"}) EXPECT_FALSE(parse_lifetimes(toks(s))) << s;
}

TEST(Parse, ErrorSpans) {
    // The offending token; the group at the end of a group's tokens; the
    // call site at the end of the input.
    struct Case {
        const char* text;
        Span span;
    };
    // Spans are numbered from 1 in reading order, a group before its contents. In `struct S {} x`
    // the braces take 3, so `x` is 4; in `struct S(&);` the tokens run out inside the group, so
    // the error points at the group itself, 3.
    const Case cases[] = {
        {"struct S(u8 u16);", 5},   // struct@1 S@2 (@3 u8@4 u16@5
        {"struct S {} x", 4},
        {"struct S(&);", 3},
        {"struct S", call_site},
        {"enum E { A = }", 3},
    };
    for (const auto& c : cases) {
        auto r = parse_derive_input(test::numbered(c.text));
        // Fatal, because `error()` may be read only when parsing failed.
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().start, c.span) << c.text << ": " << r.error().message;
        // Start and end are equal, so an error marks a single token.
        EXPECT_EQ(r.error().end, r.error().start);
        EXPECT_FALSE(r.error().message.empty());
    }
}

TEST(Parse, NestingLimit) {
    auto repeat = [](std::string_view s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Wraps `u8` in `n` groups from the inside out; each round replaces the stream with one that
    // holds a single group.
    auto nested = [](Delimiter d, int n) {
        TokenStream ts = toks("u8");
        for (int i = 0; i < n; ++i) ts = test::one(Group(d, std::move(ts)));
        return ts;
    };
    // This has to stay above `max_depth`, or the inputs below would parse. Each of them recurses
    // along a different route, and each route has to count its levels.
    const int deep = 2000;
    EXPECT_FALSE(parse_type(toks(repeat("Vec<", deep) + "u8" + repeat(">", deep))));
    EXPECT_FALSE(parse_type(toks(repeat("&", 5000) + "u8")));
    // Each repetition opens two lists, `Foo<` and `Bar<`, hence the doubled `>>` on the closing
    // side.
    EXPECT_FALSE(parse_type(toks(repeat("Foo<A: Bar<", deep) + "u8" + repeat(">>", deep))));
    EXPECT_FALSE(parse_type(toks(repeat("fn() -> ", deep) + "u8")));
    EXPECT_FALSE(parse_type(nested(Delimiter::Parenthesis, deep)));
    EXPECT_FALSE(parse_type(nested(Delimiter::None, deep)));
    // Visibilities nest through invisible groups as well, so that route needs the limit too.
    TokenStream vis = toks("pub");
    for (int i = 0; i < deep; ++i) vis = test::one(test::none_group(std::move(vis)));
    vis.extend(toks("struct S;"));
    EXPECT_FALSE(parse_derive_input(vis));

    const std::string message = "nesting deeper than " + std::to_string(max_depth) + " levels";
    auto r = parse_type(toks(repeat("Vec<", deep) + "u8" + repeat(">", deep)));
    EXPECT_EQ(r.error().message, message);
    // A level is one type, bound or group: `max_depth` of them parse.
    const int levels = max_depth;
    // The innermost `u8` is a level of its own: `levels - 1` lists plus `u8` make exactly
    // `max_depth`. One more `Vec<` in the next line goes over.
    EXPECT_TRUE(parse_type(toks(repeat("Vec<", levels - 1) + "u8" + repeat(">", levels - 1))));
    EXPECT_FALSE(parse_type(toks(repeat("Vec<", levels) + "u8" + repeat(">", levels))));
    EXPECT_TRUE(parse_type(toks(repeat("&", levels - 1) + "u8")));
    EXPECT_TRUE(parse_type(nested(Delimiter::Parenthesis, levels - 1)));
    EXPECT_FALSE(parse_type(nested(Delimiter::Parenthesis, levels)));
    // Qualified types nest at their front. With two repetitions the text is `<<T as Tr>::X as
    // Tr>::X`, and `T` is the last level.
    EXPECT_TRUE(parse_type(toks(repeat("<", levels - 1) + "T" + repeat(" as Tr>::X", levels - 1))));
}

// A type in a macro fragment (`Vec<$t>`) too deep to read is an error, not
// a constant argument that hides the type parameters inside it from the
// bound inference.
TEST(Parse, NestingLimitInFragments) {
    std::string deep = "T";
    // Wraps `T` in `max_depth` options, which makes `max_depth + 1` levels, so the fragment is too
    // deep even without the `Vec` around it.
    for (int i = 0; i < max_depth; ++i) deep = "Option<" + deep + ">";
    auto r = parse_derive_input(test::with_groups("struct S<T> { a: Vec<__g0> }", {deep}));
    ASSERT_FALSE(r);
    // The exact message matters: it shows that the depth error itself reached the caller and was
    // not replaced by another one.
    EXPECT_EQ(r.error().message, "nesting deeper than " + std::to_string(max_depth) + " levels");

    // Not a type at all: a constant.
    auto c = item_of(test::with_groups("struct S { a: A<__g0> }", {"N + 1"}));
    // `N + 1` stands in the same kind of position as the deep type above, but since it cannot be a
    // type it falls back to a constant argument.
    const auto& ty = std::get<DataStruct>(c.data).fields.fields[0].ty;
    const auto& arg = std::get<AngleBracketedArgs>(ty.get_if<TypePath>()->path.segments[0].arguments).args[0];
    EXPECT_TRUE(std::holds_alternative<ConstArg>(arg.v));
}

}  // namespace
