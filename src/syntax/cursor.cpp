/*
 * Implements lookahead and consumption over one level of tokens, plus the identifier parsers built
 * on them. The peek functions never move the position and answer null or false past the end, so a
 * grammar rule can test before it commits with bump. Failures are thrown as ParseFailure, which
 * run_parser turns into an error value. DepthGuard works on a counter shared by nested cursors, so
 * it limits the recursion of the whole parse.
 */
#include "syntax/cursor.hpp"

#include <algorithm>
#include <array>

#include "syntax/parse.hpp"

namespace syntax {

// `_` counts as a keyword, so parse_ident refuses it. Order is by byte: capitals, then `_`, then
// lowercase. A new word needs its sorted place and a larger array size.
bool is_keyword(std::string_view text) {
    // Sorted for the binary search.
    static constexpr std::array<std::string_view, 52> keywords{
        "Self",   "_",       "abstract", "as",      "async", "await",    "become", "box",    "break",
        "const",  "continue", "crate",   "do",      "dyn",   "else",     "enum",   "extern", "false",
        "final",  "fn",      "for",      "if",      "impl",  "in",       "let",    "loop",   "macro",
        "match",  "mod",     "move",     "mut",     "override", "priv",  "pub",    "ref",    "return",
        "self",   "static",  "struct",   "super",   "trait", "true",     "try",    "type",   "typeof",
        "unsafe", "unsized", "use",      "virtual", "where", "while",    "yield"};
    static_assert(std::is_sorted(keywords.begin(), keywords.end()));
    return std::binary_search(keywords.begin(), keywords.end(), text);
}

const Group* Cursor::peek_group(Delimiter d, std::size_t ahead) const {
    const Group* g = peek_group(ahead);
    return g && g->delimiter == d ? g : nullptr;
}

bool Cursor::peek_punct(char ch, std::size_t ahead) const {
    const Punct* p = peek_punct(ahead);
    return p && p->ch == ch;
}

bool Cursor::peek_keyword(std::string_view kw, std::size_t ahead) const {
    const Ident* id = peek_ident(ahead);
    return id && !id->raw && id->text == kw;
}

bool Cursor::peek_op(std::string_view op, std::size_t ahead) const {
    for (std::size_t i = 0; i < op.size(); ++i) {
        const Punct* p = peek_punct(ahead + i);
        if (!p || p->ch != op[i]) return false;
        // For "->" the `-` must be Joint, but the spacing of `>` is left open, so a one-character
        // op also matches the start of a longer one.
        if (i + 1 < op.size() && p->spacing != Spacing::Joint) return false;
    }
    return true;
}

bool Cursor::peek_colon(std::size_t ahead) const {
    return peek_punct(':', ahead) && !peek_op("::", ahead);
}

bool Cursor::peek_lifetime(std::size_t ahead) const {
    if (peek_punct('\'', ahead) && peek_ident(ahead + 1)) return true;
    // Steps inward while a group holds exactly one token. A single token that is not a group
    // leaves g null and ends the search.
    const Group* g = peek_group(Delimiter::None, ahead);
    while (g != nullptr && g->inner().size() == 1) g = std::get_if<Group>(&g->inner().front());
    if (g == nullptr || g->delimiter != Delimiter::None || g->inner().size() != 2) return false;
    const auto* p = std::get_if<Punct>(&g->inner()[0]);
    return p && p->ch == '\'' && std::holds_alternative<Ident>(g->inner()[1]);
}

const TokenTree& Cursor::bump() {
    // Checked before indexing, so running out of tokens becomes a parse error.
    if (eof()) fail("more tokens");
    return (*ts_)[pos_++];
}

TokenStream Cursor::rest() {
    TokenStream out;
    out.reserve(remaining());
    while (!eof()) out.push(bump());
    return out;
}

Span Cursor::span() const { return eof() ? end_ : span_of((*ts_)[pos_]); }

void Cursor::fail(std::string_view expected) const {
    std::string msg = eof() ? "unexpected end of input, expected " : "expected ";
    msg += expected;
    fail_at(span(), std::move(msg));
}

void Cursor::fail_at(Span span, std::string message) const { throw ParseFailure{Error::at(span, std::move(message))}; }

void Cursor::expect_end() const {
    if (!eof()) fail_at(span(), "unexpected token");
}

DepthGuard::DepthGuard(const Cursor& c) : depth_(&c.depth()) {
    if (++*depth_ > max_depth) {
        // A constructor that throws gets no destructor call, so the count is taken back here.
        --*depth_;
        throw ParseFailure{Error::at(c.span(), "nesting deeper than " + std::to_string(max_depth) + " levels"), true};
    }
}

Ident parse_any_ident(Cursor& c) {
    const Ident* id = c.peek_ident();
    if (!id) c.fail("identifier");
    Ident out = *id;
    c.bump();
    return out;
}

Ident parse_ident(Cursor& c) {
    const Ident* id = c.peek_ident();
    // `type` fails here while `r#type` passes.
    if (!id || (!id->raw && is_keyword(id->text))) c.fail("identifier");
    return parse_any_ident(c);
}

Ident parse_keyword(Cursor& c, std::string_view kw) {
    if (!c.peek_keyword(kw)) c.fail("`" + std::string(kw) + "`");
    return parse_any_ident(c);
}

std::optional<Ident> accept_keyword(Cursor& c, std::string_view kw) {
    // Nothing is consumed on a mismatch, so the caller can try something else.
    if (!c.peek_keyword(kw)) return std::nullopt;
    return parse_any_ident(c);
}

}  // namespace syntax
