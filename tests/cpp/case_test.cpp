/*
 * Checks the renaming rules that turn Rust names into serialized names. A rule is read from its
 * attribute text with `from_str` and applied through one of two methods, because the starting form
 * differs: variants are taken to be PascalCase and fields snake_case. Neither method checks that
 * assumption, so the tables also hold names that break it and record what comes out. Case changes
 * touch ASCII letters only.
 */
#include <gtest/gtest.h>

#include "internals/case.hpp"

using internals::case_::RenameRule;

namespace {

// Each rule is spelled in the style it produces, so matching has to be exact in case, separator
// and surrounding space. `RenameRule::None` stands for no renaming and has no text of its own,
// which is why "None" is refused too.
TEST(RenameRule, FromStrMatchesTheExactTexts) {
    struct Case {
        const char* text;
        RenameRule::Value rule;
    } known[] = {
        {"lowercase", RenameRule::LowerCase},
        {"UPPERCASE", RenameRule::UpperCase},
        {"PascalCase", RenameRule::PascalCase},
        {"camelCase", RenameRule::CamelCase},
        {"snake_case", RenameRule::SnakeCase},
        {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
        {"kebab-case", RenameRule::KebabCase},
        {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
    };
    for (const auto& c : known) {
        auto rule = RenameRule::from_str(c.text);
        ASSERT_TRUE(rule) << c.text;
        EXPECT_TRUE(*rule == c.rule) << c.text;
    }
    for (const char* text : {"Lowercase", "snake-case", "none", "None", "", " snake_case", "snake_case ", "camelcase"})
        EXPECT_FALSE(RenameRule::from_str(text)) << '"' << text << '"';
}

struct Example {
    const char* name;
    RenameRule::Value rule;
    const char* result;
};

// For the separated styles, each uppercase character except the first gets a separator in front,
// with no regard for acronyms or separators already there. `IOError` therefore becomes
// `i_o_error`, and `Foo_Bar` keeps its underscore and gains another before the B, giving
// `foo__bar`.
TEST(RenameRule, Variants) {
    const Example examples[] = {
        {"VariantName", RenameRule::None, "VariantName"},
        {"VariantName", RenameRule::PascalCase, "VariantName"},
        {"VariantName", RenameRule::LowerCase, "variantname"},
        {"VariantName", RenameRule::UpperCase, "VARIANTNAME"},
        {"VariantName", RenameRule::CamelCase, "variantName"},
        {"VariantName", RenameRule::SnakeCase, "variant_name"},
        {"VariantName", RenameRule::ScreamingSnakeCase, "VARIANT_NAME"},
        {"VariantName", RenameRule::KebabCase, "variant-name"},
        {"VariantName", RenameRule::ScreamingKebabCase, "VARIANT-NAME"},
        {"IOError", RenameRule::SnakeCase, "i_o_error"},
        {"V2Beta", RenameRule::SnakeCase, "v2_beta"},
        {"Foo_Bar", RenameRule::SnakeCase, "foo__bar"},
        {"Foo_Bar", RenameRule::KebabCase, "foo--bar"},
        // Whole characters: no `_` before the first one, an uppercase
        // letter outside ASCII gets one but keeps its case.
        {"Ärger", RenameRule::CamelCase, "Ärger"},
        {"Ärger", RenameRule::SnakeCase, "Ärger"},
        {"FooÄpfel", RenameRule::SnakeCase, "foo_Äpfel"},
        {"FooÄpfel", RenameRule::LowerCase, "fooÄpfel"},
        {"0", RenameRule::SnakeCase, "0"},
        {"", RenameRule::CamelCase, ""},
    };
    for (const auto& e : examples)
        EXPECT_EQ(RenameRule(e.rule).apply_to_variant(e.name), e.result) << e.name << " / " << e.rule;
}

// Fields are taken to be in snake_case already, so the lowercase and snake_case rules return them
// unchanged, even `myID`. PascalCase drops each underscore and raises the character after it:
// `_private_x_` becomes `PrivateX`, while in `x_1y` the digit uses up the raise and `y` stays
// small. A name of underscores alone ends up empty, so camelCase must cope with having no first
// character to lower.
TEST(RenameRule, Fields) {
    const Example examples[] = {
        {"field_name", RenameRule::None, "field_name"},
        {"field_name", RenameRule::PascalCase, "FieldName"},
        {"field_name", RenameRule::CamelCase, "fieldName"},
        {"field_name", RenameRule::ScreamingKebabCase, "FIELD-NAME"},
        {"field_name", RenameRule::KebabCase, "field-name"},
        {"field_name", RenameRule::UpperCase, "FIELD_NAME"},
        {"field_name", RenameRule::ScreamingSnakeCase, "FIELD_NAME"},
        {"field_name", RenameRule::SnakeCase, "field_name"},
        {"_private_x_", RenameRule::PascalCase, "PrivateX"},
        {"x_1y", RenameRule::PascalCase, "X1y"},
        {"myID", RenameRule::LowerCase, "myID"},
        {"myID", RenameRule::CamelCase, "myID"},
        {"__", RenameRule::PascalCase, ""},
        {"__", RenameRule::CamelCase, ""},
        {"ärger_x", RenameRule::PascalCase, "ärgerX"},
        {"x_äpfel", RenameRule::CamelCase, "xäpfel"},
    };
    for (const auto& e : examples)
        EXPECT_EQ(RenameRule(e.rule).apply_to_field(e.name), e.result) << e.name << " / " << e.rule;
}

// Unnamed fields are named by their position, and digits have no case or word breaks to change.
// The loop steps through the rules by number, so it relies on `None` being the first enumerator
// and `ScreamingKebabCase` the last; a rule placed outside that range would not be covered.
TEST(RenameRule, PositionsOfUnnamedFieldsNeverChange) {
    for (int v = RenameRule::None; v <= RenameRule::ScreamingKebabCase; ++v) {
        RenameRule rule(static_cast<RenameRule::Value>(v));
        for (const char* pos : {"0", "1", "12"}) {
            EXPECT_EQ(rule.apply_to_field(pos), pos) << v;
            EXPECT_EQ(rule.apply_to_variant(pos), pos) << v;
        }
    }
}

}  // namespace
