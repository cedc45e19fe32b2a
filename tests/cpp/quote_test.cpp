/*
 * Checks the token templates: text is lexed, and each `#name` is replaced by the value passed
 * under that name. Tokens spelled out in a template get the call site or the span given to
 * `QUOTE_SPANNED`, whereas interpolated ones keep theirs. Repetitions, optional values and joint
 * spacing are compared with expected tokens, and mistakes in a template have to panic.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "panic.hpp"
#include "syntax/quote.hpp"
#include "test_util.hpp"

using namespace syntax;

namespace {

TEST(Quote, SpelledOutTokensAreTheLexedTextAtTheCallSite) {
    auto ts = QUOTE("impl _vorle::Serialize for S { fn f(&self) -> u8 { 0 } }");
    EXPECT_TOKENS(ts, "impl _vorle::Serialize for S { fn f(&self) -> u8 { 0 } }");
    for (Span s : spans_of(ts)) EXPECT_EQ(s, call_site);
}

TEST(Quote, InterpolatedTokensKeepTheirSpans) {
    auto ident = make_ident("Point", 7);
    auto ts = QUOTE("struct #ident;", VAR(ident));
    EXPECT_TOKENS(ts, "struct Point;");
    EXPECT_EQ(spans_of(ts), (std::vector<Span>{call_site, 7, call_site}));
}

TEST(Quote, SpannedTemplateSpansOnlyWhatIsSpelledOut) {
    auto ty = test::numbered("u8", 40);
    auto ts = QUOTE_SPANNED(9, "_vorle::Serialize::serialize::<#ty>", VAR(ty));
    EXPECT_TOKENS(ts, "_vorle::Serialize::serialize::<u8>");
    auto spans = spans_of(ts);
    ASSERT_EQ(spans.size(), 12u);
    // The path takes indices 0 to 8 with each `::` as two tokens, `<` is 9, and the interpolated
    // `u8` at 10 is the only token that keeps span 40.
    for (std::size_t i = 0; i < spans.size(); ++i) EXPECT_EQ(spans[i], i == 10 ? 40u : 9u) << i;
}

TEST(Quote, RepetitionSeparators) {
    std::vector<Ident> names{make_ident("a"), make_ident("b"), make_ident("c")};
    std::vector<Ident> none;
    struct Case {
        TokenStream actual;
        const char* expected;
    } cases[] = {
        {QUOTE("(#(#names),*)", VAR(names)), "(a, b, c)"},
        {QUOTE("(#(#names,)*)", VAR(names)), "(a, b, c,)"},
        {QUOTE("#(#names)*", VAR(names)), "a b c"},
        {QUOTE("0 #(+ #names)*", VAR(names)), "0 + a + b + c"},
        {QUOTE("(#(#none),*)", VAR(none)), "()"},
        {QUOTE("(#(#none,)*)", VAR(none)), "()"},
    };
    for (const auto& c : cases) EXPECT_TOKENS(c.actual, c.expected);
}

TEST(Quote, RepetitionZipsListsAndRepeatsScalars) {
    std::vector<Ident> members{make_ident("a"), make_ident("b")};
    std::vector<Ident> bindings{make_ident("__v0"), make_ident("__v1")};
    auto kw = make_ident("ref");
    // The two lists advance together, one element of each per round, while the single `kw` is
    // repeated in both rounds.
    auto ts = QUOTE("{ #(#members : #kw #bindings),* }", VAR(members), VAR(bindings), VAR(kw));
    EXPECT_TOKENS(ts, "{ a : ref __v0 , b : ref __v1 }");
}

TEST(Quote, OptionalValuesPrintNothingWhenAbsent) {
    std::optional<Ident> mut_ = make_ident("mut");
    std::optional<Ident> absent;
    // `Arg` names the placeholder explicitly, where `VAR` takes the variable's own name.
    EXPECT_TOKENS(QUOTE("let #m x;", Arg("m", mut_)), "let mut x;");
    EXPECT_TOKENS(QUOTE("let #m x;", Arg("m", absent)), "let x;");
}

TEST(Quote, HashBeforeOtherTokensIsPlain) {
    EXPECT_TOKENS(QUOTE("#[automatically_derived] #!x"), "#[automatically_derived] #!x");
}

TEST(Quote, PunctuationBeforeAnInterpolationIsNotJoined) {
    auto value = make_ident("v");
    auto ts = QUOTE("&#value", VAR(value));
    ASSERT_EQ(ts.size(), 2u);
    // The lexer alone cannot tell what will follow `&`, so it must not be marked as joined to the
    // inserted value.
    EXPECT_EQ(std::get<Punct>(ts[0]).spacing, Spacing::Alone);
}

TEST(Quote, LifetimesAndPathsKeepTheirJointSpacing) {
    auto ts = QUOTE("&'__a T ::x");
    ASSERT_EQ(ts.size(), 7u);
    // The apostrophe at index 1 is joined to its name, and the first colon of `::` at index 4 to
    // the second.
    EXPECT_EQ(std::get<Punct>(ts[1]).spacing, Spacing::Joint);
    EXPECT_EQ(std::get<Punct>(ts[4]).spacing, Spacing::Joint);
    EXPECT_EQ(std::get<Punct>(ts[5]).spacing, Spacing::Alone);
}

TEST(Quote, TemplateMistakesPanic) {
    std::vector<Ident> two{make_ident("a"), make_ident("b")};
    std::vector<Ident> one{make_ident("a")};
    // The four mistakes are an unknown name, a list used outside a repetition, lists of unequal
    // length (2 and 1), and a repetition without any variable to set its count.
    EXPECT_THROW(QUOTE("#missing"), Panic);
    EXPECT_THROW(QUOTE("#two", VAR(two)), Panic);
    EXPECT_THROW(QUOTE("#(#two #one)*", VAR(two), VAR(one)), Panic);
    EXPECT_THROW(QUOTE("#(x)*"), Panic);
}

}  // namespace
