// The runtime path of every call made for one field carries that field's
// span (on every token), so that the compiler's type errors point at the
// field; the rest of the statement carries the call site.
#include <gtest/gtest.h>

#include "ser_util.hpp"
#include "syntax_util.hpp"

namespace {

using syntax::Span;

// Every token of every occurrence of `path` in the body of `item`.
std::vector<std::vector<Span>> path_spans(const char* item, const char* path) {
    return test::spans_of_runs(test::ser_body_of(item), path);
}

std::vector<Span> all(std::size_t n, Span s) { return std::vector<Span>(n, s); }

TEST(SerSpans, FieldCallsCarryTheSpanOfTheFieldStart) {
    struct Case {
        const char* item;
        const char* path;
        std::vector<Span> field_starts;  // one per occurrence, in order
    } cases[] = {
        // `a` is token 4; an attribute or a visibility starts the field.
        {"struct S { a: u8 }", "_vorle::ser::SerializeStruct::serialize_field", {4}},
        {R"(struct S { #[vorle(rename = "x")] a: u8 })", "_vorle::ser::SerializeStruct::serialize_field", {4}},
        {"struct S { pub a: u8, pub(crate) b: u8 }", "_vorle::ser::SerializeStruct::serialize_field", {4, 9}},
        {R"(struct S { #[vorle(skip_serializing_if = "p")] a: u8 })", "_vorle::ser::SerializeStruct::skip_field", {4}},
        {"struct T(u8, String);", "_vorle::ser::SerializeTupleStruct::serialize_field", {4, 6}},
        {"struct N(u8);", "_vorle::Serializer::serialize_newtype_struct", {4}},
        {"#[vorle(transparent)] struct W { a: u8 }", "_vorle::Serialize::serialize", {9}},
        {"struct S { #[vorle(flatten)] m: M }", "_vorle::Serialize::serialize", {4}},
        {"struct S { a: u8, #[vorle(flatten)] m: M }", "_vorle::ser::SerializeMap::serialize_entry", {4}},
        // enum=1 E=2 {}=3 A=4 ()=5 u8=6
        {"enum E { A(u8) }", "_vorle::Serializer::serialize_newtype_variant", {6}},
        {"enum E { A(u8, u16) }", "_vorle::ser::SerializeTupleVariant::serialize_field", {6, 8}},
        {"enum E { A { x: u8 } }", "_vorle::ser::SerializeStructVariant::serialize_field", {6}},
        {"#[vorle(untagged)] enum E { A(u8) }", "_vorle::Serialize::serialize", {11}},
        {"#[vorle(untagged)] enum E { A(u8, u16) }", "_vorle::ser::SerializeTuple::serialize_element", {11, 13}},
        // #=1 [..]=2 vorle=3 (..)=4 tag=5 ==6 "t"=7 enum=8 E=9 {}=10 A=11 ()=12 u8=13
        {R"(#[vorle(tag = "t")] enum E { A(u8) })", "_vorle::private::ser::serialize_tagged_newtype", {13}},
        {R"(#[vorle(tag = "t")] enum E { A { x: u8 } })", "_vorle::ser::SerializeStruct::serialize_field", {0, 13}},
        // The tag entry is the call site's, the content the field's.
        {R"(#[vorle(tag = "t", content = "c")] enum E { A(u8) })",
         "_vorle::ser::SerializeStruct::serialize_field",
         {0, 17}},
        {R"(#[vorle(tag = "t")] struct S { a: u8 })", "_vorle::ser::SerializeStruct::serialize_field", {0, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "  /  " + c.path);
        auto found = path_spans(c.item, c.path);
        ASSERT_EQ(found.size(), c.field_starts.size());
        auto len = test::toks(c.path).size();
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], all(len, c.field_starts[i]));
    }
}

TEST(SerSpans, TheRestOfAFieldStatementIsTheCallSite) {
    auto body = test::ser_body_of(R"(struct S { #[vorle(flatten, skip_serializing_if = "p")] m: M, a: u8 })");
    for (const char* run : {"try!", "&mut __vorle_state", "_vorle::private::ser::FlatMapSerializer",
                            "_vorle::Serializer::serialize_map", "if !"}) {
        auto found = test::spans_of_runs(body, run);
        ASSERT_FALSE(found.empty()) << run;
        for (const auto& spans : found) EXPECT_EQ(spans, all(spans.size(), 0)) << run;
    }
    // The member keeps its own span, the predicate the attribute string's.
    auto access = test::spans_of_runs(body, "&self.a");
    ASSERT_EQ(access.size(), 1u);
    EXPECT_EQ(access[0], (std::vector<Span>{0, 0, 0, 17})) << test::dump_spans(body);
    auto pred = test::spans_of_runs(body, "p");
    ASSERT_EQ(pred.size(), 1u);
    EXPECT_EQ(pred[0], std::vector<Span>{12});
}

}  // namespace
