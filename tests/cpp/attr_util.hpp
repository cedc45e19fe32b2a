// Helpers of the attribute-reader tests: items parsed from numbered tokens,
// token spans found by text, and error lists compared with their spans.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "internals/attr.hpp"
#include "internals/ctxt.hpp"
#include "syntax/parse.hpp"
#include "test_util.hpp"

namespace test {

namespace detail {

inline bool find_span(const syntax::TokenStream& ts, std::string_view text, int& n, syntax::Span& out) {
    static constexpr const char* open[] = {"(", "{", "[", "<none>"};
    for (const auto& tt : ts) {
        if (const auto* g = std::get_if<syntax::Group>(&tt)) {
            if (open[static_cast<int>(g->delimiter)] == text && --n == 0) {
                out = g->span;
                return true;
            }
            if (find_span(g->inner(), text, n, out)) return true;
        } else if (syntax::to_string(tt) == text && --n == 0) {
            out = syntax::span_of(tt);
            return true;
        }
    }
    return false;
}

}  // namespace detail

// "text" or "text@n": the span of the n-th token (from 1) printed as `text`,
// in reading order; a group is named by its opening delimiter. "<call>" is
// the call site.
inline syntax::Span span_at(const syntax::TokenStream& ts, std::string_view where) {
    if (where == "<call>") return syntax::call_site;
    int n = 1;
    std::string_view text = where;
    if (auto at = where.rfind('@'); at != std::string_view::npos && at > 0) {
        text = where.substr(0, at);
        n = std::stoi(std::string(where.substr(at + 1)));
    }
    syntax::Span span = syntax::call_site;
    if (!detail::find_span(ts, text, n, span)) ADD_FAILURE() << "no token " << where;
    return span;
}

// An item parsed from numbered tokens.
struct Item {
    syntax::TokenStream tokens;
    syntax::DeriveInput input;

    explicit Item(std::string_view text) : tokens(numbered(text)), input(item_of(tokens)) {}
    syntax::Span at(std::string_view where) const { return span_at(tokens, where); }

    const syntax::Variant& variant(std::size_t i) const {
        return std::get<syntax::DataEnum>(input.data).variants[i];
    }
    const syntax::Field& field(std::size_t i) const {
        return std::get<syntax::DataStruct>(input.data).fields.fields[i];
    }
};

// One expected error: its message and the tokens its span starts and ends
// at (`end` empty: the start token).
struct Err {
    std::string message;
    std::string start;
    std::string end = {};
};

inline void expect_errors(const syntax::TokenStream& ts, const internals::ctxt::Errors& actual,
                          const std::vector<Err>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << [&] {
        std::string all;
        for (const auto& e : actual) all += "\n  " + e.message;
        return "errors:" + all;
    }();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].message, expected[i].message) << "error " << i;
        EXPECT_EQ(actual[i].start, span_at(ts, expected[i].start))
            << "start of error " << i << ": " << expected[i].message;
        const std::string& end = expected[i].end.empty() ? expected[i].start : expected[i].end;
        EXPECT_EQ(actual[i].end, span_at(ts, end)) << "end of error " << i << ": " << expected[i].message;
    }
}

inline void expect_errors(const Item& item, const internals::ctxt::Errors& actual, const std::vector<Err>& expected) {
    expect_errors(item.tokens, actual, expected);
}

// The container record of an item, with the errors its reading recorded.
struct ContainerRead {
    Item item;
    internals::attr::Container attrs;
    internals::ctxt::Errors errors;

    explicit ContainerRead(std::string_view text) : item(text) {
        internals::ctxt::Ctxt cx;
        attrs = internals::attr::Container::from_ast(cx, item.input);
        errors = cx.check();
    }
    void expect_errors(const std::vector<Err>& expected) const { test::expect_errors(item, errors, expected); }
};

}  // namespace test
