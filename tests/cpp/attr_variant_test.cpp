/*
 * Checks how the attributes on an enum variant are read: names and aliases, rename rules, skip
 * flags, bounds, function paths, borrow and unknown keys. The local reader wraps the variant text
 * in an enum, parses it, reads the first variant and takes the errors out of the context, all in
 * its constructor. The tests then look at the finished record and match errors against token
 * positions in that wrapped text. Container rename rules are a separate later step, which only the
 * table of names applies.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/attr.hpp"
#include "syntax/print.hpp"

using internals::attr::RenameRulePair;
using internals::attr::Variant;
using internals::case_::RenameRule;
using internals::ctxt::Ctxt;
using Strings = std::vector<std::string>;

namespace {

// The first variant of `enum E { ... }` with `attrs` written on it.
struct Read {
    // Kept after reading because the error checks look up token spans in it. It is declared first,
    // so it is already built when the constructor body reads the variant.
    test::Item item;
    Variant attrs;
    internals::ctxt::Errors errors;

    // The wrapper's tokens count in position lookups: its brace is the first `{`, so a struct
    // variant's own brace is `{@2`.
    explicit Read(std::string_view variant) : item("enum E { " + std::string(variant) + " }") {
        Ctxt cx;
        attrs = Variant::from_ast(cx, item.variant(0));
        errors = cx.check();
    }
    // The namespace qualifier is needed, since an unqualified call would find this member and not
    // the free function.
    void expect_errors(const std::vector<test::Err>& expected) const { test::expect_errors(item, errors, expected); }
};

TEST(VariantAttrs, NothingWritten) {
    // The raw prefix `r#` is not part of the name. The aliases contain the deserialize name even
    // when no alias is written.
    Read r("r#Type");
    r.expect_errors({});
    EXPECT_EQ(r.attrs.name().serialize_name(), "Type");
    EXPECT_EQ(r.attrs.name().deserialize_name(), "Type");
    EXPECT_EQ(r.attrs.aliases(), Strings{"Type"});
    EXPECT_FALSE(r.attrs.skip_serializing() || r.attrs.skip_deserializing() || r.attrs.other());
    EXPECT_FALSE(r.attrs.ser_bound() || r.attrs.de_bound() || r.attrs.serialize_with() || r.attrs.deserialize_with());
    EXPECT_TRUE(r.attrs.rename_all_rules().serialize == RenameRule::None);
}

// A serialize name may be given once, while deserialize names may repeat: the first becomes the
// name and the others join the aliases. With `deserialize = "x", deserialize = "y"` the name is x,
// the aliases are x and y, and there is no error. A mistake inside a `rename(...)` list discards
// the whole list, so the valid `deserialize = "c"` is lost too. Aliases come out sorted and
// without repeats, with uppercase B before lowercase a.
TEST(VariantAttrs, Names) {
    struct Case {
        const char* variant;
        const char* ser;
        const char* de;
        Strings aliases;  // after renaming by a container `rename_all = "snake_case"`
        std::size_t errors;
    } cases[] = {
        {R"(#[vorle(rename = "a")] #[vorle(rename = "b")] V)", "a", "a", {"a", "b"}, 1},
        {R"(#[vorle(rename(deserialize = "x", deserialize = "y"))] MyVar)", "my_var", "x", {"x", "y"}, 0},
        {R"(#[vorle(rename(serialize = "s"))] MyVar)", "s", "my_var", {"my_var"}, 0},
        {R"(#[vorle(alias = "b")] MyVar)", "my_var", "my_var", {"b", "my_var"}, 0},
        {R"(#[vorle(alias = "z", alias = "b", alias = "b", rename = "b")] V)", "b", "b", {"b", "z"}, 0},
        {R"(#[vorle(alias = "B", alias = "a")] V)", "v", "v", {"B", "a", "v"}, 0},
        {R"(#[vorle(rename(serialize = "a", serialize = "b", deserialize = "c"))] V)", "v", "v", {"v"}, 1},
        {R"(#[vorle(rename(deserialize = "c", foo))] V)", "v", "v", {"v"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Read r(c.variant);
        // The rules change only the sides without an explicit rename, and leave written aliases
        // alone. The renamed deserialize name replaces the old one among the aliases, so `MyVar`
        // with alias b ends with b and my_var.
        r.attrs.rename_by_rules(RenameRulePair{RenameRule::SnakeCase, RenameRule::SnakeCase});
        EXPECT_EQ(r.attrs.name().serialize_name(), c.ser);
        EXPECT_EQ(r.attrs.name().deserialize_name(), c.de);
        EXPECT_EQ(r.attrs.aliases(), c.aliases);
        EXPECT_EQ(r.errors.size(), c.errors);
    }
}

TEST(VariantAttrs, DuplicateRenameIsReportedOnce) {
    // The second `rename` would set both sides, but only the serialize side objects to a repeat,
    // hence one error and not two.
    Read r(R"(#[vorle(rename = "a")] #[vorle(rename = "b")] V)");
    r.expect_errors({{"duplicate vorle attribute `rename`", "rename@2"}});
    EXPECT_TRUE(r.attrs.name().serialize_explicit() && r.attrs.name().deserialize_explicit());
}

TEST(VariantAttrs, RenameAllRulesAreForTheFields) {
    Read r(R"(#[vorle(rename_all = "camelCase")] V { a_b: u8 })");
    EXPECT_TRUE(r.attrs.rename_all_rules().serialize == RenameRule::CamelCase);
    EXPECT_TRUE(r.attrs.rename_all_rules().deserialize == RenameRule::CamelCase);
    // The rule is stored for the fields; reading it leaves the variant's own name as written.
    EXPECT_EQ(r.attrs.name().serialize_name(), "V");

    // The two sides are parsed independently: the bad one becomes None and the good one still
    // takes effect. The message quotes the short `rename_all = "..."` form although the list form
    // was written.
    Read sides(R"(#[vorle(rename_all(serialize = "bad", deserialize = "kebab-case"))] V)");
    sides.expect_errors({{R"(unknown rename rule for #[vorle(rename_all = "bad")])", R"("bad")"}});
    EXPECT_TRUE(sides.attrs.rename_all_rules().serialize == RenameRule::None);
    EXPECT_TRUE(sides.attrs.rename_all_rules().deserialize == RenameRule::KebabCase);

    Read kebab(R"(#[vorle(rename_all = "kebab")] V)");
    kebab.expect_errors({{R"(unknown rename rule for #[vorle(rename_all = "kebab")])", R"("kebab")"}});
}

TEST(VariantAttrs, FlagsAndTheirDuplicates) {
    // `skip` sets both flags, so repeating it gives two errors at the same token. The flags stay
    // set despite the errors.
    Read r("#[vorle(skip, skip, other)] V");
    r.expect_errors({{"duplicate vorle attribute `skip_serializing`", "skip@2"},
                     {"duplicate vorle attribute `skip_deserializing`", "skip@2"}});
    EXPECT_TRUE(r.attrs.skip_serializing() && r.attrs.skip_deserializing() && r.attrs.other());

    // Here `skip` repeats the serialize flag but is the first to set the deserialize flag, which
    // makes the later `skip_deserializing` the duplicate.
    Read after("#[vorle(skip_serializing, skip, skip_deserializing)] V");
    after.expect_errors({{"duplicate vorle attribute `skip_serializing`", "skip"},
                         {"duplicate vorle attribute `skip_deserializing`", "skip_deserializing"}});
}

TEST(VariantAttrs, Bounds) {
    // The first bound wins on both sides. The second `bound` repeats both and is reported twice;
    // the third names only the serialize side and is reported once.
    Read r(R"(#[vorle(bound = "T: A")] #[vorle(bound = "T: B", bound(serialize = "T: C"))] V)");
    r.expect_errors({{"duplicate vorle attribute `bound`", "bound@2"},
                     {"duplicate vorle attribute `bound`", "bound@2"},
                     {"duplicate vorle attribute `bound`", "bound@3"}});
    ASSERT_TRUE(r.attrs.ser_bound() && r.attrs.de_bound());
    EXPECT_TOKENS(syntax::tokens_of(r.attrs.ser_bound()->at(0)), "T: A");
    EXPECT_TOKENS(syntax::tokens_of(r.attrs.de_bound()->at(0)), "T: A");

    // A bound for one side leaves the other unset, which is different from an empty bound.
    Read list(R"(#[vorle(bound(serialize = "T: C"))] V)");
    ASSERT_TRUE(list.attrs.ser_bound());
    EXPECT_FALSE(list.attrs.de_bound());
}

TEST(VariantAttrs, WithAddsCallSiteSegments) {
    Read r(R"(#[vorle(with = "m")] V(u8))");
    r.expect_errors({});
    ASSERT_TRUE(r.attrs.serialize_with() && r.attrs.deserialize_with());
    auto ser = syntax::tokens_of(*r.attrs.serialize_with());
    auto de = syntax::tokens_of(*r.attrs.deserialize_with());
    EXPECT_TOKENS(ser, "m::serialize");
    EXPECT_TOKENS(de, "m::deserialize");
    syntax::Span lit = r.item.at("\"m\"");
    using syntax::call_site;
    // The four tokens are `m`, two colons and `serialize`. Only `m` comes from the literal and
    // carries its span; the appended segment and its separator use the call site.
    EXPECT_EQ(syntax::spans_of(ser), (std::vector<syntax::Span>{lit, call_site, call_site, call_site}));

    // `with` fills whichever side is still free. The serialize side already holds s, so that half
    // is a duplicate, but the deserialize half is stored and turns the later `deserialize_with`
    // into a duplicate.
    Read dup(R"(#[vorle(serialize_with = "s", with = "m", deserialize_with = "d")] V(u8))");
    dup.expect_errors({{"duplicate vorle attribute `serialize_with`", "with"},
                       {"duplicate vorle attribute `deserialize_with`", "deserialize_with"}});
    EXPECT_TOKENS(syntax::tokens_of(*dup.attrs.serialize_with()), "s");
    EXPECT_TOKENS(syntax::tokens_of(*dup.attrs.deserialize_with()), "m::deserialize");

    // A string that is not a path is reported at the literal, and a value that is not a string at
    // that value. The first failure does not stop the next key from being read.
    Read bad(R"(#[vorle(with = "a b", serialize_with = 1)] V(u8))");
    bad.expect_errors({{R"(failed to parse path: "a b")", R"("a b")"},
                       {"expected vorle serialize_with attribute to be a string: `serialize_with = \"...\"`", "1"}});
}

// A newtype variant has exactly one unnamed field, so `V()` and the two-field form fail as well.
// The span runs from the variant's `#` to its last token, including a discriminant. In the
// `borrow(x)` row the variant's parenthesis is the third, after those of `vorle` and `borrow`.
TEST(VariantAttrs, BorrowOnlyOnNewtypeVariants) {
    const char* msg = "#[vorle(borrow)] may only be used on newtype variants";
    struct Case {
        const char* variant;
        std::vector<test::Err> errors;
    } cases[] = {
        {"#[vorle(borrow)] V", {{msg, "#", "V"}}},
        {"#[vorle(borrow)] V = 3", {{msg, "#", "3"}}},
        {"#[vorle(borrow)] V { a: &'a str }", {{msg, "#", "{@2"}}},
        {"#[vorle(borrow = \"'a\")] V(&'a str, u8)", {{msg, "#", "(@2"}}},
        {"#[vorle(borrow(x))] V()", {{msg, "#", "(@3"}}},
        {"#[vorle(borrow)] V(&'a str)", {}},
        {"#[vorle(borrow = \"'a\")] V(&'a str)", {}},
        {"#[vorle(borrow(x))] V(&'a str)", {}},
        {"#[vorle(borrow, borrow)] V(&'a str)", {{"duplicate vorle attribute `borrow`", "borrow@2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Read r(c.variant);
        r.expect_errors(c.errors);
    }
}

TEST(VariantAttrs, UnknownKeysAndLiterals) {
    // A known key in the wrong form, such as a flag with a value or `with` without one, is
    // reported as unknown. Reading goes on after each error, in written order. The bare literal is
    // the second `"x"`, because the first is the value given to `other`.
    Read r(R"(#[vorle(skip = true, other = "x", default, flatten, a::b(c), "x", rename_all, with)] V)");
    r.expect_errors({
        {"unknown vorle variant attribute `skip`", "skip"},
        {"unknown vorle variant attribute `other`", "other"},
        {"unknown vorle variant attribute `default`", "default"},
        {"unknown vorle variant attribute `flatten`", "flatten"},
        {"unknown vorle variant attribute `a::b`", "a", "b"},
        {"unexpected literal in vorle variant attribute", "\"x\"@2"},
        {"unknown vorle variant attribute `rename_all`", "rename_all"},
        {"unknown vorle variant attribute `with`", "with"},
    });
    EXPECT_FALSE(r.attrs.skip_serializing() || r.attrs.other());
}

}  // namespace
