/*
 * Turns errors into `compile_error` invocations and checks their tokens and spans, then runs both
 * derives on an item they cannot expand.
 */
#include <gtest/gtest.h>

#include "lib.hpp"
#include "test_util.hpp"

using namespace syntax;

namespace {

TEST(Lib, EachErrorIsOneCompileErrorInvocationInOrder) {
    auto ts = to_compile_errors({Error{"first \"quoted\" \\", 3, 4}, Error{"same", 5, 5}, Error{"same", 5, 5}});
    EXPECT_TOKENS(ts, R"(compile_error ! { "first \"quoted\" \\" } compile_error ! { "same" } compile_error ! { "same" })");
    // Four spans per error: the name and `!` take the start, the braces and literal the end, so
    // 3..4 gives 3, 3, 4, 4.
    EXPECT_EQ(spans_of(ts), (std::vector<Span>{3, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(std::get<Punct>(ts[1]).spacing, Spacing::Alone);
    const auto& lit = std::get<Literal>(std::get<Group>(ts[2]).inner()[0]);
    EXPECT_EQ(lit.form, LiteralForm::String);
    EXPECT_EQ(lit.value, "first \"quoted\" \\");
}

TEST(Lib, AnItemThatDoesNotParseGivesOneErrorAndNoExpansion) {
    for (auto derive : {derive_serialize, derive_deserialize}) {
        auto ts = derive(test::numbered("fn f() {}"));
        ASSERT_EQ(ts.size(), 3u);
        EXPECT_EQ(std::get<Ident>(ts[0]).text, "compile_error");
    }
}

}  // namespace
