// Helpers of the syntax-tree tests: span-exact token comparison and
// invisible groups built by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "syntax/print.hpp"
#include "test_util.hpp"

namespace test {

// Every tree with its span: `ident@3`, `'<'@4`, `(@5 ... )`.
inline std::string dump_spans(const syntax::TokenStream& ts) {
    std::string out;
    for (const auto& tt : ts) {
        if (!out.empty()) out += ' ';
        if (const auto* g = std::get_if<syntax::Group>(&tt)) {
            static constexpr const char* open[] = {"(", "{", "[", "<none>("};
            static constexpr const char* close[] = {")", "}", "]", ")"};
            auto d = static_cast<int>(g->delimiter);
            out += open[d] + std::string("@") + std::to_string(g->span) + " " + dump_spans(g->inner()) + " " + close[d];
        } else {
            out += syntax::to_string(tt) + "@" + std::to_string(syntax::span_of(tt));
        }
    }
    return out;
}

// Same kinds, texts, raw flags, delimiters and spans, at every depth.
// Spacing is left out: `>>` parsed as two `>` prints as two lone `>`.
inline bool same_tokens(const syntax::TokenStream& a, const syntax::TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto &x = a[i], &y = b[i];
        if (x.index() != y.index() || syntax::span_of(x) != syntax::span_of(y)) return false;
        if (const auto* g = std::get_if<syntax::Group>(&x)) {
            const auto& h = std::get<syntax::Group>(y);
            if (g->delimiter != h.delimiter || !same_tokens(g->inner(), h.inner())) return false;
        } else if (const auto* p = std::get_if<syntax::Punct>(&x)) {
            if (p->ch != std::get<syntax::Punct>(y).ch) return false;
        } else if (syntax::to_string(x) != syntax::to_string(y)) {
            return false;
        }
    }
    return true;
}

inline ::testing::AssertionResult prints_back(const syntax::TokenStream& printed, const syntax::TokenStream& input) {
    if (same_tokens(printed, input)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\nprinted: " << dump_spans(printed) << "\ninput:   " << dump_spans(input);
}

// `tokens` wrapped in an invisible group, as macro substitution passes them.
inline syntax::TokenTree none_group(syntax::TokenStream tokens, syntax::Span span = syntax::call_site) {
    return syntax::Group(syntax::Delimiter::None, std::move(tokens), span);
}

// `text` lexed, with every identifier `__gN` (at any depth) replaced by an
// invisible group holding `groups[N]` lexed.
inline syntax::TokenStream with_groups(const syntax::TokenStream& ts, const std::vector<std::string_view>& groups) {
    syntax::TokenStream out;
    for (const auto& tt : ts) {
        const auto* id = std::get_if<syntax::Ident>(&tt);
        if (id && id->text.rfind("__g", 0) == 0) {
            out.push(none_group(toks(groups.at(std::stoul(id->text.substr(3))))));
        } else if (const auto* g = std::get_if<syntax::Group>(&tt)) {
            out.push(syntax::Group(g->delimiter, with_groups(g->inner(), groups), g->span));
        } else {
            out.push(tt);
        }
    }
    return out;
}

inline syntax::TokenStream with_groups(std::string_view text, const std::vector<std::string_view>& groups) {
    return with_groups(toks(text), groups);
}

inline syntax::TokenStream concat(std::initializer_list<syntax::TokenStream> parts) {
    syntax::TokenStream out;
    for (const auto& p : parts) out.extend(p);
    return out;
}

inline syntax::TokenStream one(syntax::TokenTree tt) {
    syntax::TokenStream out;
    out.push(std::move(tt));
    return out;
}

}  // namespace test
