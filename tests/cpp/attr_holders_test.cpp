/*
 * Checks how attribute keys are recognised and how their values are held until the parser collects
 * them. A key path is compared with a symbol, and its value then goes into a holder that knows its
 * symbol and the shared error context. `Attr` and `BoolAttr` report a repeated key when it is set,
 * whereas `VecAttr` accepts repetitions and judges them when it is read.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/attr_holders.hpp"
#include "internals/symbol.hpp"
#include "syntax/parse.hpp"

using internals::attr::Attr;
using internals::attr::BoolAttr;
using internals::attr::VecAttr;
using internals::ctxt::Ctxt;
namespace sym = internals::symbol;

namespace {

// A text that does not parse fails the test but still yields an empty path, so the remaining rows
// run.
syntax::Path path(std::string_view text) {
    auto r = syntax::parse_path(test::toks(text));
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? *r : syntax::Path{};
}

// A path equals a symbol only as one plain segment: a raw prefix, leading `::`, further segment,
// generic argument or different case breaks the match.
TEST(Symbol, MatchesOnlyTheBareIdentifier) {
    struct Case {
        const char* path;
        bool matches;
    } cases[] = {
        {"rename", true}, {"r#rename", false}, {"::rename", false}, {"rename::x", false},
        {"Rename", false}, {"rename<T>", false}, {"renamed", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(path(c.path) == sym::RENAME, c.matches) << c.path;
        EXPECT_EQ(path(c.path) != sym::RENAME, !c.matches) << c.path;
    }
    EXPECT_TRUE(path("crate") == sym::CRATE);
    EXPECT_EQ(sym::to_string(sym::SKIP_SERIALIZING_IF), "skip_serializing_if");
}

// Three keys of one holder, spanned so that each error can be told apart.
struct Keys {
    // The spans count from 1, so `key(0)` carries span 1 and an error on `transparent@2` belongs
    // to `key(1)`.
    syntax::TokenStream tokens = test::numbered("transparent transparent transparent");
    syntax::TokenStream key(std::size_t i) const {
        syntax::TokenStream out;
        out.push(tokens[i]);
        return out;
    }
};

TEST(Attr, FirstValueWinsAndEachLaterKeyIsReported) {
    Keys keys;
    Ctxt cx;
    auto a = Attr<std::string>::none(cx, sym::RENAME);
    a.set(keys.key(0), "a");
    a.set(keys.key(1), "b");
    a.set(keys.key(2), "c");
    auto got = a.get_with_tokens();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->second, "a");
    // The stored tokens are those of the winning key, not of the later ones.
    EXPECT_EQ(syntax::spans_of(got->first), std::vector<syntax::Span>{1});
    test::expect_errors(keys.tokens, cx.check(),
                        {{"duplicate vorle attribute `rename`", "transparent@2"},
                         {"duplicate vorle attribute `rename`", "transparent@3"}});
}

TEST(Attr, SetOptWithoutValueAndSetIfNoneNeverRecord) {
    Keys keys;
    Ctxt cx;
    auto a = Attr<int>::none(cx, sym::DEFAULT);
    // An absent value leaves the holder empty, so the `set_if_none` that follows can still fill
    // it.
    a.set_opt(keys.key(0), std::nullopt);
    a.set_if_none(1);
    a.set_if_none(2);
    a.set_opt(keys.key(1), 3);  // already set: a duplicate
    auto got = a.get_with_tokens();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->second, 1);
    EXPECT_TRUE(got->first.is_empty());  // set_if_none keeps no key tokens
    test::expect_errors(keys.tokens, cx.check(), {{"duplicate vorle attribute `default`", "transparent@2"}});
}

// Reading moves the value out, so a second `get` finds nothing.
TEST(Attr, GetConsumes) {
    Ctxt cx;
    auto a = Attr<int>::none(cx, sym::TAG);
    EXPECT_FALSE(a.get_with_tokens());
    a.set_if_none(5);
    EXPECT_EQ(a.get(), 5);
    EXPECT_FALSE(a.get());
    EXPECT_TRUE(cx.check().empty());
}

TEST(BoolAttr, ThreeTimesGivesTwoErrorsOverTheLaterKeys) {
    Keys keys;
    Ctxt cx;
    auto flag = BoolAttr::none(cx, sym::TRANSPARENT);
    EXPECT_FALSE(flag.get());
    for (std::size_t i = 0; i < 3; ++i) flag.set_true(keys.key(i));
    // Unlike `Attr::get`, this leaves the flag in place, and the tokens can still be fetched
    // afterwards.
    EXPECT_TRUE(flag.get());
    auto tokens = flag.get_with_tokens();
    ASSERT_TRUE(tokens);
    EXPECT_EQ(syntax::spans_of(*tokens), std::vector<syntax::Span>{1});
    test::expect_errors(keys.tokens, cx.check(),
                        {{"duplicate vorle attribute `transparent`", "transparent@2"},
                         {"duplicate vorle attribute `transparent`", "transparent@3"}});
}

TEST(VecAttr, AtMostOneReportsOnceOverTheSecondKey) {
    Keys keys;
    Ctxt cx;
    auto v = VecAttr<int>::none(cx, sym::RENAME);
    // Inserting never complains. The single error arises in `at_most_one`, however many extra
    // values there are.
    for (int i = 0; i < 3; ++i) v.insert(keys.key(i), i);
    EXPECT_FALSE(v.at_most_one());
    test::expect_errors(keys.tokens, cx.check(), {{"duplicate vorle attribute `rename`", "transparent@2"}});
}

TEST(VecAttr, AtMostOneSucceedsWithNoneOrOne) {
    Keys keys;
    Ctxt cx;
    auto empty = VecAttr<int>::none(cx, sym::RENAME);
    // The outer optional tells whether the check passed and the inner one whether there was a
    // value, so an empty holder is a success holding nothing.
    auto none = empty.at_most_one();
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    auto single = VecAttr<int>::none(cx, sym::RENAME);
    single.insert(keys.key(0), 7);
    auto one = single.at_most_one();
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, 7);
    EXPECT_TRUE(cx.check().empty());
}

TEST(VecAttr, GetKeepsRepetitionsInOrderAndNeverRecords) {
    Keys keys;
    Ctxt cx;
    auto v = VecAttr<std::string>::none(cx, sym::RENAME);
    v.insert(keys.key(0), "b");
    v.insert(keys.key(1), "a");
    v.insert(keys.key(2), "b");
    // `get` is for keys that may repeat: it neither sorts nor merges, so both `b` entries remain.
    EXPECT_EQ(v.get(), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_TRUE(cx.check().empty());
}

}  // namespace
