/*
 * Checks what a struct or variant field ends up with once its `vorle` attributes are read: names,
 * defaults, skip flags, custom functions, bounds and borrowed lifetimes. Source text goes into
 * `Read`, which parses the item, builds the field's record and then collects the errors, so a test
 * can inspect the record and the errors side by side. Errors are matched by message plus the
 * tokens they start and end on, where `x@2` means the second `x` in the text. Tables serve the
 * cases in which many spellings go through the same assertions.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/attr.hpp"
#include "syntax/print.hpp"

using internals::attr::Default;
using internals::attr::Field;
using internals::attr::RenameRulePair;
using internals::attr::Variant;
using internals::case_::RenameRule;
using internals::ctxt::Ctxt;
using Strings = std::vector<std::string>;

namespace {

// Field `index` of `struct S ...`, or of the first variant of `enum E ...`
// read with that variant's record.
struct Read {
    // Kept beside the results because expected error positions are looked up in this item's
    // tokens.
    test::Item item;
    Field attrs;
    internals::ctxt::Errors errors;

    // `index` counts from zero and must exist in the struct or in the enum's first variant.
    // `container_default` plays the part of a default on the enclosing type.
    Read(std::string_view text, std::size_t index = 0, Default container_default = {}) : item(text) {
        Ctxt cx;
        if (std::holds_alternative<syntax::DataEnum>(item.input.data)) {
            const auto& variant = item.variant(0);
            // The variant is read first, with the same context, because the field parser takes the
            // finished record and applies the variant's `borrow` to the field. Errors from both
            // steps therefore land in one list.
            auto record = Variant::from_ast(cx, variant);
            attrs = Field::from_ast(cx, index, variant.fields.fields[index], &record, container_default);
        } else {
            attrs = Field::from_ast(cx, index, item.field(index), nullptr, container_default);
        }
        // Must come after the parsing above, since it hands over what the context has gathered so
        // far.
        errors = cx.check();
    }
    void expect_errors(const std::vector<test::Err>& expected) const { test::expect_errors(item, errors, expected); }
};

// Joins the borrowed lifetimes with single spaces, so two of them read `'b 'c` and none gives an
// empty string.
std::string lifetimes(const Field& f) {
    std::string out;
    for (const auto& lt : f.borrowed_lifetimes()) out += (out.empty() ? "" : " ") + lt.to_string();
    return out;
}

TEST(FieldAttrs, NothingWritten) {
    // The raw prefix belongs to the identifier's spelling and not to its name, so `r#type` is
    // known as `type` on both sides.
    Read r("struct S { r#type: u8 }");
    r.expect_errors({});
    const auto& f = r.attrs;
    EXPECT_EQ(f.name().serialize_name(), "type");
    EXPECT_EQ(f.name().deserialize_name(), "type");
    EXPECT_FALSE(f.name().serialize_explicit() || f.name().deserialize_explicit());
    EXPECT_TRUE(f.name().alias_list().empty());
    // `aliases()` adds the field's own deserialize name, so it has an entry even when
    // `alias_list()` is empty.
    EXPECT_EQ(f.aliases(), Strings{"type"});
    EXPECT_FALSE(f.skip_serializing() || f.skip_deserializing() || f.flatten() || f.transparent());
    EXPECT_FALSE(f.skip_serializing_if() || f.serialize_with() || f.deserialize_with() || f.getter());
    EXPECT_FALSE(f.ser_bound() || f.de_bound());
    EXPECT_TRUE(f.default_().is_none());
    EXPECT_TRUE(f.borrowed_lifetimes().empty());
}

TEST(FieldAttrs, EveryKey) {
    Read r(R"(struct S {
        #[vorle(rename(serialize = "s", deserialize = "d"), alias = "x", skip_serializing_if = "is_zero")]
        #[vorle(serialize_with = "ser", deserialize_with = "de", bound(serialize = "T: A"), getter = "Remote::get")]
        #[vorle(flatten, default = "make", skip_serializing)] f: T })");
    r.expect_errors({});
    const auto& f = r.attrs;
    EXPECT_EQ(f.name().serialize_name(), "s");
    EXPECT_EQ(f.name().deserialize_name(), "d");
    // The renamed deserialize name joins the alias list: `d` comes from `rename` and `x` from
    // `alias`.
    EXPECT_EQ(f.name().alias_list(), (Strings{"d", "x"}));
    EXPECT_TOKENS(syntax::tokens_of(*f.skip_serializing_if()), "is_zero");
    EXPECT_TOKENS(syntax::tokens_of(*f.serialize_with()), "ser");
    EXPECT_TOKENS(syntax::tokens_of(*f.deserialize_with()), "de");
    ASSERT_TRUE(f.ser_bound());
    // `bound(serialize = ...)` fills one side and must leave the other unset.
    EXPECT_FALSE(f.de_bound());
    EXPECT_TOKENS(syntax::tokens_of(*f.getter()), "Remote::get");
    EXPECT_TRUE(f.flatten() && f.skip_serializing() && !f.skip_deserializing());
    ASSERT_EQ(f.default_().kind, Default::Kind::Path);
    EXPECT_TOKENS(syntax::tokens_of(*f.default_().path), "make");
}

TEST(FieldAttrs, NamesAndRenameRules) {
    // Aliases are sorted and a repeated one collapses without an error: `z`, `b`, `b` become `b`,
    // `z`. The field's own name `f` is not among them, so `aliases()` puts it at the end.
    Read r(R"(struct S { #[vorle(alias = "z", alias = "b", alias = "b")] f: u8 })");
    EXPECT_EQ(r.attrs.name().alias_list(), (Strings{"b", "z"}));
    EXPECT_EQ(r.attrs.aliases(), (Strings{"b", "z", "f"}));

    Read renamed(R"(struct S { #[vorle(rename = "b", alias = "a")] f: u8 })");
    EXPECT_EQ(renamed.attrs.name().deserialize_name(), "b");
    // The deserialize name `b` is already in the list, so it is not added a second time.
    EXPECT_EQ(renamed.attrs.aliases(), (Strings{"a", "b"}));

    // A rename rule changes the derived name `f` to `F` but leaves the written alias `x` as it is.
    Read upper(R"(struct S { #[vorle(alias = "x")] f: u8 })");
    upper.attrs.rename_by_rules(RenameRulePair{RenameRule::UpperCase, RenameRule::UpperCase});
    EXPECT_EQ(upper.attrs.name().serialize_name(), "F");
    EXPECT_EQ(upper.attrs.aliases(), (Strings{"x", "F"}));

    // Explicitness is tracked per side. The written serialize name `x` survives the rule, while
    // the deserialize name is still derived and turns from `field_one` into `fieldOne`.
    Read ser_only(R"(struct S { #[vorle(rename(serialize = "x"))] field_one: u8 })");
    ser_only.attrs.rename_by_rules(RenameRulePair{RenameRule::CamelCase, RenameRule::CamelCase});
    EXPECT_EQ(ser_only.attrs.name().serialize_name(), "x");
    EXPECT_EQ(ser_only.attrs.name().deserialize_name(), "fieldOne");

    // A tuple field is named after its index, and a case rule has nothing to change in `1`.
    Read unnamed("struct S(u8, u8);", 1);
    unnamed.attrs.rename_by_rules(RenameRulePair{RenameRule::PascalCase, RenameRule::ScreamingKebabCase});
    EXPECT_EQ(unnamed.attrs.name().serialize_name(), "1");
}

// A field skipped on reading still needs a value, so it gets an implied type default. That happens
// only if neither the field nor its container has a default: `skip` alone gives `Default`, but
// `skip` under a container default stays `None`. A default written on the field wins in either
// order of the keys, and `skip_serializing` implies nothing.
TEST(FieldAttrs, ImpliedDefault) {
    Default none;
    Default type_default{Default::Kind::Default, std::nullopt};
    Default path{Default::Kind::Path, syntax::ExprPath{std::nullopt, syntax::Path::from_text("make")}};
    struct Case {
        const char* attrs;
        Default container;
        Default::Kind expected;
    } cases[] = {
        {"skip", none, Default::Kind::Default},
        {"skip_deserializing", none, Default::Kind::Default},
        {"skip_serializing", none, Default::Kind::None},
        {"skip, default = \"make\"", none, Default::Kind::Path},
        {"default = \"make\", skip_deserializing", none, Default::Kind::Path},
        {"skip", type_default, Default::Kind::None},
        {"skip", path, Default::Kind::None},
        {"skip, default", path, Default::Kind::Default},
        {"default", none, Default::Kind::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attrs);
        Read r(std::string("struct S { #[vorle(") + c.attrs + ")] f: u8 }", 0, c.container);
        EXPECT_EQ(r.attrs.default_().kind, c.expected);
        EXPECT_TRUE(r.errors.empty());
    }
}

// `with` and `skip` are shorthands that fill two holders each, so a clash is reported under the
// holder's name but over the key that caused it. Here `with` finds `deserialize_with` taken, and
// the error sits on `with`.
TEST(FieldAttrs, DuplicatesNameTheHolder) {
    Read r(R"(struct S {
        #[vorle(deserialize_with = "d", with = "m", default, default = "f", skip, skip_deserializing)] f: u8 })");
    r.expect_errors({{"duplicate vorle attribute `deserialize_with`", "with"},
                     {"duplicate vorle attribute `default`", "default@2"},
                     {"duplicate vorle attribute `skip_deserializing`", "skip_deserializing"}});
    // The free half of the shorthand still applies: `with = "m"` supplies `m::serialize`, while
    // the earlier `d` stays as the deserialize function.
    EXPECT_TOKENS(syntax::tokens_of(*r.attrs.serialize_with()), "m::serialize");
    EXPECT_TOKENS(syntax::tokens_of(*r.attrs.deserialize_with()), "d");
    EXPECT_EQ(r.attrs.default_().kind, Default::Kind::Default);

    // Several deserialize names are allowed but only one serialize name, so the repeated `rename`
    // costs one error and both `a` and `b` are still accepted as aliases.
    Read once(R"(struct S { #[vorle(rename = "a", rename = "b")] f: u8 })");
    once.expect_errors({{"duplicate vorle attribute `rename`", "rename@2"}});
    EXPECT_EQ(once.attrs.aliases(), (Strings{"a", "b"}));
}

// A borrowed `Cow` of `str` or `[u8]` gets a generated deserialize function, also when the type is
// written with its full path. A function given by the user takes precedence, and `Cow<'a, String>`
// borrows the lifetime without getting one. Without `borrow`, a `Cow` has neither lifetimes nor
// function.
TEST(FieldAttrs, CowGetsABorrowingFunction) {
    struct Case {
        const char* field;
        const char* function;  // "" none
        const char* lifetimes;
    } cases[] = {
        {"#[vorle(borrow)] f: Cow<'a, str>", "_vorle::private::de::borrow_cow_str", "'a"},
        {"#[vorle(borrow)] f: std::borrow::Cow<'a, [u8]>", "_vorle::private::de::borrow_cow_bytes", "'a"},
        {"#[vorle(borrow = \"'a\")] f: Cow<'a, str>", "_vorle::private::de::borrow_cow_str", "'a"},
        {"#[vorle(borrow, deserialize_with = \"my_fn\")] f: Cow<'a, str>", "my_fn", "'a"},
        {"f: Cow<'a, str>", "", ""},
        {"#[vorle(borrow)] f: Cow<'a, String>", "", "'a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Read r(std::string("struct S { ") + c.field + " }");
        r.expect_errors({});
        EXPECT_EQ(lifetimes(r.attrs), c.lifetimes);
        // The empty string marks rows with no function, and leaving early keeps the dereference
        // below from touching an empty optional.
        if (*c.function == '\0') {
            EXPECT_FALSE(r.attrs.deserialize_with());
            continue;
        }
        ASSERT_TRUE(r.attrs.deserialize_with());
        auto tokens = syntax::tokens_of(*r.attrs.deserialize_with());
        EXPECT_TOKENS(tokens, c.function);
        // The generated path does not come from the user's source, so all its tokens must carry
        // the call-site span.
        if (std::string(c.function).starts_with("_vorle")) {
            EXPECT_EQ(syntax::spans_of(tokens), std::vector<syntax::Span>(tokens.size(), syntax::call_site));
        }
    }
}

// References to `str` and `[u8]`, bare or inside `Option`, borrow their named lifetime without an
// attribute. Mutable references, other targets and other wrappers need `borrow`, which takes the
// type's lifetimes, or just the ones it lists: `borrow = "'b"` on `&'a &'b str` gives `'b` alone.
TEST(FieldAttrs, ImplicitBorrowing) {
    struct Case {
        const char* field;
        const char* lifetimes;
    } cases[] = {
        {"f: &'a str", "'a"},
        {"f: &'a [u8]", "'a"},
        {"f: Option<&'a str>", "'a"},
        {"f: Option<&'b [u8]>", "'b"},
        {"f: &str", ""},
        {"f: &'a mut str", ""},
        {"f: Box<&'a str>", ""},
        {"f: &'a String", ""},
        {"f: [&'a str; 2]", ""},
        {"#[vorle(borrow)] f: &'a String", "'a"},
        {"#[vorle(borrow = \"'b\")] f: &'a &'b str", "'b"},
    };
    for (const auto& c : cases) {
        Read r(std::string("struct S { ") + c.field + " }");
        EXPECT_EQ(lifetimes(r.attrs), c.lifetimes) << c.field;
        EXPECT_TRUE(r.errors.empty()) << c.field;
    }
}

TEST(FieldAttrs, BorrowErrors) {
    // One error is raised per lifetime the type lacks, spanning the field from its attribute to
    // the end of its type.
    Read missing(R"(struct S { #[vorle(borrow = "'b + 'c")] f: &'a str })");
    missing.expect_errors({{"field `f` does not have lifetime 'b", "#", "str"},
                           {"field `f` does not have lifetime 'c", "#", "str"}});
    EXPECT_EQ(lifetimes(missing.attrs), "'b 'c");  // kept as written

    Read none("struct S { #[vorle(borrow)] pub n: u32 }");
    none.expect_errors({{"field `n` has no lifetimes to borrow", "#", "u32"}});
    EXPECT_TRUE(none.attrs.borrowed_lifetimes().empty());

    Read second("struct S(&'a str, #[vorle(borrow)] u8);", 1);
    second.expect_errors({{"field `1` has no lifetimes to borrow", "#", "u8"}});

    // The parsed set is kept when the type has no lifetimes at all.
    Read nothing(R"(struct S { #[vorle(borrow = "'a")] n: u32 })");
    nothing.expect_errors({{"field `n` has no lifetimes to borrow", "#", "u32"}});
    EXPECT_EQ(lifetimes(nothing.attrs), "'a");

    // A failed `borrow` leaves the type's implicit lifetimes.
    Read failed(R"(struct S { #[vorle(borrow = "")] f: &'a str })");
    // The parse error lies on the empty literal itself, not on the whole field as in the cases
    // above.
    failed.expect_errors({{"at least one lifetime must be borrowed", "\"\""}});
    EXPECT_EQ(lifetimes(failed.attrs), "'a");

    // The message names the field without its raw prefix.
    Read raw(R"(struct S { #[vorle(borrow)] r#type: u8 })");
    raw.expect_errors({{"field `type` has no lifetimes to borrow", "#", "u8"}});

    Read dup(R"(struct S { #[vorle(borrow, borrow = "'a")] f: &'a str })");
    dup.expect_errors({{"duplicate vorle attribute `borrow`", "borrow@2"}});
}

// A `borrow` on the variant acts as though it were written on the field, so the same checks and
// the same `Cow` function apply.
TEST(FieldAttrs, BorrowHandedDownFromTheVariant) {
    Read cow("enum E { #[vorle(borrow)] V(Cow<'a, str>) }");
    cow.expect_errors({});
    EXPECT_EQ(lifetimes(cow.attrs), "'a");
    EXPECT_TOKENS(syntax::tokens_of(*cow.attrs.deserialize_with()), "_vorle::private::de::borrow_cow_str");

    Read compared(R"(enum E { #[vorle(borrow = "'b")] V(&'a str) })");
    // The field has no attribute of its own, so the span begins at the type's `&` instead of a
    // `#`.
    compared.expect_errors({{"field `0` does not have lifetime 'b", "&", "str"}});

    // The malformed key is reported once, as a field attribute, although it stands on the variant.
    Read list("enum E { #[vorle(borrow(x))] V(&'a str) }");
    list.expect_errors({{"unknown vorle field attribute `borrow`", "borrow"}});

    // The variant's key comes last, so the duplicate is over it.
    Read both("enum E { #[vorle(borrow)] V(#[vorle(borrow)] Cow<'a, str>) }");
    both.expect_errors({{"duplicate vorle attribute `borrow`", "borrow@1"}});

    Read no_lifetimes("enum E { #[vorle(borrow)] V(u8) }");
    no_lifetimes.expect_errors({{"field `0` has no lifetimes to borrow", "u8"}});
}

// A known key in the wrong form counts as unknown: `skip = true`, `flatten = "x"` and `borrow(x)`
// are reported like `other`. Reading goes on after an error, so all seven appear in source order.
TEST(FieldAttrs, UnknownKeysAndLiterals) {
    Read r(R"(struct S { #[vorle(rename_all = "x", other, skip = true, flatten = "x", a :: b, 7, borrow(x))] f: u8 })");
    r.expect_errors({
        {"unknown vorle field attribute `rename_all`", "rename_all"},
        {"unknown vorle field attribute `other`", "other"},
        {"unknown vorle field attribute `skip`", "skip"},
        {"unknown vorle field attribute `flatten`", "flatten"},
        {"unknown vorle field attribute `a::b`", "a", "b"},
        {"unexpected literal in vorle field attribute", "7"},
        {"unknown vorle field attribute `borrow`", "borrow"},
    });
}

}  // namespace
