// Token trees modelled on the compiler's: groups, identifiers, punctuation and
// literals, each carrying an opaque span id issued by the bridge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "syntax/shared.hpp"

namespace syntax {

// Span ids index the bridge's table for one call; the core only copies them.
using Span = std::uint32_t;
inline constexpr Span call_site = 0;

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : std::uint8_t { Alone, Joint };

struct Ident {
    std::string text;  // without any `r#`
    bool raw = false;
    Span span = call_site;
};

struct Punct {
    char ch = 0;
    Spacing spacing = Spacing::Alone;
    Span span = call_site;
};

// How the bridge rebuilds a literal. Input literals are cloned from the
// compiler's own token; made strings travel as their value, so user text can
// never break out of the quotes; lexed and numeric literals travel as text.
// Inside a group sent as text (bridge/wire.cpp) a made string is written in
// its escaped form, where every quote and backslash is escaped.
enum class LiteralForm : std::uint8_t { Input, Text, String, ByteString };

struct Literal {
    std::string text;  // the literal as written (made strings: escaped form)
    Span span = call_site;
    LiteralForm form = LiteralForm::Text;
    std::uint32_t input_index = 0;  // LiteralForm::Input
    std::string value;              // LiteralForm::String and ByteString

    static Literal string(std::string_view value, Span span = call_site);
    static Literal byte_string(std::string_view bytes, Span span = call_site);
    static Literal unsuffixed(std::uint64_t n, Span span = call_site);
    // suffix: "u32", "u64", "usize", ...
    static Literal suffixed(std::uint64_t n, std::string_view suffix, Span span = call_site);
};

class TokenStream;

struct Group {
    Delimiter delimiter = Delimiter::Parenthesis;
    // Never null. Shared by copies and never changed, except by the last
    // owner's destructor (see ~TokenStream).
    Shared<TokenStream> stream;
    Span span = call_site;

    Group() = default;
    Group(Delimiter d, TokenStream inner, Span s = call_site);
    const TokenStream& inner() const { return *stream; }
};

using TokenTree = std::variant<Group, Ident, Punct, Literal>;

Span span_of(const TokenTree& tt);
void set_span(TokenTree& tt, Span span);

class TokenStream {
public:
    TokenStream() = default;
    TokenStream(const TokenStream&) = default;
    TokenStream(TokenStream&&) noexcept = default;
    TokenStream& operator=(const TokenStream&) = default;
    TokenStream& operator=(TokenStream&&) noexcept = default;
    // Groups nested as deep as the input: without care, destroying them
    // would recurse as deep.
    ~TokenStream();

    bool is_empty() const { return trees_.empty(); }
    std::size_t size() const { return trees_.size(); }
    const TokenTree& operator[](std::size_t i) const { return trees_[i]; }
    const TokenTree& front() const { return trees_.front(); }
    const TokenTree& back() const { return trees_.back(); }
    auto begin() const { return trees_.begin(); }
    auto end() const { return trees_.end(); }

    void push(TokenTree tt) { trees_.push_back(std::move(tt)); }
    void extend(const TokenStream& other);
    void extend(TokenStream&& other);
    void reserve(std::size_t n) { trees_.reserve(n); }

    std::vector<TokenTree>& trees() { return trees_; }
    const std::vector<TokenTree>& trees() const { return trees_; }

private:
    std::vector<TokenTree> trees_;
};

// Shorthands for building tokens by hand.
Ident make_ident(std::string_view text, Span span = call_site);
// An identifier as declared, `r#` included: how messages and literals name it.
std::string ident_text(const Ident& ident);
Punct make_punct(char ch, Spacing spacing = Spacing::Alone, Span span = call_site);

// Appends `text` as punctuation: every character but the last is Joint.
void push_op(TokenStream& out, std::string_view op, Span span = call_site);

// The same tokens with every token, at every depth, carrying `span`.
TokenStream respan(const TokenStream& ts, Span span);
TokenTree respan(const TokenTree& tt, Span span);

// Text of the tokens, separated by single spaces except after Joint
// punctuation; lexed again it gives the same tokens (but for invisible
// groups, and the spacing of punctuation before other kinds of token),
// which the encoding for the bridge relies on. Never used to build
// literals.
std::string to_string(const TokenStream& ts);
std::string to_string(const TokenTree& tt);
// Appends to_string(tt) to `out`.
void append_string(std::string& out, const TokenTree& tt);

// Structural equality ignoring spans (spacing counts).
bool operator==(const TokenTree& a, const TokenTree& b);
bool operator==(const TokenStream& a, const TokenStream& b);

// Every token with its span, in order, groups as one entry then their
// contents. For tests that pin spans.
std::vector<Span> spans_of(const TokenStream& ts);

// The literal text of a Rust string literal holding `value`.
std::string escape_string_literal(std::string_view value);
std::string escape_byte_string_literal(std::string_view bytes);

}  // namespace syntax
