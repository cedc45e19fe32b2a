/*
 * Reads an attribute's arguments into a tree of paths, lists and name-value pairs, and prints such
 * a tree back to tokens. The path comes first and the token after it picks the form: parentheses
 * give a list, `=` a pair, anything else a bare path. List items go through parse_nested, which
 * comes back to the same choice, so lists nest until DepthGuard stops them.
 */
#include "syntax/meta.hpp"

#include "syntax/grammar.hpp"

namespace syntax {

const Path& Meta::path() const {
    if (const auto* list = std::get_if<MetaList>(&v)) return list->path;
    if (const auto* nv = std::get_if<MetaNameValue>(&v)) return nv->path;
    return std::get<Path>(v);
}

void to_tokens(const MetaList& m, TokenStream& out) {
    to_tokens(m.path, out);
    out.push(Group(Delimiter::Parenthesis, tokens_of(m.nested), m.paren));
}

void to_tokens(const MetaNameValue& m, TokenStream& out) {
    print_all(out, m.path, m.eq, m.lit);
}

void to_tokens(const Meta& m, TokenStream& out) {
    std::visit([&](const auto& v) { to_tokens(v, out); }, m.v);
}

void to_tokens(const NestedMeta& m, TokenStream& out) {
    std::visit([&](const auto& v) { to_tokens(v, out); }, m.v);
}

namespace {

NestedMeta parse_nested(Cursor& c);

// `a::b`: keywords and raw identifiers included, no generic arguments; a
// path a macro passed in an invisible group (`$p:path`) is looked into.
Path parse_meta_path(Cursor& c) { return parse_path(c, PathStyle::Mod); }

Lit parse_lit(Cursor& c) {
    if (const TokenTree* tt = c.peek()) {
        // The token is consumed only once it has converted, so a failure is reported at the token
        // that is not a literal.
        if (auto lit = lit_from_token(*tt)) {
            c.bump();
            return std::move(*lit);
        }
    }
    c.fail("literal");
}

Punctuated<NestedMeta, Comma> parse_nested_list(Cursor& in) {
    DepthGuard guard(in);
    return parse_punctuated<Comma>(in, at_eof, parse_nested);
}

Meta parse_meta_rest(Cursor& c, Path path) {
    if (const Group* g = c.peek_group(Delimiter::Parenthesis)) {
        c.bump();
        Cursor in = c.enter(*g);
        return {MetaList{std::move(path), g->span, parse_nested_list(in)}};
    }
    if (peek_op<Eq>(c)) {
        Eq eq = parse_op<Eq>(c);
        return {MetaNameValue{std::move(path), eq, parse_lit(c)}};
    }
    return {std::move(path)};
}

NestedMeta parse_nested(Cursor& c) {
    // A whole item that a macro passed in an invisible group (`$m:meta`,
    // `$l:literal`).
    const Group* g = c.peek_group(Delimiter::None);
    // The group is the whole item only if it ends the list or a comma follows. In `$p = "x"` it
    // holds just the key, and parse_meta_path below looks into it.
    if (g && (c.remaining() == 1 || c.peek_punct(',', 1))) {
        if (auto lit = lit_from_token(*c.peek())) {
            c.bump();
            return {std::move(*lit)};
        }
        DepthGuard guard(c);
        return parse_inside(c, parse_nested);
    }
    if (c.peek_literal()) return {parse_lit(c)};
    // `true` alone is a literal; `true = ...` or `true(...)` a key.
    bool is_bool = c.peek_keyword("true") || c.peek_keyword("false");
    if (is_bool && !peek_op<Eq>(c, 1) && !c.peek_group(Delimiter::Parenthesis, 1)) return {parse_lit(c)};
    Path path = parse_meta_path(c);
    return {parse_meta_rest(c, std::move(path))};
}

}  // namespace

Result<Meta> parse_meta(const Attribute& attr) {
    // The attribute's path was read with the attribute, so only `args` is left: `#[a(b)]` arrives
    // as path `a` and tokens `(b)`.
    return run_parser(attr.args, attr.bracket, [&](Cursor& c) { return parse_meta_rest(c, attr.path); });
}

}  // namespace syntax
