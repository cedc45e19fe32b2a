// Shared helpers of the unit tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "syntax/lex.hpp"
#include "syntax/token.hpp"

namespace test {

// Tokens lexed from Rust text, all at the call site.
inline syntax::TokenStream toks(std::string_view text) {
    auto r = syntax::lex(text);
    if (!r) {
        ADD_FAILURE() << "fixture does not lex: " << r.error().message << "\n" << text;
        return {};
    }
    return *r;
}

// The same tokens with a distinct span on every token and group, counting
// from `next`, so that tests can tell which input token an output came from.
inline syntax::TokenStream numbered(const syntax::TokenStream& ts, syntax::Span& next) {
    syntax::TokenStream out;
    for (const auto& tt : ts) {
        syntax::Span span = next++;
        if (const auto* g = std::get_if<syntax::Group>(&tt)) {
            out.push(syntax::Group(g->delimiter, numbered(g->inner(), next), span));
        } else {
            syntax::TokenTree copy = tt;
            syntax::set_span(copy, span);
            out.push(std::move(copy));
        }
    }
    return out;
}

inline syntax::TokenStream numbered(std::string_view text, syntax::Span first = 1) {
    return numbered(toks(text), first);
}

}  // namespace test

// Token sequences compare structurally; the message shows both as text.
#define EXPECT_TOKENS(actual, expected_text)                                                   \
    do {                                                                                       \
        const ::syntax::TokenStream actual_ = (actual);                                        \
        const ::syntax::TokenStream expected_ = ::test::toks(expected_text);                   \
        EXPECT_TRUE(actual_ == expected_) << "actual:   " << ::syntax::to_string(actual_)       \
                                          << "\nexpected: " << ::syntax::to_string(expected_); \
    } while (0)
