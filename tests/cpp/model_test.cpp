/*
 * Checks the model that Container::from_ast builds from a parsed item: field styles, member names,
 * rename rules, flatten marks, error order and the replacement of `Self` in field types. Each test
 * passes source text or tokens to test::model_of, which parses, builds the model and collects the
 * errors. The model points into the parsed item, so the returned object must stay alive while its
 * fields are read. Several tests compare addresses, not contents, to tell a type that was left
 * alone from one that was rewritten.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model_util.hpp"
#include "syntax_util.hpp"
#include "syntax/print.hpp"

using internals::ast::Style;
using namespace syntax;

namespace {

// The brackets decide, not just the number of fields: `struct S;`, `struct S {}` and `struct S();`
// all have none, yet give Unit, Struct and Tuple. Newtype needs exactly one unnamed field, so `{
// a: u8 }` stays Struct.
TEST(Model, StyleComesFromTheFieldListAlone) {
    struct Case {
        const char* item;
        Style style;
        std::size_t fields;
    } cases[] = {
        {"struct S;", Style::Unit, 0},       {"struct S {}", Style::Struct, 0}, {"struct S();", Style::Tuple, 0},
        {"struct S(u8);", Style::Newtype, 1}, {"struct S(u8, u16);", Style::Tuple, 2},
        {"struct S { a: u8 }", Style::Struct, 1},
    };
    for (const auto& c : cases) {
        auto m = test::model_of(c.item);
        ASSERT_TRUE(m.cont) << c.item;
        EXPECT_FALSE(m.cont->data.is_enum());
        EXPECT_EQ(m.cont->data.style, c.style) << c.item;
        EXPECT_EQ(m.cont->data.fields.size(), c.fields) << c.item;
    }

    auto m = test::model_of("enum E { V, W {}, X(), Y(u8), Z(u8, u16), N { a: u8 } }");
    ASSERT_TRUE(m.cont);
    ASSERT_TRUE(m.cont->data.is_enum());
    std::vector<Style> styles;
    for (const auto& v : m.cont->data.variants) styles.push_back(v.style);
    EXPECT_EQ(styles, (std::vector<Style>{Style::Unit, Style::Struct, Style::Tuple, Style::Newtype, Style::Tuple,
                                          Style::Struct}));
    EXPECT_EQ(m.cont->data.variants[5].ident.text, "N");
}

TEST(Model, MembersAreNamesOrPositionsWithinTheirOwnFieldList) {
    auto m = test::model_of("enum E { A(u8, u16), B(u32), C { x: u8 } }");
    ASSERT_TRUE(m.cont);
    const auto& vs = m.cont->data.variants;
    EXPECT_TOKENS(tokens_of(vs[0].fields[0].member), "0");
    EXPECT_TOKENS(tokens_of(vs[0].fields[1].member), "1");
    // `u32` is the third field of the enum but the first of `B`, so its position starts again at
    // 0.
    EXPECT_TOKENS(tokens_of(vs[1].fields[0].member), "0");
    // Positions are unsuffixed literals at the call site; names keep their span.
    auto pos = tokens_of(vs[1].fields[0].member);
    EXPECT_EQ(std::get<Literal>(pos[0]).text, "0");
    EXPECT_EQ(spans_of(pos), std::vector<Span>{call_site});
    const auto& x = vs[2].fields[0];
    EXPECT_EQ(spans_of(tokens_of(x.member)), std::vector<Span>{std::get<Ident>(x.member.v).span});
    EXPECT_NE(std::get<Ident>(x.member.v).span, call_site);
    // Compares addresses: the model field refers to the parsed field inside m.item rather than to
    // a copy, and a type without `Self` is used straight from there.
    EXPECT_EQ(x.syntax, &std::get<DataEnum>(m.item->data).variants[2].fields.fields[0]);
    EXPECT_EQ(x.ty, &x.syntax->ty);
}

TEST(Model, AllFieldsGoVariantByVariant) {
    auto m = test::model_of("enum E { A(u8, u16), B, C { x: u8 } }");
    ASSERT_TRUE(m.cont);
    // `B` has no fields and adds nothing, so the three entries are the two of `A` and then the one
    // of `C`. They are pointers into the model, valid only while it lives.
    auto all = m.cont->data.all_fields();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &m.cont->data.variants[0].fields[0]);
    EXPECT_EQ(all[2], &m.cont->data.variants[2].fields[0]);
    EXPECT_FALSE(m.cont->data.has_getter());
}

// The serialize name comes first in every expected pair below.
std::vector<std::string> names(const internals::attr::Name& n) { return {n.serialize_name(), n.deserialize_name()}; }

TEST(Model, RenameRulesReachFieldsOnlyFromTheirOwnVariant) {
    auto m = test::model_of(R"(
        #[vorle(rename_all = "UPPERCASE")]
        enum E {
            #[vorle(rename_all = "camelCase")]
            Value { field_one: u8 },
            Other { field_two: u8 },
        }
    )");
    ASSERT_TRUE(m.cont);
    EXPECT_TRUE(m.errors.empty());
    const auto& vs = m.cont->data.variants;
    EXPECT_EQ(names(vs[0].attrs.name()), (std::vector<std::string>{"VALUE", "VALUE"}));
    EXPECT_EQ(names(vs[0].fields[0].attrs.name()), (std::vector<std::string>{"fieldOne", "fieldOne"}));
    EXPECT_EQ(names(vs[1].attrs.name()), (std::vector<std::string>{"OTHER", "OTHER"}));
    // The container's UPPERCASE applies to variant names, giving `OTHER`, and does not pass down.
    // `Other` has no rule of its own, so `field_two` stays as written.
    EXPECT_EQ(names(vs[1].fields[0].attrs.name()), (std::vector<std::string>{"field_two", "field_two"}));
}

TEST(Model, ExplicitNamesSurviveTheRenamePass) {
    auto m = test::model_of(R"(
        #[vorle(rename_all(serialize = "kebab-case", deserialize = "UPPERCASE"))]
        struct S {
            #[vorle(rename = "x")] a_b: u8,
            #[vorle(rename(serialize = "y"))] c_d: u8,
            e_f: u8,
        }
    )");
    ASSERT_TRUE(m.cont);
    EXPECT_TRUE(m.errors.empty());
    const auto& fs = m.cont->data.fields;
    EXPECT_EQ(names(fs[0].attrs.name()), (std::vector<std::string>{"x", "x"}));
    // Only the serialize side was named, so the deserialize side still goes through the container
    // rule: `c_d` becomes `C_D`. An explicit name protects just the direction it was given for.
    EXPECT_EQ(names(fs[1].attrs.name()), (std::vector<std::string>{"y", "C_D"}));
    EXPECT_EQ(names(fs[2].attrs.name()), (std::vector<std::string>{"e-f", "E_F"}));
}

// The flattened field sits in the last variant, so a search that stopped at the first variant, or
// looked only at a struct's own fields, would fail here.
TEST(Model, AFlattenedFieldAnywhereMarksTheContainer) {
    EXPECT_FALSE(test::model_of("enum E { A { a: u8 }, B { b: u8 } }").cont->attrs.has_flatten());
    auto m = test::model_of("enum E { A { a: u8 }, B(u8), C { #[vorle(flatten)] c: M } }");
    EXPECT_TRUE(m.cont->attrs.has_flatten());
    EXPECT_TRUE(test::model_of("struct S { a: u8, #[vorle(flatten)] b: M }").cont->attrs.has_flatten());
}

TEST(Model, AUnionGivesItsAttributeErrorsThenTheUnionErrorAndNoModel) {
    auto tokens = test::numbered("#[vorle(nope)] union U { a: u8, #[vorle(nope)] b: u16 }");
    auto m = test::model_of(tokens);
    EXPECT_FALSE(m.cont);
    // The bad attribute on field `b` adds no third error, because the fields of a union are not
    // examined.
    ASSERT_EQ(m.errors.size(), 2u);
    EXPECT_EQ(m.errors[0].message, "unknown vorle container attribute `nope`");
    EXPECT_EQ(m.errors[1].message, "Vorle does not support derive for unions");
    EXPECT_EQ(m.errors[1].start, span_of(tokens.front()));  // the `#`
    EXPECT_EQ(m.errors[1].end, span_of(tokens.back()));     // the body's braces
}

TEST(Model, ErrorsComeVariantByVariantAttributesBeforeFields) {
    auto m = test::model_of(R"(
        enum E {
            #[vorle(a)] A { #[vorle(b)] x: u8, #[vorle(c)] y: u8 },
            #[vorle(d)] B(#[vorle(e)] u8),
        }
    )");
    // The letters follow source order, so the list shows that `A` is finished, fields included,
    // before `B` is begun.
    EXPECT_EQ(m.messages(), (std::vector<std::string>{
                                "unknown vorle variant attribute `a`", "unknown vorle field attribute `b`",
                                "unknown vorle field attribute `c`", "unknown vorle variant attribute `d`",
                                "unknown vorle field attribute `e`"}));
}

// The span of the one `Self` in a field's written type.
Span self_span(const syntax::Field& field) {
    std::vector<Span> found;
    std::function<void(const TokenStream&)> walk = [&](const TokenStream& ts) {
        for (const auto& tt : ts) {
            if (const auto* g = std::get_if<Group>(&tt)) walk(g->inner());
            if (const auto* id = std::get_if<Ident>(&tt); id && id->text == "Self") found.push_back(id->span);
        }
    };
    walk(tokens_of(field.ty));
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? call_site : found[0];
}

TEST(Model, SelfInFieldTypesNamesTheItem) {
    // The generic arguments are the parameter names alone: the bound on `T`, both defaults and the
    // `const` keyword are left out, giving `S<'a, T, N>`. Where `Self` is followed by `::`, the
    // type is put in angle brackets to form a qualified path; inside `<Self as Tr>` it already
    // stands in one and is just swapped.
    struct Case {
        const char* field;
        const char* expected;
    } cases[] = {
        {"a: Self", "S<'a, T, N>"},
        {"a: Option<Box<Self>>", "Option<Box<S<'a, T, N> > >"},
        {"a: Self::Item", "<S<'a, T, N> > ::Item"},
        {"a: Self::Item::Inner<u8>", "<S<'a, T, N> > ::Item::Inner<u8>"},
        {"a: <Self as Tr>::Item", "<S<'a, T, N> as Tr> ::Item"},
        {"a: &'a [Self; 2]", "&'a [S<'a, T, N> ; 2]"},
        {"a: fn(u8) -> Self", "fn(u8) -> S<'a, T, N>"},
        {"a: Box<dyn Fn(&Self)>", "Box<dyn Fn(&S<'a, T, N>)>"},
        {"a: Vec<(u8, Self)>", "Vec<(u8, S<'a, T, N>)>"},
        {"a: Box<dyn Iterator<Item = Self>>", "Box<dyn Iterator<Item = S<'a, T, N> > >"},
    };
    for (const auto& c : cases) {
        std::string item = std::string("struct S<'a, T: Clone = u8, const N: usize = 1> { ") + c.field + " }";
        auto m = test::model_of(item);
        ASSERT_TRUE(m.cont) << item;
        const auto& f = m.cont->data.fields[0];
        // A rewritten type is a separate object, and the parsed item keeps its `Self`. This must
        // hold before the comparison, or the test would be reading the original.
        ASSERT_NE(f.ty, &f.syntax->ty) << item;
        EXPECT_TOKENS(tokens_of(*f.ty), c.expected);
    }
}

TEST(Model, ReplacedTokensCarryTheSpanOfSelf) {
    // `S<'a, T>` stands in for `Self`, all at its span; the rest keep theirs.
    for (const char* field : {"a: Option<Self>", "a: Self::Item"}) {
        auto m = test::model_of(std::string("struct S<'a, T> { ") + field + " }");
        const auto& f = m.cont->data.fields[0];
        Span self = self_span(*f.syntax);
        // The text overload of model_of numbers the tokens, so a span identifies one input token,
        // and any span not in `before` would have been made up.
        std::vector<Span> before = spans_of(tokens_of(f.syntax->ty)), after = spans_of(tokens_of(*f.ty));
        std::size_t at_self = 0;
        for (Span s : after) {
            if (s == self) {
                ++at_self;
            } else {
                EXPECT_NE(std::find(before.begin(), before.end(), s), before.end()) << field;
            }
        }
        // `<S<'a, T>>` adds the qualified form's own brackets.
        EXPECT_EQ(at_self, std::string(field) == "a: Self::Item" ? 9u : 7u) << field;
        // Everything except `Self` must survive: `Option<Self>` has four tokens, so three keep
        // their spans beside the seven new ones.
        EXPECT_EQ(after.size() - at_self, before.size() - 1) << field;
    }
}

TEST(Model, SelfIsReplacedOnlyWhereItIsAType) {
    auto m = test::model_of(R"(
        enum E {
            A(Box<Self>),
            B { m: m!(Self), n: u8 },
            C([u8; Self::N]),
        }
    )");
    ASSERT_TRUE(m.cont);
    const auto& vs = m.cont->data.variants;
    EXPECT_TOKENS(tokens_of(*vs[0].fields[0].ty), "Box<E>");
    // Macro arguments and an array length are not type positions, so a `Self` there is left alone
    // and the field still points at its parsed type. The plain `u8` has nothing to replace.
    for (const auto* f : {&vs[1].fields[0], &vs[1].fields[1], &vs[2].fields[0]}) EXPECT_EQ(f->ty, &f->syntax->ty);
}

TEST(Model, SelfInsideAnInvisibleGroupIsReplaced) {
    // Built from tokens because source text cannot spell a group without delimiters.
    auto body = test::concat({test::toks("a: Vec<"), test::one(test::none_group(test::toks("Self"))), test::toks(">")});
    auto tokens = test::concat({test::toks("struct S"), test::one(Group(Delimiter::Brace, body))});
    auto m = test::model_of(tokens);
    ASSERT_TRUE(m.cont);
    const auto& f = m.cont->data.fields[0];
    ASSERT_NE(f.ty, &f.syntax->ty);
    auto printed = tokens_of(*f.ty);
    // Index 2 follows `Vec` and `<`. The group itself must remain, with only its content changed;
    // `S` has no parameters, so no angle brackets appear.
    const auto& group = std::get<Group>(printed[2]);
    EXPECT_EQ(group.delimiter, Delimiter::None);
    EXPECT_TOKENS(group.inner(), "S");
}

}  // namespace
