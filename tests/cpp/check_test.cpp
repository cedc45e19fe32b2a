/*
 * Checks the rules about which attributes may appear together on a container, its variants and its
 * fields. Each case builds the model of one item and compares the complete list of messages, so
 * order and repetition count as much as wording. Checking does not stop at the first problem, and
 * the container is still returned next to the errors. Most rules give the same answer for both
 * derives; the transparent rules do not and are run for each. The closing test looks at the source
 * range an error points to instead of its text.
 */
#include <gtest/gtest.h>

#include "model_util.hpp"

using internals::Derive;
using namespace syntax;

namespace {

using Messages = std::vector<std::string>;

// An item and the messages it must produce, in order. An empty list means the item is accepted, so
// a case guards against false alarms as well.
struct Case {
    const char* item;
    Messages messages;
};

// Expects a container even for a faulty item, because these rules report conflicts between
// attributes and do not prevent the model from being built.
void expect_messages(const Case& c, Derive derive = Derive::Serialize) {
    SCOPED_TRACE(c.item);
    auto m = test::model_of(c.item, derive);
    EXPECT_TRUE(m.cont);
    EXPECT_EQ(m.messages(), c.messages);
}

// The numbers in the table are branches tried in order, and the first that fits a variant settles
// it. On an untagged enum that hides the position and style complaints. Each variant is judged
// separately, so one enum can give several messages. `B(String)` with `other` in a field
// identifier is refused as not being a unit variant, although without `other` a last newtype
// variant is allowed as the catch-all.
TEST(Check, IdentifierTable) {
    const std::string last = "#[vorle(other)] must be on the last variant";
    const std::string unit = "#[vorle(other)] must be on a unit variant";
    Case cases[] = {
        // 1: no `other` in a variant identifier
        {"#[vorle(variant_identifier)] enum E { A, #[vorle(other)] B }",
         {"#[vorle(other)] may not be used on a variant identifier"}},
        // 2: untagged, whatever the style and position
        {"#[vorle(untagged)] enum E { #[vorle(other)] A, B }", {"#[vorle(other)] cannot appear on untagged enum"}},
        {"#[vorle(untagged)] enum E { A, #[vorle(other)] B(u8) }", {"#[vorle(other)] cannot appear on untagged enum"}},
        // 3 and 4: a unit `other` must come last
        {"enum E { #[vorle(other)] A, B }", {last}},
        {"#[vorle(field_identifier)] enum E { #[vorle(other)] A, B }", {last}},
        {"enum E { A, #[vorle(other)] B }", {}},
        {"#[vorle(tag = \"t\")] enum E { A, #[vorle(other)] B }", {}},
        // 5
        {"enum E { #[vorle(other)] A(u8), #[vorle(other)] B { x: u8 }, #[vorle(other)] C() }", {unit, unit, unit}},
        {"#[vorle(field_identifier)] enum E { A, #[vorle(other)] B(String) }", {unit}},
        // 6 and 7
        {"enum E { A, B(u8), C { x: u8 } }", {}},
        {"#[vorle(field_identifier)] enum E { A, B }", {}},
        {"#[vorle(variant_identifier)] enum E { A, B }", {}},
        // 8 and 9: a catch-all newtype must come last
        {"#[vorle(field_identifier)] enum E { r#A(String), B }", {"`r#A` must be the last variant"}},
        {"#[vorle(field_identifier)] enum E { A, B(String) }", {}},
        // 10 and 11
        {"#[vorle(field_identifier)] enum E { A { x: u8 }, B(u8, u8), C }",
         {"#[vorle(field_identifier)] may only contain unit variants",
          "#[vorle(field_identifier)] may only contain unit variants"}},
        {"#[vorle(variant_identifier)] enum E { A(u8), B { x: u8 }, C() }",
         {"#[vorle(variant_identifier)] may only contain unit variants",
          "#[vorle(variant_identifier)] may only contain unit variants",
          "#[vorle(variant_identifier)] may only contain unit variants"}},
    };
    for (const auto& c : cases) expect_messages(c);
}

// A function on a variant handles all its fields, so it cannot be combined with skipping the
// variant or a field on the same side. `with` sets both functions and `skip` sets both skips,
// which gives one message per side. Skips for the other side do not matter: `skip_deserializing`
// on field #1 is fine next to `serialize_with`. `skip_serializing` and `skip_serializing_if` on
// one field are reported separately. Unnamed fields appear as `#0`, named ones in backquotes.
TEST(Check, VariantFunctionsAgainstSkippedFields) {
    Case cases[] = {
        {"enum E { #[vorle(with = \"m\", skip)] A }",
         {"variant `A` cannot have both #[vorle(serialize_with)] and #[vorle(skip_serializing)]",
          "variant `A` cannot have both #[vorle(deserialize_with)] and #[vorle(skip_deserializing)]"}},
        {"enum E { #[vorle(serialize_with = \"f\")] A(#[vorle(skip_serializing, skip_serializing_if = \"g\")] u8, "
         "#[vorle(skip_deserializing)] u8) }",
         {"variant `A` cannot have both #[vorle(serialize_with)] and a field #0 marked with #[vorle(skip_serializing)]",
          "variant `A` cannot have both #[vorle(serialize_with)] and a field #0 marked with "
          "#[vorle(skip_serializing_if)]"}},
        {"enum E { #[vorle(deserialize_with = \"f\")] A { #[vorle(skip)] x: u8, #[vorle(skip_serializing)] y: u8 } }",
         {"variant `A` cannot have both #[vorle(deserialize_with)] and a field `x` marked with "
          "#[vorle(skip_deserializing)]"}},
        {"enum E { #[vorle(skip)] A { #[vorle(skip)] x: u8 } }", {}},
    };
    for (const auto& c : cases) expect_messages(c);
}

// An internal tag sits in the same map as the variant's fields, so a field of that name would
// clash with it. The names of both sides count, whichever derive runs, so `rename` with
// `skip_serializing` still conflicts through the deserialize name. Aliases exist for deserializing
// only and drop out with `skip_deserializing`. Newtype variants have no field names to compare,
// and a struct is not checked.
TEST(Check, InternalTagAgainstFieldNames) {
    const std::string conflict = "variant field name `type` conflicts with internal tag";
    Case cases[] = {
        {"#[vorle(tag = \"type\")] enum E { A { r#type: u8 } }", {conflict}},
        {"#[vorle(tag = \"type\")] enum E { A { #[vorle(alias = \"type\")] x: u8 } }", {conflict}},
        {"#[vorle(tag = \"type\")] enum E { A { #[vorle(alias = \"type\", skip_deserializing)] x: u8 } }", {}},
        {"#[vorle(tag = \"type\")] enum E { A { #[vorle(rename = \"type\", skip_serializing)] x: u8 } }", {conflict}},
        {"#[vorle(tag = \"type\")] enum E { A { #[vorle(rename = \"type\", skip)] x: u8 } }", {}},
        {"#[vorle(tag = \"type\")] enum E { A(Inner), B }", {}},
        {"#[vorle(tag = \"type\")] enum E { A { r#type: u8 }, B { #[vorle(rename = \"type\")] x: u8 } }", {conflict}},
        {"#[vorle(tag = \"Type\")] enum E { A { r#type: u8 } }", {}},
        // Names are compared after renaming.
        {"#[vorle(tag = \"fieldOne\")] enum E { #[vorle(rename_all = \"camelCase\")] A { field_one: u8 } }",
         {"variant field name `fieldOne` conflicts with internal tag"}},
        {"#[vorle(tag = \"type\")] struct S { r#type: u8 }", {}},
    };
    for (const auto& c : cases) expect_messages(c);
}

// Tag and content are two keys of one map and must differ. The comparison is case-sensitive, so
// `t` and `T` can be used together.
TEST(Check, AdjacentTagAndContentMustDiffer) {
    Case cases[] = {
        {"#[vorle(tag = \"t\", content = \"t\")] enum E { A }",
         {"enum tags `t` for type and content conflict with each other"}},
        {"#[vorle(tag = \"t\", content = \"T\")] enum E { A }", {}},
    };
    for (const auto& c : cases) expect_messages(c);
}

// A misplaced getter is reported once for the whole container, however many fields have one: two
// getters give a single message in the first case. `flatten` is reported for each field instead,
// with the wording chosen by the style of the struct or variant: two fields give the tuple
// message, one the newtype message. A named field such as `c` in variant C may be flattened.
TEST(Check, GettersAndFlatten) {
    Case cases[] = {
        {"struct S { #[vorle(getter = \"a\")] a: u8, #[vorle(getter = \"b\")] b: u8 }",
         {"#[vorle(getter = \"...\")] can only be used in structs that have #[vorle(remote = \"...\")]"}},
        {"#[vorle(remote = \"R\")] struct S { #[vorle(getter = \"a\")] a: u8 }", {}},
        {"#[vorle(remote = \"R\")] enum E { A { #[vorle(getter = \"a\")] a: u8 }, B(#[vorle(getter = \"b\")] u8) }",
         {"#[vorle(getter = \"...\")] is not allowed in an enum"}},
        {"struct S(#[vorle(flatten)] A, #[vorle(flatten)] B);",
         {"#[vorle(flatten)] cannot be used on tuple structs", "#[vorle(flatten)] cannot be used on tuple structs"}},
        {"struct S(#[vorle(flatten)] A);", {"#[vorle(flatten)] cannot be used on newtype structs"}},
        {"enum E { A(#[vorle(flatten)] A, u8), B(#[vorle(flatten)] B), C { #[vorle(flatten)] c: C } }",
         {"#[vorle(flatten)] cannot be used on tuple structs", "#[vorle(flatten)] cannot be used on newtype structs"}},
    };
    for (const auto& c : cases) expect_messages(c);
}

// The two derives count different fields. Serializing leaves out skipped fields, and deserializing
// also leaves out fields with a default; `PhantomData` counts for neither. With `default` on the
// one field, serializing has its field while deserializing has none left. With `skip_serializing`
// on `a`, serializing sees just `b`, while deserializing sees both and reports too many.
TEST(Check, TransparentAndConversions) {
    const std::string enum_ = "#[vorle(transparent)] is not allowed on an enum";
    const std::string at_most = "#[vorle(transparent)] requires struct to have at most one transparent field";
    const std::string ser_none = "#[vorle(transparent)] requires at least one field that is not skipped";
    const std::string de_none =
        "#[vorle(transparent)] requires at least one field that is neither skipped nor has a default";
    struct TwoWay {
        const char* item;
        Messages ser, de;
    } cases[] = {
        {"#[vorle(transparent)] struct S { a: u8, p: PhantomData<u8> }", {}, {}},
        {"#[vorle(transparent)] struct S { a: u8, b: u8 }", {at_most}, {at_most}},
        {"#[vorle(transparent)] struct S { #[vorle(default)] a: u8 }", {}, {de_none}},
        {"#[vorle(transparent)] struct S { #[vorle(skip_serializing)] a: u8, b: u8 }", {}, {at_most}},
        {"#[vorle(transparent)] struct S {}", {ser_none}, {de_none}},
        {"#[vorle(transparent)] struct S();", {ser_none}, {de_none}},
        {"#[vorle(transparent)] struct S(std::marker::PhantomData<u8>);", {ser_none}, {de_none}},
        {"#[vorle(transparent)] struct S;",
         {"#[vorle(transparent)] is not allowed on a unit struct"},
         {"#[vorle(transparent)] is not allowed on a unit struct"}},
        {"#[vorle(transparent, from = \"u8\")] enum E { A(u8) }",
         {"#[vorle(transparent)] is not allowed with #[vorle(from = \"...\")]", enum_},
         {"#[vorle(transparent)] is not allowed with #[vorle(from = \"...\")]", enum_}},
        {"#[vorle(transparent, from = \"u8\", try_from = \"u8\", into = \"u8\")] struct S(u8);",
         {"#[vorle(transparent)] is not allowed with #[vorle(from = \"...\")]",
          "#[vorle(transparent)] is not allowed with #[vorle(try_from = \"...\")]",
          "#[vorle(transparent)] is not allowed with #[vorle(into = \"...\")]",
          "#[vorle(from = \"...\")] and #[vorle(try_from = \"...\")] conflict with each other"},
         {"#[vorle(transparent)] is not allowed with #[vorle(from = \"...\")]",
          "#[vorle(transparent)] is not allowed with #[vorle(try_from = \"...\")]",
          "#[vorle(transparent)] is not allowed with #[vorle(into = \"...\")]",
          "#[vorle(from = \"...\")] and #[vorle(try_from = \"...\")] conflict with each other"}},
    };
    for (const auto& c : cases) {
        expect_messages({c.item, c.ser}, Derive::Serialize);
        expect_messages({c.item, c.de}, Derive::Deserialize);
    }
}

// Which fields the transparent check marked, per derive.
std::vector<bool> marked(const char* item, Derive derive) {
    auto m = test::model_of(item, derive);
    std::vector<bool> out;
    // Reads the container without testing for it, so the item must be one that yields a model. The
    // flags follow field order.
    for (const auto& f : m.cont->data.fields) out.push_back(f.attrs.transparent());
    return out;
}

// The mark tells later code which field stands for the whole struct. It is set only when exactly
// one field qualifies: with both `a` and `b` eligible none is marked, and without the attribute a
// one-field struct is not marked either.
TEST(Check, TransparentMarksTheOneField) {
    EXPECT_EQ(marked("#[vorle(transparent)] struct S { p: PhantomData<u8>, a: u8 }", Derive::Serialize),
              (std::vector<bool>{false, true}));
    EXPECT_EQ(marked("#[vorle(transparent)] struct S { a: u8, b: u8 }", Derive::Serialize),
              (std::vector<bool>{false, false}));
    auto skipped = "#[vorle(transparent)] struct S { #[vorle(skip_deserializing)] a: u8, b: u8 }";
    // `skip_deserializing` takes `a` out of the count for this derive, which leaves `b` as the one
    // transparent field.
    EXPECT_EQ(marked(skipped, Derive::Deserialize), (std::vector<bool>{false, true}));
    EXPECT_EQ(marked("struct S(u8);", Derive::Serialize), (std::vector<bool>{false}));
}

// The item breaks three rules at different levels, so each error should cover a different range of
// tokens. Numbering the tokens makes those ranges comparable by their first and last spans. The
// errors also show the order of the checks: flatten, then `other`, then the tag names.
TEST(Check, ErrorsSpanTheItemTheVariantOrTheField) {
    auto tokens = test::numbered(R"(
        #[vorle(tag = "t", content = "t")]
        enum E {
            A(#[vorle(flatten)] u8, u8),
            #[vorle(other)] B(u8) = 1,
        }
    )");
    auto m = test::model_of(tokens);
    // Has to stop the test when the count is off, since the errors are read by index below.
    ASSERT_EQ(m.errors.size(), 3u);
    const auto& e = std::get<DataEnum>(m.item->data);
    // Gives the range an error should cover for a piece of syntax. The stream must not be empty. A
    // group at the end counts as one token with its own span, so the whole item ends at its brace
    // group and not at a token inside it.
    auto first_last = [](const TokenStream& ts) { return std::pair{span_of(ts.front()), span_of(ts.back())}; };
    // The field, the variant with its discriminant, then the whole item.
    EXPECT_EQ(m.errors[0].message, "#[vorle(flatten)] cannot be used on tuple structs");
    // Printing the field includes its attributes, so the range starts at the `#` of
    // `#[vorle(flatten)]` and not at the type.
    EXPECT_EQ(std::pair(m.errors[0].start, m.errors[0].end), first_last(tokens_of(e.variants[0].fields.fields[0])));
    EXPECT_EQ(m.errors[1].message, "#[vorle(other)] must be on a unit variant");
    EXPECT_EQ(std::pair(m.errors[1].start, m.errors[1].end), first_last(tokens_of(e.variants[1])));
    EXPECT_EQ(std::pair(m.errors[2].start, m.errors[2].end), first_last(tokens));
}

}  // namespace
