/*
 * Checks how the keys in a container's vorle attributes become a tagging kind and an identifier
 * kind, and which errors appear when keys clash or the item has the wrong shape. An item is
 * written as source text and handed to the shared reader, which parses it from numbered tokens,
 * builds the container record and collects the recorded errors. The tests then compare the record
 * with an expected value and match the errors, in order, by message and by the tokens where their
 * spans start and end. Every case builds its own reader, so no state passes from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/attr.hpp"

using internals::attr::IdentifierKind;
using internals::attr::Tagging;

namespace {

using Read = test::ContainerRead;

// Any clash of keys falls back to External with empty tag and content, and gives one error per key
// involved. Errors come in the fixed order untagged, tag, content, whatever order the keys were
// written in: `tag = "t", untagged` still reports `untagged` first.
TEST(DecideTag, TruthTable) {
    using K = Tagging::Kind;
    const char* both = "enum cannot be both untagged and internally tagged";
    const char* together = "#[vorle(tag = \"...\", content = \"...\")] must be used together";
    const char* no_content = "untagged enum cannot have #[vorle(content = \"...\")]";
    const char* no_tag_content = "untagged enum cannot have #[vorle(tag = \"...\", content = \"...\")]";
    struct Case {
        const char* keys;
        K kind;
        const char* tag;
        const char* content;
        std::vector<test::Err> errors;
    } cases[] = {
        {"", K::External, "", "", {}},
        {"untagged", K::Untagged, "", "", {}},
        {R"(tag = "t")", K::Internal, "t", "", {}},
        {R"(tag = "t", content = "c")", K::Adjacent, "t", "c", {}},
        {R"(content = "c", tag = "t")", K::Adjacent, "t", "c", {}},
        {R"(untagged, tag = "t")", K::External, "", "", {{both, "untagged"}, {both, "tag"}}},
        {R"(tag = "t", untagged)", K::External, "", "", {{both, "untagged"}, {both, "tag"}}},
        {R"(content = "c")", K::External, "", "", {{together, "content"}}},
        {R"(untagged, content = "c")", K::External, "", "", {{no_content, "untagged"}, {no_content, "content"}}},
        {R"(content = "c", tag = "t", untagged)", K::External, "", "",
         {{no_tag_content, "untagged"}, {no_tag_content, "tag"}, {no_tag_content, "content"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The keys are tried on an enum because a struct would refuse some of them. Its two-field
        // tuple variant is accepted by every kind in the table but Internal. The first row yields
        // an empty `#[vorle()]`, which must read without errors.
        Read r(std::string("#[vorle(") + c.keys + ")] enum E { A(u8, u8) }");
        EXPECT_EQ(r.attrs.tag().kind, c.kind);
        EXPECT_EQ(r.attrs.tag().tag, c.tag);
        EXPECT_EQ(r.attrs.tag().content, c.content);
        if (c.kind == K::Internal) continue;  // the tuple variant is reported; see below
        test::expect_errors(r.item, r.errors, c.errors);
    }
}

TEST(DecideTag, FirstTupleVariantOfAnInternallyTaggedEnumIsReported) {
    // A is reported and the later B() is not, so the check stops at the first offender. The span
    // covers the whole variant: it starts at the second `#`, which opens the doc attribute, and
    // ends at the discriminant 1.
    Read r(R"(#[vorle(tag = "t")] enum E { U, N(u8), S { a: u8 }, #[doc = "d"] A(u8, u8) = 1, B() })");
    test::expect_errors(r.item, r.errors, {{"#[vorle(tag = \"...\")] cannot be used with tuple variants", "#@2", "1"}});
    EXPECT_EQ(r.attrs.tag().kind, Tagging::Kind::Internal);

    // A variant with empty parentheses counts as a tuple variant, while the one-field N passes as
    // a newtype. The third `(` belongs to B: the first is in the attribute and the second in N.
    Read empty(R"(#[vorle(tag = "t")] enum E { N(u8), B() })");
    test::expect_errors(empty.item, empty.errors,
                        {{"#[vorle(tag = \"...\")] cannot be used with tuple variants", "B", "(@3"}});

    // Accepted neighbours of the error: tuple variants under adjacent tagging, a tagged struct,
    // and an internally tagged enum with unit, newtype and struct variants.
    for (const char* text : {R"(#[vorle(tag = "t", content = "c")] enum E { A(u8, u8), B() })",
                             R"(#[vorle(tag = "t")] struct S { a: u8 })",
                             R"(#[vorle(tag = "t")] enum E { U, N(u8), S { a: u8 } })"}) {
        Read ok(text);
        EXPECT_TRUE(ok.errors.empty()) << text;
    }
}

TEST(DecideTag, ConflictsSpanTheFirstKeys) {
    // The duplicate is recorded while the keys are read, so it precedes the conflict. The conflict
    // then points at the first `untagged`, not at the repeated one.
    Read r(R"(#[vorle(untagged, untagged, tag = "t")] enum E { A })");
    const char* both = "enum cannot be both untagged and internally tagged";
    test::expect_errors(r.item, r.errors,
                        {{"duplicate vorle attribute `untagged`", "untagged@2"}, {both, "untagged@1"}, {both, "tag"}});
}

// On an enum these two keys would also clash with each other. Here each is refused on its own, at
// the `struct` keyword, and no conflict error follows because neither was stored.
TEST(DecideTag, RefusedKeysNeverReachTheTable) {
    Read r(R"(#[vorle(content = "c", untagged)] struct S { a: u8 })");
    test::expect_errors(r.item, r.errors,
                        {{"#[vorle(content = \"...\")] can only be used on enums", "struct"},
                         {"#[vorle(untagged)] can only be used on enums", "struct"}});
    EXPECT_EQ(r.attrs.tag().kind, Tagging::Kind::External);
}

// The clash between the two keys is tested before the shape of the item, so `struct S` with both
// gets the two clash errors and no complaint about not being an enum. A single key on a struct or
// union is reported at the item keyword, not at the attribute. Each failing row ends with None.
TEST(DecideIdentifier, Table) {
    const char* both = "#[vorle(field_identifier)] and #[vorle(variant_identifier)] cannot both be set";
    const char* field_msg = "#[vorle(field_identifier)] can only be used on an enum";
    const char* variant_msg = "#[vorle(variant_identifier)] can only be used on an enum";
    struct Case {
        const char* text;
        IdentifierKind kind;
        std::vector<test::Err> errors;
    } cases[] = {
        {"enum E { A }", IdentifierKind::None, {}},
        {"#[vorle(field_identifier)] enum E { A }", IdentifierKind::Field, {}},
        {"#[vorle(variant_identifier)] enum E { A }", IdentifierKind::Variant, {}},
        {"#[vorle(variant_identifier, field_identifier)] enum E { A }", IdentifierKind::None,
         {{both, "field_identifier"}, {both, "variant_identifier"}}},
        {"#[vorle(variant_identifier, field_identifier)] struct S;", IdentifierKind::None,
         {{both, "field_identifier"}, {both, "variant_identifier"}}},
        {"#[vorle(field_identifier)] struct S;", IdentifierKind::None, {{field_msg, "struct"}}},
        {"#[vorle(field_identifier)] union U { a: u8 }", IdentifierKind::None, {{field_msg, "union"}}},
        {"#[vorle(variant_identifier)] struct S { a: u8 }", IdentifierKind::None, {{variant_msg, "struct"}}},
        {"#[vorle(variant_identifier)] union U { a: u8 }", IdentifierKind::None, {{variant_msg, "union"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Read r(c.text);
        EXPECT_EQ(r.attrs.identifier(), c.kind);
        test::expect_errors(r.item, r.errors, c.errors);
    }
}

}  // namespace
