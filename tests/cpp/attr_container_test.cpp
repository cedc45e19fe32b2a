/*
 * Pins how attributes on a struct, enum or union are read into container settings, and which
 * errors come out. Each test hands Rust source to `Read`, then checks the settings in `attrs` and
 * the errors, by message and by the token they point at. In the expected positions `name@2` is the
 * second such token in the source, and two tokens mark a range from one to the other. Many cases
 * check both sides: that an error is reported and what value remains afterwards.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/attr.hpp"
#include "syntax/print.hpp"

using internals::attr::Default;
using internals::attr::IdentifierKind;
using internals::attr::Tagging;
using internals::case_::RenameRule;

namespace {

using Read = test::ContainerRead;

TEST(ContainerAttrs, NothingWrittenGivesTheDefaults) {
    // The raw identifier shows that the default name drops `r#`. A name taken from the item is not
    // explicit, even though it is set.
    Read r("struct r#S { a: u8 }");
    EXPECT_TRUE(r.errors.empty());
    const auto& c = r.attrs;
    EXPECT_EQ(c.name().serialize_name(), "S");
    EXPECT_EQ(c.name().deserialize_name(), "S");
    EXPECT_FALSE(c.name().serialize_explicit() || c.name().deserialize_explicit());
    EXPECT_TRUE(c.name().alias_list().empty());
    EXPECT_FALSE(c.transparent() || c.deny_unknown_fields() || c.has_flatten() || c.is_packed());
    EXPECT_TRUE(c.default_().is_none());
    EXPECT_TRUE(c.rename_all_rules().serialize == RenameRule::None);
    EXPECT_TRUE(c.rename_all_rules().deserialize == RenameRule::None);
    EXPECT_FALSE(c.ser_bound() || c.de_bound() || c.type_from() || c.type_try_from() || c.type_into() || c.remote() ||
                 c.custom_vorle_path());
    EXPECT_EQ(c.tag().kind, Tagging::Kind::External);
    EXPECT_EQ(c.identifier(), IdentifierKind::None);
    // With no `crate` key the custom path is absent, yet `vorle_path()` still gives a usable
    // default.
    EXPECT_TOKENS(syntax::tokens_of(c.vorle_path()), "_vorle");
}

TEST(ContainerAttrs, EveryKeyInItsForms) {
    // The raw string needs its own delimiter because the source contains `)"`, in `"(u8, u16)"`,
    // which would end a plain one. The keys are spread over three attributes to show that they add
    // up to one set of settings.
    Read r(R"~(
        #[vorle(rename = "Other", rename_all = "camelCase", transparent, deny_unknown_fields)]
        #[vorle(default = "Self::make", bound = "T: Clone", from = "Vec<T>", try_from = "u8", into = "(u8, u16)")]
        #[vorle(remote = "self::Other", crate = "my::path", tag = "t")]
        struct S<T> { a: T })~");
    r.expect_errors({});
    const auto& c = r.attrs;
    EXPECT_EQ(c.name().serialize_name(), "Other");
    EXPECT_EQ(c.name().deserialize_name(), "Other");
    EXPECT_TRUE(c.name().serialize_explicit() && c.name().deserialize_explicit());
    EXPECT_TRUE(c.rename_all_rules().serialize == RenameRule::CamelCase);
    EXPECT_TRUE(c.rename_all_rules().deserialize == RenameRule::CamelCase);
    EXPECT_TRUE(c.transparent() && c.deny_unknown_fields());
    // Checks that guard a later dereference use ASSERT, which ends the test, where EXPECT would go
    // on to read an absent value.
    ASSERT_EQ(c.default_().kind, Default::Kind::Path);
    EXPECT_TOKENS(syntax::tokens_of(*c.default_().path), "Self::make");
    ASSERT_TRUE(c.ser_bound() && c.de_bound());
    EXPECT_TOKENS(syntax::tokens_of(c.ser_bound()->at(0)), "T: Clone");
    EXPECT_TOKENS(syntax::tokens_of(c.de_bound()->at(0)), "T: Clone");
    EXPECT_TOKENS(syntax::tokens_of(*c.type_from()), "Vec<T>");
    EXPECT_TOKENS(syntax::tokens_of(*c.type_try_from()), "u8");
    EXPECT_TOKENS(syntax::tokens_of(*c.type_into()), "(u8, u16)");
    EXPECT_TOKENS(syntax::tokens_of(*c.remote()), "self::Other");
    // The `crate` key shows up in two places: as the custom path, and as the result of
    // `vorle_path()` in place of the default.
    EXPECT_TOKENS(syntax::tokens_of(*c.custom_vorle_path()), "my::path");
    EXPECT_TOKENS(syntax::tokens_of(c.vorle_path()), "my::path");
    EXPECT_EQ(c.tag().kind, Tagging::Kind::Internal);  // a struct with named fields
    EXPECT_EQ(c.tag().tag, "t");
    EXPECT_EQ(c.identifier(), IdentifierKind::None);
}

TEST(ContainerAttrs, ListForms) {
    // Serialize and deserialize are held apart, so `rename` may be written twice when each names a
    // different side. A side that is not named stays unset: `rename_all` keeps None for serialize,
    // and `ser_bound()` is absent rather than empty.
    Read r(R"(
        #[vorle(rename(serialize = "Ser"), rename_all(deserialize = "snake_case"))]
        #[vorle(bound(deserialize = "T: Default"), rename(deserialize = "De"))]
        enum E { A })");
    r.expect_errors({});
    const auto& c = r.attrs;
    EXPECT_EQ(c.name().serialize_name(), "Ser");
    EXPECT_EQ(c.name().deserialize_name(), "De");
    EXPECT_TRUE(c.name().serialize_explicit() && c.name().deserialize_explicit());
    EXPECT_TRUE(c.rename_all_rules().serialize == RenameRule::None);
    EXPECT_TRUE(c.rename_all_rules().deserialize == RenameRule::SnakeCase);
    EXPECT_FALSE(c.ser_bound());
    ASSERT_TRUE(c.de_bound());
    EXPECT_TOKENS(syntax::tokens_of(c.de_bound()->at(0)), "T: Default");
}

TEST(ContainerAttrs, DuplicateRenameIsReportedOncePerHolder) {
    // `rename = "b"` sets both sides, and each already holds "a", so the same error comes twice at
    // the same token. The first value is kept.
    Read twice(R"(#[vorle(rename = "a", rename = "b")] struct S;)");
    twice.expect_errors({{"duplicate vorle attribute `rename`", "rename@2"},
                         {"duplicate vorle attribute `rename`", "rename@2"}});
    EXPECT_EQ(twice.attrs.name().serialize_name(), "a");
    EXPECT_EQ(twice.attrs.name().deserialize_name(), "a");

    // The second `rename` names only the deserialize side, so only that one reports a duplicate.
    Read list(R"(#[vorle(rename = "a")] #[vorle(rename(deserialize = "b"))] struct S;)");
    list.expect_errors({{"duplicate vorle attribute `rename`", "rename@2"}});
    EXPECT_EQ(list.attrs.name().deserialize_name(), "a");

    Read rules(R"(#[vorle(rename_all = "UPPERCASE", rename_all = "lowercase", bound = "", bound = "T: A")] struct S;)");
    rules.expect_errors({{"duplicate vorle attribute `rename_all`", "rename_all@2"},
                         {"duplicate vorle attribute `rename_all`", "rename_all@2"},
                         {"duplicate vorle attribute `bound`", "bound@2"},
                         {"duplicate vorle attribute `bound`", "bound@2"}});
    EXPECT_TRUE(rules.attrs.rename_all_rules().serialize == RenameRule::UpperCase);
    ASSERT_TRUE(rules.attrs.ser_bound());
    // An empty `bound` counts as written: the later `T: A` is a duplicate and does not replace it.
    EXPECT_TRUE(rules.attrs.ser_bound()->empty());

    // One holder for both forms of `default`.
    Read defaults(R"(#[vorle(default, default = "f", transparent, transparent)] struct S {})");
    defaults.expect_errors({{"duplicate vorle attribute `default`", "default@2"},
                            {"duplicate vorle attribute `transparent`", "transparent@2"}});
    // The bare form came first, so the path `f` is dropped along with its error.
    EXPECT_EQ(defaults.attrs.default_().kind, Default::Kind::Default);
}

TEST(ContainerAttrs, UnknownRenameRules) {
    // Rule names are case-sensitive: `camelcase` is not `camelCase`. The one value serves both
    // sides but is reported once.
    Read r(R"(#[vorle(rename_all = "camelcase")] struct S;)");
    r.expect_errors({{R"(unknown rename rule for #[vorle(rename_all = "camelcase")])", R"("camelcase")"}});
    EXPECT_TRUE(r.attrs.rename_all_rules().serialize == RenameRule::None);
    EXPECT_TRUE(r.attrs.rename_all_rules().deserialize == RenameRule::None);

    // Each side is judged on its own, so the valid serialize rule survives the bad deserialize
    // one. The message uses the `rename_all = "..."` form even though the list form was written.
    Read sides(R"(#[vorle(rename_all(serialize = "snake_case", deserialize = "bad"))] struct S;)");
    sides.expect_errors({{R"(unknown rename rule for #[vorle(rename_all = "bad")])", R"("bad")"}});
    EXPECT_TRUE(sides.attrs.rename_all_rules().serialize == RenameRule::SnakeCase);
    EXPECT_TRUE(sides.attrs.rename_all_rules().deserialize == RenameRule::None);

    // The message shows the value in its debug form.
    Read odd(R"(#[vorle(rename_all = "a\"b\\c\td\0e\u{301}")] struct S;)");
    ASSERT_EQ(odd.errors.size(), 1u);
    EXPECT_EQ(odd.errors[0].message, R"(unknown rename rule for #[vorle(rename_all = "a\"b\\c\td\u{0}e\u{301}")])");
}

// The keys restricted by kind of item, on every kind: the message, or
// nothing, and where it points.
TEST(ContainerAttrs, RestrictionsByKindOfItem) {
    // The order here is the order of the columns in `Row::spans`; a new kind needs an entry in
    // every row and a higher loop bound below.
    const char* kinds[] = {"struct S { a: u8 }", "struct S {}", "struct S(u8, u8);", "struct S(u8);",
                           "struct S;",          "enum E { A }", "union U { a: u8 }"};
    const char* default_msg = "#[vorle(default)] can only be used on structs with named fields";
    const char* default_path_msg = "#[vorle(default = \"...\")] can only be used on structs with named fields";
    const char* untagged_msg = "#[vorle(untagged)] can only be used on enums";
    const char* tag_msg = "#[vorle(tag = \"...\")] can only be used on enums and structs with named fields";
    const char* content_msg = "#[vorle(content = \"...\")] can only be used on enums";
    // `(@2` is the parenthesis that opens the fields of a tuple struct, the first one being that
    // of `#[vorle(`. A unit struct has no such token for the field-related messages, so they point
    // at `<call>`. The other refusals point at the item's keyword.
    struct Row {
        const char* attr;
        const char* message;
        // Per kind: "" accepted, otherwise the token the error points at.
        std::array<const char*, 7> spans;
    } rows[] = {
        {"default", default_msg, {"", "", "(@2", "(@2", "<call>", "enum", "union"}},
        {R"(default = "f")", default_path_msg, {"", "", "(@2", "(@2", "<call>", "enum", "union"}},
        {"untagged", untagged_msg, {"struct", "struct", "struct", "struct", "struct", "", "union"}},
        {R"(tag = "t")", tag_msg, {"", "", "(@2", "(@2", "<call>", "", "union"}},
        {R"(content = "c")", content_msg, {"struct", "struct", "struct", "struct", "struct", "", "union"}},
    };
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < 7; ++k) {
            // Names the attribute and item in a failure, as the same checks run for 5 x 7 = 35
            // pairs.
            SCOPED_TRACE(std::string(row.attr) + " on " + kinds[k]);
            Read r(std::string("#[vorle(") + row.attr + ")] " + kinds[k]);
            std::string span = row.spans[k];
            // `content` alone on an enum is judged later, by the representation.
            if (span.empty()) {
                // Other errors are allowed here; only the message about the kind of item must be
                // missing.
                for (const auto& e : r.errors) EXPECT_NE(e.message, row.message);
            } else {
                r.expect_errors({{row.message, span}});
            }
        }
    }
}

TEST(ContainerAttrs, RefusedKeysSetNothing) {
    Read r(R"(#[vorle(default, untagged, tag = "t", content = "c")] struct S(u8, u8);)");
    // One error for each of the four keys. As none of them is stored, the tag stays External
    // instead of turning into a combination the item cannot have.
    EXPECT_EQ(r.errors.size(), 4u);
    EXPECT_TRUE(r.attrs.default_().is_none());
    EXPECT_EQ(r.attrs.tag().kind, Tagging::Kind::External);
}

TEST(ContainerAttrs, DefaultPathIsParsedBeforeTheKindIsJudged) {
    Read r(R"(#[vorle(default = "1 +")] enum E { A })");
    // An enum may not have `default` at all, yet the only error is the one from parsing, so a bad
    // path hides the complaint about the kind.
    r.expect_errors({{R"(failed to parse path: "1 +")", R"("1 +")"}});
}

TEST(ContainerAttrs, RemoteSelfBecomesTheItemsIdentifier) {
    Read r(R"(#[vorle(remote = "Self")] struct Local { a: u8 })");
    r.expect_errors({});
    ASSERT_TRUE(r.attrs.remote());
    auto tokens = syntax::tokens_of(*r.attrs.remote());
    EXPECT_TOKENS(tokens, "Local");
    // The replacement carries the span of the identifier in the declaration, not that of the
    // string in the attribute.
    EXPECT_EQ(syntax::spans_of(tokens), std::vector<syntax::Span>{r.item.at("Local")});

    // Empty angle brackets still count as plain `Self`. `Self::Other` has a second segment, so it
    // is left as written.
    Read empty_args(R"(#[vorle(remote = "Self<>")] struct Local { a: u8 })");
    EXPECT_TOKENS(syntax::tokens_of(*empty_args.attrs.remote()), "Local");
    Read other(R"(#[vorle(remote = "Self::Other")] struct Local { a: u8 })");
    EXPECT_TOKENS(syntax::tokens_of(*other.attrs.remote()), "Self::Other");
}

TEST(ContainerAttrs, EmptyBoundIsPresent) {
    Read r(R"(#[vorle(bound = "")] struct S<T> { a: T })");
    // Present but empty differs from absent: without the key both bounds are unset, as the first
    // test checks.
    ASSERT_TRUE(r.attrs.ser_bound() && r.attrs.de_bound());
    EXPECT_TRUE(r.attrs.ser_bound()->empty() && r.attrs.de_bound()->empty());
}

// `packed` counts only inside the list form of an attribute whose path is exactly `repr`. It may
// stand beside other entries, carry its own argument or come in a later `repr`, but a leading
// `::`, the `=` form, a raw `r#packed` or another attribute's name does not match.
TEST(ContainerAttrs, PackedScan) {
    struct Case {
        const char* attrs;
        bool packed;
    } cases[] = {
        {"#[repr(C, packed)]", true},
        {"#[repr(packed(2))]", true},
        {"#[repr(C)] #[repr(packed)]", true},
        {"#[repr(align(8))]", false},
        {"#[repr]", false},
        {"#[repr = \"packed\"]", false},
        {"#[repr(C)]", false},
        {"#[vorle(transparent)] #[other(packed)]", false},
        {"#[::repr(packed)]", false},
        {"#[repr(r#packed)]", false},
    };
    for (const auto& c : cases) {
        Read r(std::string(c.attrs) + " struct S { a: u8 }");
        EXPECT_EQ(r.attrs.is_packed(), c.packed) << c.attrs;
        // Forms of `repr` that do not match, such as the bare one, are passed over without an
        // error.
        EXPECT_TRUE(r.errors.empty()) << c.attrs;
    }
}

TEST(ContainerAttrs, UnknownKeysAndLiterals) {
    // A known key in a form it does not take is reported as unknown, as with the bare `rename`,
    // `transparent = "yes"` and `tag(x)`. Each of the nine entries gives one error, so a bad entry
    // does not stop the reading of the rest.
    Read r(R"(#[vorle(skip, rename, transparent = "yes", tag(x), a :: b, crate, "x", r#rename = "n", 1)] struct S;)");
    r.expect_errors({
        {"unknown vorle container attribute `skip`", "skip"},
        {"unknown vorle container attribute `rename`", "rename@1"},
        {"unknown vorle container attribute `transparent`", "transparent"},
        {"unknown vorle container attribute `tag`", "tag"},
        {"unknown vorle container attribute `a::b`", "a", "b"},
        {"unknown vorle container attribute `crate`", "crate"},
        {"unexpected literal in vorle container attribute", "\"x\""},
        {"unknown vorle container attribute `r#rename`", "r#rename"},
        {"unexpected literal in vorle container attribute", "1"},
    });
    // `r#rename` is not the key `rename`, so its value sets no name.
    EXPECT_FALSE(r.attrs.name().serialize_explicit());
}

TEST(ContainerAttrs, NonStringValues) {
    // Byte strings and characters are refused just as numbers are. For the list form of `bound`
    // the message names the attribute but shows the inner key, `serialize`.
    Read r("#[vorle(rename = 1, tag = b\"t\", remote = 'c', bound(serialize = 1))] struct S { a: u8 }");
    r.expect_errors({
        {"expected vorle rename attribute to be a string: `rename = \"...\"`", "1@1"},
        {"expected vorle tag attribute to be a string: `tag = \"...\"`", "b\"t\""},
        {"expected vorle remote attribute to be a string: `remote = \"...\"`", "'c'"},
        {"expected vorle bound attribute to be a string: `serialize = \"...\"`", "1@2"},
    });
}

TEST(ContainerAttrs, ItemErrorsThenTagErrorsThenIdentifierErrors) {
    // The conflicting keys are written first, but their errors come last: they are judged only
    // after all entries have been read. Each conflict is reported at both of the keys involved,
    // tag conflicts ahead of identifier ones.
    Read r(R"(
        #[vorle(field_identifier, untagged, variant_identifier)]
        #[vorle(tag = "t", bogus, rename = 1)]
        enum E { A })");
    r.expect_errors({
        {"unknown vorle container attribute `bogus`", "bogus"},
        {"expected vorle rename attribute to be a string: `rename = \"...\"`", "1"},
        {"enum cannot be both untagged and internally tagged", "untagged"},
        {"enum cannot be both untagged and internally tagged", "tag"},
        {"#[vorle(field_identifier)] and #[vorle(variant_identifier)] cannot both be set", "field_identifier"},
        {"#[vorle(field_identifier)] and #[vorle(variant_identifier)] cannot both be set", "variant_identifier"},
    });
}

TEST(ContainerAttrs, AttributeErrorsInterleaveWithItemErrorsInWrittenOrder) {
    // The malformed bare `#[vorle]` stands between two readable attributes, which shows that its
    // error is not gathered separately from theirs.
    Read r(R"(#[vorle(bogus)] #[vorle] #[vorle(other)] struct S;)");
    r.expect_errors({
        {"unknown vorle container attribute `bogus`", "bogus"},
        {"expected #[vorle(...)]", "vorle@2"},
        {"unknown vorle container attribute `other`", "other"},
    });
}

TEST(ContainerAttrs, UnionsAreReadToo) {
    // Refusing `untagged` does not end the reading: the unknown key after it is still reported.
    // The first error points at the item's keyword, the second at the key itself.
    Read r(R"(#[vorle(untagged, bogus)] union U { a: u8 })");
    r.expect_errors({{"#[vorle(untagged)] can only be used on enums", "union"},
                     {"unknown vorle container attribute `bogus`", "bogus"}});
}

}  // namespace
