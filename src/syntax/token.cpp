/*
 * Builds, compares, prints and tears down token trees. A stream holds a vector of trees, and a
 * group reaches its nested stream through a shared pointer, so copying a group copies no tokens
 * below it. Most operations therefore recurse from stream to tree and back through `inner()`,
 * while destruction uses a work list instead. Printing takes two passes, one that measures and one
 * that writes into a buffer of that size, and the two must agree to the character. String literals
 * keep both their escaped text and their plain value.
 */
#include "syntax/token.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace syntax {

Group::Group(Delimiter d, TokenStream inner, Span s)
    : delimiter(d), stream(std::move(inner)), span(s) {}

namespace {

// Moves out of `trees` the nested streams of which they are the last owner,
// so that destroying the trees destroys nothing below them. If `work` cannot
// grow, the rest stays in place and goes the plain, recursive way.
void detach_nested(std::vector<TokenTree>& trees, std::vector<Shared<TokenStream>>& work) noexcept {
    for (auto& tt : trees) {
        auto* g = std::get_if<Group>(&tt);
        // The order of the tests matters: a group whose stream was already moved out has a null
        // pointer and a count of 0, so it is skipped before `is_empty()` would dereference it. A
        // count above 1 means another owner still needs the nested trees.
        if (g == nullptr || g->stream.use_count() != 1 || g->stream->is_empty()) continue;
        try {
            // The pointer is moved only once the vector has room for it, so a failed allocation
            // leaves the group still owning its stream.
            work.push_back(std::move(g->stream));
        } catch (...) {
            return;
        }
    }
}

}  // namespace

// Groups nest as deep as the input; destroying them one level at a time from
// a work list keeps the depth of the stack independent of that.
TokenStream::~TokenStream() {
    std::vector<Shared<TokenStream>> work;
    detach_nested(trees_, work);
    while (!work.empty()) {
        // Taken off the list before its children are added, since that may reallocate `work`. When
        // `next` dies at the end of the round, its own destructor finds only emptied, shared or
        // empty groups, so it goes no deeper.
        Shared<TokenStream> next = std::move(work.back());
        work.pop_back();
        detach_nested(next->trees_, work);
    }
}

Span span_of(const TokenTree& tt) {
    return std::visit([](const auto& t) { return t.span; }, tt);
}

void set_span(TokenTree& tt, Span span) {
    std::visit([span](auto& t) { t.span = span; }, tt);
}

void TokenStream::extend(const TokenStream& other) {
    trees_.insert(trees_.end(), other.trees_.begin(), other.trees_.end());
}

void TokenStream::extend(TokenStream&& other) {
    // With nothing to keep, the whole vector is taken over instead of moving tree by tree.
    if (trees_.empty()) {
        trees_ = std::move(other.trees_);
        return;
    }
    trees_.insert(trees_.end(), std::make_move_iterator(other.trees_.begin()),
                  std::make_move_iterator(other.trees_.end()));
}

Ident make_ident(std::string_view text, Span span) {
    Ident id;
    // The size test leaves a bare `r#` as plain text. `r#type` becomes the text `type` with `raw`
    // set, which `ident_text` and the printing functions turn back into `r#type`.
    if (text.size() > 2 && text[0] == 'r' && text[1] == '#') {
        id.raw = true;
        text.remove_prefix(2);
    }
    id.text = std::string(text);
    id.span = span;
    return id;
}

std::string ident_text(const Ident& ident) { return ident.raw ? "r#" + ident.text : ident.text; }

Punct make_punct(char ch, Spacing spacing, Span span) { return Punct{ch, spacing, span}; }

void push_op(TokenStream& out, std::string_view op, Span span) {
    // `->` gives `-` Joint and then `>` Alone; an empty `op` adds nothing.
    for (std::size_t i = 0; i < op.size(); ++i)
        out.push(Punct{op[i], i + 1 < op.size() ? Spacing::Joint : Spacing::Alone, span});
}

