/*
 * Checks how an expression or block fragment prints when it stands as an expression, as statements
 * or as the body of a match arm, comparing the printed tokens, and in one test their spans, with
 * what is expected.
 */
#include <gtest/gtest.h>

#include "fragment.hpp"
#include "syntax/quote.hpp"
#include "test_util.hpp"

using namespace fragment;

namespace {

TEST(Fragment, Printers) {
    auto expr = Fragment::expr(test::toks("f(x)"));
    auto block = Fragment::block(test::toks("let a = 1; a"));
    auto empty = Fragment::block({});
    struct Case {
        syntax::TokenStream actual;
        const char* expected;
    } cases[] = {
        {syntax::tokens_of(Expr{expr}), "f(x)"},
        {syntax::tokens_of(Expr{block}), "{ let a = 1; a }"},
        {syntax::tokens_of(Expr{empty}), "{}"},
        {syntax::tokens_of(Stmts{expr}), "f(x)"},
        {syntax::tokens_of(Stmts{block}), "let a = 1; a"},
        {syntax::tokens_of(Match{expr}), "f(x),"},
        {syntax::tokens_of(Match{block}), "{ let a = 1; a }"},
    };
    for (const auto& c : cases) EXPECT_TOKENS(c.actual, c.expected);
}

TEST(Fragment, ArmsStayValidWhateverTheirKinds) {
    std::vector<Match> bodies{Match{Fragment::expr(test::toks("1"))}, Match{Fragment::block(test::toks("f(); 2"))},
                              Match{Fragment::expr(test::toks("3"))}};
    std::vector<syntax::Ident> pats{syntax::make_ident("A"), syntax::make_ident("B"), syntax::make_ident("C")};
    // The repetition has no separator, so each body has to end its own arm: `1` and `3` bring a
    // comma, while the block brings braces and no comma.
    auto ts = QUOTE("match x { #(#pats => #bodies)* }", VAR(pats), VAR(bodies));
    EXPECT_TOKENS(ts, "match x { A => 1, B => { f(); 2 } C => 3, }");
}

TEST(Fragment, OwnTokensKeepTheirSpans) {
    auto f = Fragment::block(test::numbered("x", 5));
    auto ts = syntax::tokens_of(Expr{f});
    // The braces that `Expr` puts around the block carry `call_site`; the `x` inside keeps its own
    // span, 5.
    EXPECT_EQ(syntax::spans_of(ts), (std::vector<syntax::Span>{syntax::call_site, 5}));
}

}  // namespace
