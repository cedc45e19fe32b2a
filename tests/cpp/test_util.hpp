// Shared helpers of the unit tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "internals/ctxt.hpp"
#include "syntax/lex.hpp"
#include "syntax/parse.hpp"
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

// The item a fixture's tokens hold; an empty one, after a test failure,
// when they do not parse.
inline syntax::DeriveInput item_of(const syntax::TokenStream& tokens) {
    auto r = syntax::parse_derive_input(tokens);
    if (!r) {
        ADD_FAILURE() << "fixture does not parse: " << r.error().message;
        return {};
    }
    return std::move(*r);
}

// The messages alone, in order.
inline std::vector<std::string> messages(const internals::ctxt::Errors& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.message);
    return out;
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