TokenTree respan(const TokenTree& tt, Span span) {
    // A group needs a newly built stream: a copy would share the nested one, and changing spans
    // there would change them for its other owners too.
    if (const auto* g = std::get_if<Group>(&tt)) return Group(g->delimiter, respan(g->inner(), span), span);
    TokenTree copy = tt;
    set_span(copy, span);
    return copy;
}

TokenStream respan(const TokenStream& ts, Span span) {
    TokenStream out;
    out.reserve(ts.size());
    for (const auto& tt : ts) out.push(respan(tt, span));
    return out;
}

namespace {

// The text is measured, then written into place: appending a character at
// a time was most of the cost of the text the bridge lexes.
constexpr char open_delimiter[] = {'(', '{', '[', 0};
// Both tables are indexed by the value of `Delimiter`, so they must follow the order of that enum.
// The last slot is for None, which `write_tree` handles before it reads either table.
constexpr char close_delimiter[] = {')', '}', ']', 0};

std::size_t text_length(const TokenStream& ts);

// Without the space that may follow it.
std::size_t tree_length(const TokenTree& tt) {
    if (std::holds_alternative<Punct>(tt)) return 1;
    if (const auto* id = std::get_if<Ident>(&tt)) return (id->raw ? 2 : 0) + id->text.size();
    if (const auto* lit = std::get_if<Literal>(&tt)) return lit->text.size();
    const auto& g = std::get<Group>(tt);
    // An invisible group prints as its contents alone. Otherwise an empty group takes its 2
    // delimiters, and a filled one adds a space inside each: `( a )` is 4 + 1 = 5.
    if (g.delimiter == Delimiter::None) return text_length(g.inner());
    return g.inner().is_empty() ? 2 : 4 + text_length(g.inner());
}

bool is_joint(const TokenTree& tt) {
    const auto* p = std::get_if<Punct>(&tt);
    return p != nullptr && p->spacing == Spacing::Joint;
}

std::size_t text_length(const TokenStream& ts) {
    std::size_t n = 0;
    // The bool adds 1 for a separating space. For `a -> b` the four tokens add 1, 1 + 1, 1 + 0
    // (after the Joint `-`) and 1 + 1, which makes 6.
    for (std::size_t i = 0; i < ts.size(); ++i) n += tree_length(ts[i]) + (i > 0 && !is_joint(ts[i - 1]));
    return n;
}

char* put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

char* write_text(char* p, const TokenStream& ts);

// Returns the position after the last character written. Nothing here checks bounds, so each
// branch must advance by exactly what `tree_length` counts for the same tree.
char* write_tree(char* p, const TokenTree& tt) {
    if (const auto* pu = std::get_if<Punct>(&tt)) {
        *p++ = pu->ch;
    } else if (const auto* id = std::get_if<Ident>(&tt)) {
        if (id->raw) p = put(p, "r#");
        p = put(p, id->text);
    } else if (const auto* lit = std::get_if<Literal>(&tt)) {
        p = put(p, lit->text);
    } else {
        const auto& g = std::get<Group>(tt);
        auto d = static_cast<int>(g.delimiter);
        if (g.delimiter == Delimiter::None) return write_text(p, g.inner());
        *p++ = open_delimiter[d];
        if (!g.inner().is_empty()) {
            *p++ = ' ';
            p = write_text(p, g.inner());
            *p++ = ' ';
        }
        *p++ = close_delimiter[d];
    }
    return p;
}

// Separated by single spaces, except after Joint punctuation.
char* write_text(char* p, const TokenStream& ts) {
    for (std::size_t i = 0; i < ts.size(); ++i) {
        // The same condition as in `text_length`; changing one without the other would overrun the
        // buffer or leave zero bytes at its end.
        if (i > 0 && !is_joint(ts[i - 1])) *p++ = ' ';
        p = write_tree(p, ts[i]);
    }
    return p;
}

void escape_char_into(std::string& out, unsigned char c, bool bytes) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\0': out += "\\0"; return;
        default: break;
    }
    // In a string literal, bytes from 0x80 up are parts of UTF-8 sequences and are copied as they
    // are. A byte string literal must be ASCII, so there 0x80 becomes `\x80`.
    if (c < 0x20 || c == 0x7f || (bytes && c >= 0x80)) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", c);
        out += buf;
        return;
    }
    out += static_cast<char>(c);
}

}  // namespace

