// What the Deserialize expansion rejects before generating: a struct whose
// last field is a slice, and a lifetime named 'de that the impl would
// declare again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "de/precondition.hpp"
#include "test_util.hpp"

namespace {

struct Recorded {
    std::vector<std::string> messages;
    std::vector<syntax::Span> starts;
};

Recorded preconditions_of(const char* text) {
    auto item = test::item_of(test::numbered(text));
    internals::ctxt::Ctxt cx;
    auto cont = internals::ast::Container::from_ast(cx, item, internals::Derive::Deserialize);
    EXPECT_TRUE(cont.has_value());
    if (cont) de::precondition(cx, *cont);
    auto errors = cx.check();
    Recorded r;
    for (const auto& e : errors) {
        r.messages.push_back(e.message);
        r.starts.push_back(e.start);
    }
    return r;
}

const char* const sized = "cannot deserialize a dynamically sized struct";
const char* const de = "cannot deserialize when there is a lifetime parameter called 'de";

TEST(DePrecondition, OnlyASliceAsLastFieldIsUnsized) {
    struct Case {
        const char* item;
        bool rejected;
    } cases[] = {
        {"struct S([u8]);", true},
        {"struct S { a: u8, b: [u8] }", true},
        {"struct S(u8, [String]);", true},
        {"struct S { a: [u8], b: u8 }", false},
        {"struct S(Box<[u8]>);", false},
        {"struct S { a: u8, b: str }", false},
        {"struct S { a: u8, b: dyn Fn() }", false},
        {"struct S;", false},
        {"struct S {}", false},
        {"enum E { A([u8]) }", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto r = preconditions_of(c.item);
        if (c.rejected) {
            EXPECT_EQ(r.messages, std::vector<std::string>{sized});
            // Over the whole item.
            EXPECT_EQ(r.starts, std::vector<syntax::Span>{1});
        } else {
            EXPECT_TRUE(r.messages.empty());
        }
    }
}

TEST(DePrecondition, DeLifetimeUnlessTheImplIsForStatic) {
    // struct=1 S=2 <=3 '=4 a=5 ,=6 '=7 de=8
    auto r = preconditions_of("struct S<'a, 'de: 'a, 'de2> { a: &'a str, d: &'de str }");
    EXPECT_EQ(r.messages, std::vector<std::string>{de});
    EXPECT_EQ(r.starts, std::vector<syntax::Span>{7});
    // No field borrows: the impl still declares 'de.
    EXPECT_EQ(preconditions_of("struct S<'de> { p: std::marker::PhantomData<&'de ()> }").messages,
              std::vector<std::string>{de});
    EXPECT_TRUE(preconditions_of("struct S<'de> { s: &'static str, p: std::marker::PhantomData<&'de ()> }")
                    .messages.empty());
    // A skipped field's 'static borrow does not count.
    EXPECT_EQ(preconditions_of("struct S<'de> { #[vorle(skip)] s: &'static str, d: &'de str }").messages,
              std::vector<std::string>{de});
    EXPECT_TRUE(preconditions_of("struct S<'de2> { d: &'de2 str }").messages.empty());
    // Both, the sized one first.
    EXPECT_EQ(preconditions_of("struct S<'de> { a: &'de str, b: [u8] }").messages, (std::vector<std::string>{sized, de}));
}

}  // namespace
