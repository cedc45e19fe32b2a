// Attributes read as meta trees.
#include <gtest/gtest.h>

#include <string>

#include "syntax/meta.hpp"
#include "syntax/parse.hpp"
#include "syntax_util.hpp"

using namespace syntax;
using test::toks;

namespace {

// Declared ahead because the two overloads call each other: a list describes its nested items, and
// a nested item may itself be a list.
std::string describe(const Meta& m);

std::string describe(const NestedMeta& n) {
    if (const auto* m = std::get_if<Meta>(&n.v)) return describe(*m);
    return "lit:" + to_string(std::get<Lit>(n.v).token);
}

std::string describe(const Path& p) {
    std::string out;
    // Dropping the spaces makes the expected text independent of how to_string separates tokens,
    // so `::a::b` can be compared as written.
    for (char ch : to_string(tokens_of(p)))
        if (ch != ' ') out += ch;
    return out;
}

// `path`, `path(a,b)`, `path=lit:"x"`.
std::string describe(const Meta& m) {
    if (const auto* list = std::get_if<MetaList>(&m.v)) {
        std::string out = describe(list->path) + "(";
        // The comma goes before every item but the first, so a trailing comma in the source leaves
        // no trace and an empty list prints as `vorle()`.
        for (std::size_t i = 0; i < list->nested.size(); ++i) out += (i ? "," : "") + describe(list->nested[i]);
        return out + ")";
    }
    if (const auto* nv = std::get_if<MetaNameValue>(&m.v)) return describe(nv->path) + "=lit:" + to_string(nv->lit.token);
    return describe(std::get<Path>(m.v));
}

// Reads only the first attribute of the item. ADD_FAILURE does not stop the test, so an error is
// returned as well and the caller never indexes an empty list.
Result<Meta> meta_of(const TokenStream& item) {
    auto r = parse_derive_input(item);
    if (!r || r->attrs.empty()) {
        ADD_FAILURE() << "no attribute in " << to_string(item);
        return Error::at(call_site, "no attribute");
    }
    return parse_meta(r->attrs[0]);
}

// A failed parse becomes text too, so a mismatch in the tables below shows the parser's message
// instead of ending the test.
std::string describe_attr(const TokenStream& item) {
    auto m = meta_of(item);
    return m ? describe(*m) : "error: " + m.error().message;
}

TEST(Meta, Forms) {
    const std::pair<const char*, const char*> cases[] = {
        {"#[vorle]", "vorle"},
        {"#[vorle = \"x\"]", "vorle=lit:\"x\""},
        {"#[vorle()]", "vorle()"},
        {"#[vorle(a, b = \"x\", c(d, \"lit\", 1), true, e = false, f = 1.5,)]",
         "vorle(a,b=lit:\"x\",c(d,lit:\"lit\",lit:1),lit:true,e=lit:false,f=lit:1.5)"},
        // Keys: keywords, raw identifiers, paths; booleans as keys.
        {"#[vorle(crate = \"p\", type = \"t\", r#type = \"t\", ::a::b = 1, self, true = 1, false(x))]",
         "vorle(crate=lit:\"p\",type=lit:\"t\",r#type=lit:\"t\",::a::b=lit:1,self,true=lit:1,false(x))"},
        {"#[vorle(x = b\"y\", y = 'c', z = r#\"raw\"#, w = 0x1F_u8)]",
         "vorle(x=lit:b\"y\",y=lit:'c',z=lit:r#\"raw\"#,w=lit:0x1F_u8)"},
    };
    // The attribute needs an item to stand on, because parse_derive_input reads a whole item;
    // `struct S;` is the shortest that serves.
    for (const auto& [attr, expected] : cases) EXPECT_EQ(describe_attr(toks(std::string(attr) + " struct S;")), expected) << attr;

    // The table compares token text and would miss a wrong decoded value. Here the source holds a
    // backslash and an `n`, and the value must hold a real newline.
    auto m = *meta_of(toks("#[vorle(rename = \"a\\nb\")] struct S;"));
    const auto& nv = std::get<MetaNameValue>(std::get<Meta>(std::get<MetaList>(m.v).nested[0].v).v);
    EXPECT_EQ(nv.lit.kind, LitKind::Str);
    EXPECT_EQ(nv.lit.value, "a\nb");
    EXPECT_TRUE(m.path().is_ident("vorle"));
}

// Items, keys and values that macros pass in invisible groups.
TEST(Meta, LooksThroughInvisibleGroups) {
    struct Case {
        const char* attr;
        // The text for each placeholder: `__g0` in the attribute is replaced by an invisible group
        // holding the first entry.
        std::vector<std::string_view> groups;
        const char* expected;
    };
    const Case cases[] = {
        {"#[vorle(__g0)]", {"rename = \"x\""}, "vorle(rename=lit:\"x\")"},
        {"#[vorle(__g0, b)]", {"a::b"}, "vorle(a::b,b)"},
        {"#[vorle(__g0)]", {"\"lit\""}, "vorle(lit:\"lit\")"},
        {"#[vorle(rename = __g0)]", {"\"x\""}, "vorle(rename=lit:\"x\")"},
        {"#[vorle(__g0 = \"x\")]", {"a::b"}, "vorle(a::b=lit:\"x\")"},
        {"#[vorle(__g0(y))]", {"a::b"}, "vorle(a::b(y))"},
        {"#[__g0]", {"vorle(skip)"}, "vorle(skip)"},
        {"#[vorle = __g0]", {"\"x\""}, "vorle=lit:\"x\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe_attr(test::with_groups(std::string(c.attr) + " struct S;", c.groups)), c.expected) << c.attr;
}

TEST(Meta, Errors) {
    // #@1 [@2 vorle@3 (@4 ...: the offending token, else the group that
    // ended too early, else the attribute's brackets.
    const std::pair<const char*, Span> cases[] = {
        {"#[vorle(a = )]", 4},  {"#[vorle = ]", 2},     {"#[vorle(a b)]", 6},      {"#[vorle(a<T>)]", 6},
        {"#[vorle(a::)]", 4},   {"#[vorle[x]]", 4},     {"#[vorle(a = -1)]", 7},   {"#[vorle(a = b)]", 7},
        {"#[vorle(a,,)]", 7},   {"#[vorle(a(b = ))]", 6}, {"#[vorle(a = \"x\" \"y\")]", 8},
    };
    for (const auto& [attr, span] : cases) {
        auto m = meta_of(test::numbered(std::string(attr) + " struct S;"));
        // This has to stop the test on success, since the next line reads an error that would not
        // exist.
        ASSERT_FALSE(m) << attr;
        EXPECT_EQ(m.error().start, span) << attr << ": " << m.error().message;
    }
}

}  // namespace