std::string to_string(const TokenStream& ts) {
    std::string out(text_length(ts), '\0');
    write_text(out.data(), ts);
    return out;
}

std::string to_string(const TokenTree& tt) {
    std::string out;
    append_string(out, tt);
    return out;
}

void append_string(std::string& out, const TokenTree& tt) {
    std::size_t at = out.size();
    // The string is resized before `data()` is read, because growing it may move the buffer.
    out.resize(at + tree_length(tt));
    write_tree(out.data() + at, tt);
}

// Control characters above 0x7f never appear as raw bytes in valid UTF-8
// text we are handed, so only ASCII needs escaping in string literals.
std::string escape_string_literal(std::string_view value) {
    std::string out = "\"";
    for (unsigned char c : value) escape_char_into(out, c, false);
    out += '"';
    return out;
}

std::string escape_byte_string_literal(std::string_view bytes) {
    std::string out = "b\"";
    for (unsigned char c : bytes) escape_char_into(out, c, true);
    out += '"';
    return out;
}

Literal Literal::string(std::string_view value, Span span) {
    Literal lit;
    lit.text = escape_string_literal(value);
    // `text` holds the quoted, escaped form and `value` the plain one: for `a"b` they are `"a\"b"`
    // and `a"b`.
    lit.span = span;
    lit.form = LiteralForm::String;
    lit.value = std::string(value);
    return lit;
}

Literal Literal::byte_string(std::string_view bytes, Span span) {
    Literal lit;
    lit.text = escape_byte_string_literal(bytes);
    lit.span = span;
    lit.form = LiteralForm::ByteString;
    lit.value = std::string(bytes);
    return lit;
}

Literal Literal::unsuffixed(std::uint64_t n, Span span) {
    Literal lit;
    // `form` keeps its default, Text, so the digits themselves are what represents the number.
    lit.text = std::to_string(n);
    lit.span = span;
    return lit;
}

Literal Literal::suffixed(std::uint64_t n, std::string_view suffix, Span span) {
    Literal lit = unsuffixed(n, span);
    lit.text += suffix;
    return lit;
}

bool operator==(const TokenTree& a, const TokenTree& b) {
    // Once the alternatives are known to match, the `std::get` calls below cannot throw.
    if (a.index() != b.index()) return false;
    if (const auto* ga = std::get_if<Group>(&a)) {
        const auto& gb = std::get<Group>(b);
        return ga->delimiter == gb.delimiter && ga->inner() == gb.inner();
    }
    if (const auto* ia = std::get_if<Ident>(&a)) {
        const auto& ib = std::get<Ident>(b);
        return ia->text == ib.text && ia->raw == ib.raw;
    }
    if (const auto* pa = std::get_if<Punct>(&a)) {
        const auto& pb = std::get<Punct>(b);
        return pa->ch == pb.ch && pa->spacing == pb.spacing;
    }
    // Only the written text counts for literals. `form`, `value` and `input_index` are ignored, so
    // a made string equals a lexed one that is spelled the same.
    return std::get<Literal>(a).text == std::get<Literal>(b).text;
}

// The vectors compare sizes first, then elements with the operator above, which as a non-template
// is preferred to the one of `std::variant`. Nested groups come back here through `inner()`.
bool operator==(const TokenStream& a, const TokenStream& b) { return a.trees() == b.trees(); }

std::vector<Span> spans_of(const TokenStream& ts) {
    std::vector<Span> out;
    for (const auto& tt : ts) {
        out.push_back(span_of(tt));
        if (const auto* g = std::get_if<Group>(&tt)) {
            auto inner = spans_of(g->inner());
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

}  // namespace syntax
