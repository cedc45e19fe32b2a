/*
 * Checks the error collector that the attribute and model code report into. Errors are recorded
 * one after another and handed over by a single `check`, which must happen before the collector is
 * destroyed. The tests cover both sides of that duty: forgetting `check` panics, and so does
 * recording after it.
 */
#include <gtest/gtest.h>

#include "internals/ctxt.hpp"
#include "panic.hpp"
#include "test_util.hpp"

using internals::ctxt::Ctxt;
using namespace syntax;

namespace {

TEST(Ctxt, CheckWithNothingRecordedSucceedsAndDropsSilently) {
    Ctxt cx;
    EXPECT_TRUE(cx.check().empty());
}

// An error keeps just the first and last span of the tokens it is about. In the first stream `#`
// is 10 and `u8`, the eighth token, is 17. A lone literal or group starts and ends at the same
// span, and an empty stream falls back to the call site. Parser errors bring their own range,
// which is kept.
TEST(Ctxt, ErrorsComeBackInRecordingOrderWithFirstAndLastSpans) {
    Ctxt cx;
    cx.error_spanned_by(test::numbered("#[vorle(x)] a: u8", 10), "first");
    cx.syntax_error(Error{"from the parser", 3, 4});
    cx.error_spanned_by(test::numbered("\"lit\"", 20), "one tree");
    cx.error_spanned_by(test::numbered("{ a }", 30), "a group is one tree");
    cx.error_spanned_by(TokenStream{}, "nothing printed");
    auto errors = cx.check();
    ASSERT_EQ(errors.size(), 5u);
    struct Expected {
        const char* message;
        Span start, end;
    } expected[] = {
        {"first", 10, 17}, {"from the parser", 3, 4}, {"one tree", 20, 20},
        {"a group is one tree", 30, 30}, {"nothing printed", call_site, call_site},
    };
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i].message, expected[i].message);
        EXPECT_EQ(errors[i].start, expected[i].start) << i;
        EXPECT_EQ(errors[i].end, expected[i].end) << i;
    }
}

// The collector is made inside a lambda so that its destructor runs, and throws, within the `try`
// block.
TEST(Ctxt, DroppedWithoutCheckPanics) {
    auto drop_unchecked = [] { Ctxt cx; };
    try {
        drop_unchecked();
        FAIL() << "no panic";
    } catch (const Panic& p) {
        EXPECT_EQ(p.message, "forgot to check for errors");
    }
}

// In C++ an exception that leaves a destructor during unwinding ends the program, so the
// destructor must stay quiet here and let the first panic through.
TEST(Ctxt, DroppedUncheckedWhileAnotherPanicUnwindsStaysSilent) {
    try {
        Ctxt cx;
        panic("the first panic");
    } catch (const Panic& p) {
        EXPECT_EQ(p.message, "the first panic");
    }
}

TEST(Ctxt, RecordingAfterCheckIsAnInternalError) {
    Ctxt cx;
    (void)cx.check();
    EXPECT_THROW(cx.syntax_error(Error{}), Panic);
}

}  // namespace
