// Helpers of the Serialize expansion tests: the body of a `serialize`
// generated from Rust text, and the spans of a run of tokens in it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "fragment.hpp"
#include "model_util.hpp"
#include "ser/body.hpp"
#include "ser/parameters.hpp"
#include "syntax/print.hpp"

namespace test {

// The statements of the method body. Every input token is numbered from 1,
// so that spans tell which input token an output token came from.
inline syntax::TokenStream ser_body_of(std::string_view item) {
    auto m = model_of(item);
    EXPECT_TRUE(m.errors.empty()) << (m.errors.empty() ? "" : m.errors.front().message);
    if (!m.cont || !m.errors.empty()) return {};
    auto params = ser::Parameters::new_(*m.cont);
    return syntax::tokens_of(fragment::Stmts{ser::serialize_body(*m.cont, params)});
}

namespace detail {
inline bool run_at(const syntax::TokenStream& ts, std::size_t at, const syntax::TokenStream& run) {
    if (at + run.size() > ts.size()) return false;
    for (std::size_t i = 0; i < run.size(); ++i)
        if (!(ts[at + i] == run[i])) return false;
    return true;
}
}  // namespace detail

inline void spans_of_runs(const syntax::TokenStream& ts, const syntax::TokenStream& run,
                          std::vector<std::vector<syntax::Span>>& out) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        if (detail::run_at(ts, i, run)) {
            std::vector<syntax::Span> spans;
            for (std::size_t j = 0; j < run.size(); ++j) spans.push_back(syntax::span_of(ts[i + j]));
            out.push_back(std::move(spans));
        }
        if (const auto* g = std::get_if<syntax::Group>(&ts[i])) spans_of_runs(g->inner(), run, out);
    }
}

// The spans of every occurrence of the tokens of `text` (lexed), at every
// depth, in order of appearance.
inline std::vector<std::vector<syntax::Span>> spans_of_runs(const syntax::TokenStream& ts, std::string_view text) {
    std::vector<std::vector<syntax::Span>> out;
    spans_of_runs(ts, toks(text), out);
    return out;
}

// Whether the tokens of `text` (lexed) occur somewhere in `ts`, at any depth.
inline bool contains(const syntax::TokenStream& ts, std::string_view text) { return !spans_of_runs(ts, text).empty(); }

}  // namespace test
