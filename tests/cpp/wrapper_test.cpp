/*
 * The generated `try` macro and the const block that wraps derived code are compared with Rust
 * text lexed by the test. Both wrapper tests splice in the same macro text, so a change to the
 * macro affects all three tests. Token comparison ignores spans, which is why they are checked
 * separately.
 */
#include <gtest/gtest.h>

#include "dummy.hpp"
#include "syntax/parse.hpp"
#include "test_util.hpp"
#include "try_.hpp"

using namespace syntax;

namespace {

constexpr const char* try_macro =
    "#[allow(unused_macros)] macro_rules! try { ($__expr:expr) => { match $__expr { "
    "_vorle::export::Ok(__val) => __val, _vorle::export::Err(__err) => { return _vorle::export::Err(__err); } } } }";

TEST(Wrapper, TryMacroIsExactlyTheDefinition) {
    auto ts = try_::replacement();
    EXPECT_TOKENS(ts, try_macro);
    for (Span s : spans_of(ts)) EXPECT_EQ(s, call_site);
    // `$` stands alone before `__expr`, and `try` is a plain identifier.
    const auto& body = std::get<Group>(ts[5]).inner();
    // The attribute takes two trees, `#` and its brackets, which puts `try` at index 4 and the
    // macro's braces at 5. Their first tree is the parenthesised matcher.
    const auto& matcher = std::get<Group>(body[0]).inner();
    EXPECT_EQ(std::get<Punct>(matcher[0]).spacing, Spacing::Alone);
    EXPECT_FALSE(std::get<Ident>(ts[4]).raw);
}

// A null path selects the `extern crate` form.
TEST(Wrapper, WithoutCratePathTheRuntimeIsReachedByName) {
    auto code = test::toks("impl X for Y {}");
    std::string expected = std::string("#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)] "
                                       "const _: () = { #[allow(rust_2018_idioms, clippy::useless_attribute)] "
                                       "extern crate vorle as _vorle; ") +
                           try_macro + " impl X for Y {} };";
    EXPECT_TOKENS(dummy::wrap_in_const(nullptr, code), expected);
}

TEST(Wrapper, CratePathKeepsItsSpansAndDropsTheExternCrate) {
    // Numbering gives `my` 50, the two colons 51 and 52, and `rt` 53. After `use` these stand at
    // indices 1 to 4 of the block, and the generated `as` follows at 5.
    auto path = parse_path(test::numbered("my::rt", 50));
    ASSERT_TRUE(path.ok());
    auto ts = dummy::wrap_in_const(&*path, {});
    std::string expected = std::string("#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)] "
                                       "const _: () = { use my::rt as _vorle; ") +
                           try_macro + " };";
    EXPECT_TOKENS(ts, expected);
    const auto& body = std::get<Group>(ts[9]).inner();
    EXPECT_EQ(span_of(body[1]), 50u);
    EXPECT_EQ(span_of(body[4]), 53u);
    EXPECT_EQ(span_of(body[5]), call_site);
}

}  // namespace
