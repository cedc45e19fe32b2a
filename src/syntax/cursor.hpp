// A cursor over one level of a token stream, for the parsers. Groups are
// entered with a cursor of their own that shares the nesting-depth counter.
//
// A parse error is thrown as `ParseFailure` from inside the grammar and
// turned into an `Error` value by `run_parser`, so the grammar reads like the
// grammar; nothing thrown here leaves the parse entry points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "syntax/ast.hpp"
#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace syntax {

struct ParseFailure {
    Error error;
    bool too_deep = false;  // the nesting limit, never a reason to try another reading
};

// Strict and reserved keywords: not identifiers unless written raw.
bool is_keyword(std::string_view text);

class Cursor {
public:
    // `end` is the span of errors at the end of the tokens: the call site for
    // a whole input, the group's own span inside a group.
    Cursor(const TokenStream& ts, Span end, int& depth) : ts_(&ts), end_(end), depth_(&depth) {}

    bool eof() const { return pos_ >= ts_->size(); }
    std::size_t remaining() const { return eof() ? 0 : ts_->size() - pos_; }
    const TokenTree* peek(std::size_t ahead = 0) const {
        return pos_ + ahead < ts_->size() ? &(*ts_)[pos_ + ahead] : nullptr;
    }
    template <class T>
    const T* peek_as(std::size_t ahead = 0) const {
        const TokenTree* tt = peek(ahead);
        return tt ? std::get_if<T>(tt) : nullptr;
    }
    const Ident* peek_ident(std::size_t ahead = 0) const { return peek_as<Ident>(ahead); }
    const Punct* peek_punct(std::size_t ahead = 0) const { return peek_as<Punct>(ahead); }
    const Literal* peek_literal(std::size_t ahead = 0) const { return peek_as<Literal>(ahead); }
    const Group* peek_group(std::size_t ahead = 0) const { return peek_as<Group>(ahead); }
    const Group* peek_group(Delimiter d, std::size_t ahead = 0) const;

    bool peek_punct(char ch, std::size_t ahead = 0) const;
    // A plain (not raw) identifier with this text.
    bool peek_keyword(std::string_view kw, std::size_t ahead = 0) const;
    // `op` written as punctuation: every character but the last Joint.
    bool peek_op(std::string_view op, std::size_t ahead = 0) const;
    // One `:` that does not begin a `::`.
    bool peek_colon(std::size_t ahead = 0) const;
    // `'` followed by an identifier, or invisible groups holding only that.
    bool peek_lifetime(std::size_t ahead = 0) const;

    const TokenTree& bump();
    // The rest of this level, consumed.
    TokenStream rest();

    // The span of the current token, or the end span.
    Span span() const;
    [[noreturn]] void fail(std::string_view expected) const;
    [[noreturn]] void fail_at(Span span, std::string message) const;
    // Fails unless every token of this level has been used.
    void expect_end() const;

    Cursor enter(const Group& g) const { return Cursor(g.inner(), g.span, *depth_); }

    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }
    int& depth() const { return *depth_; }

private:
    const TokenStream* ts_;
    std::size_t pos_ = 0;
    Span end_;
    int* depth_;
};

// Counts one level of grammar recursion for its lifetime; fails beyond
// max_depth instead of letting deeply nested input exhaust the stack.
class DepthGuard {
public:
    explicit DepthGuard(const Cursor& c);
    ~DepthGuard() { --*depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int* depth_;
};

// Punctuation of one or more characters, with one span per character.
template <class O>
bool peek_op(const Cursor& c, std::size_t ahead = 0) {
    if constexpr (O::chars.size() == 1 && O::chars[0] == ':') return c.peek_colon(ahead);
    return c.peek_op(std::string_view(O::chars.data(), O::chars.size()), ahead);
}

template <class O>
O parse_op(Cursor& c) {
    if (!peek_op<O>(c)) c.fail("`" + std::string(O::chars.data(), O::chars.size()) + "`");
    O op;
    for (auto& s : op.spans) s = span_of(c.bump());
    return op;
}

template <class O>
std::optional<O> accept_op(Cursor& c) {
    if (!peek_op<O>(c)) return std::nullopt;
    return parse_op<O>(c);
}

// `item (P item)* P?` up to where `at_end` holds, which is left unconsumed.
template <class P, class End, class Item>
auto parse_punctuated(Cursor& c, End at_end, Item item) -> Punctuated<decltype(item(c)), P> {
    Punctuated<decltype(item(c)), P> list;
    while (!at_end(c)) {
        list.items.push_back(item(c));
        if (at_end(c)) break;
        list.puncts.push_back(parse_op<P>(c));
    }
    return list;
}

inline bool at_eof(const Cursor& c) { return c.eof(); }

// Parses all of the group at the cursor with `f` and steps over the group.
template <class F>
auto parse_inside(Cursor& c, F f) -> decltype(f(c)) {
    Cursor in = c.enter(std::get<Group>(c.bump()));
    auto value = f(in);
    in.expect_end();
    return value;
}

// Identifiers: `parse_ident` takes a name (no keyword unless raw), the
// others any identifier or the given keyword.
Ident parse_ident(Cursor& c);
Ident parse_any_ident(Cursor& c);
Ident parse_keyword(Cursor& c, std::string_view kw);
std::optional<Ident> accept_keyword(Cursor& c, std::string_view kw);

// Runs `f` over the whole of `ts`, which it must use up.
template <class F>
auto run_parser(const TokenStream& ts, Span end, F&& f) -> Result<decltype(f(std::declval<Cursor&>()))> {
    int depth = 0;
    Cursor c(ts, end, depth);
    try {
        auto value = f(c);
        c.expect_end();
        return value;
    } catch (ParseFailure& failure) {
        return std::move(failure.error);
    }
}

}  // namespace syntax
