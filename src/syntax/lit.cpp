/*
 * Decides what kind of literal a text is and decodes the value of string literals. Classification
 * goes through the lexer's scan_literal(), so both agree on where a literal ends. decode_str()
 * classifies first and then picks the raw or the plain decoder, which both rely on that check and
 * do not look for a missing quote. lit_from_token() builds on these to turn a token into a Lit,
 * decoding the text only when the token does not already carry its value.
 */
#include "syntax/lit.hpp"

#include "syntax/lex.hpp"
#include "syntax/unicode.hpp"

namespace syntax {

namespace {

// The result -1 marks a character that is no hex digit, and callers test for it before using the
// number.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_continuation_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the body of `\u{...}` from the `{` at `i`: 1 to 6 hex digits, `_`
// allowed after the first, naming a Unicode scalar value.
std::optional<char32_t> unicode_escape(std::string_view s, std::size_t& i) {
    // On success `i` ends up behind the closing brace, where decode_plain goes on.
    if (i >= s.size() || s[i] != '{') return std::nullopt;
    ++i;
    char32_t value = 0;
    int digits = 0;
    for (; i < s.size() && s[i] != '}'; ++i) {
        if (s[i] == '_' && digits > 0) continue;
        int d = hex_value(s[i]);
        // The limit of six digits also bounds `value` to FFFFFF, so the multiplication cannot
        // overflow.
        if (d < 0 || ++digits > 6) return std::nullopt;
        value = value * 16 + static_cast<char32_t>(d);
    }
    if (i >= s.size() || digits == 0) return std::nullopt;
    ++i;
    // Surrogates and values above 10FFFF are no scalar values and have no valid UTF-8 form.
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

// The body of a plain string from the opening quote to the closing one; the
// text is known to be one well-formed string literal.
std::optional<std::string> decode_plain(std::string_view s) {
    std::string out;
    std::size_t i = 1;
    // Stopping at the first unescaped quote is what drops a suffix.
    while (i < s.size() && s[i] != '"') {
        if (s[i] != '\\') {
            // Bytes are copied one by one, which passes multi-byte characters through unchanged.
            out += s[i++];
            continue;
        }
        char e = i + 1 < s.size() ? s[i + 1] : '\0';
        // Skips the backslash and the escape letter together, so the cases below find `i` at the
        // first byte after them.
        i += 2;
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            case '0': out += '\0'; break;
            case '\'': out += '\''; break;
            case '"': out += '"'; break;
            case 'x': {
                int hi = i < s.size() ? hex_value(s[i]) : -1;
                int lo = i + 1 < s.size() ? hex_value(s[i + 1]) : -1;
                // A first digit above 7 would give a value beyond ASCII. `\x41` gives 4 * 16 + 1 =
                // 65, an `A`, while `\x80` is refused.
                if (hi < 0 || lo < 0 || hi > 7) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            case 'u': {
                auto c = unicode_escape(s, i);
                if (!c) return std::nullopt;
                unicode::append_utf8(out, *c);
                break;
            }
            case '\n':
                while (i < s.size() && is_continuation_space(s[i])) ++i;
                break;
            default: return std::nullopt;
        }
    }
    return out;
}

// The content between `r#"` and `"#`, verbatim.
std::string decode_raw(std::string_view s) {
    // The `r` is at 0, so the position of the quote less one is the number of hashes. For
    // `r##"a"##` the quote is at 3, giving 2 hashes, content from 4 and the closing text `"##`.
    std::size_t hashes = s.find('"') - 1;
    std::string closing(hashes + 1, '#');
    closing[0] = '"';
    std::size_t start = hashes + 2;
    return std::string(s.substr(start, s.find(closing, start) - start));
}

}  // namespace

LitKind classify_literal(std::string_view text) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    LiteralExtent extent = scan_literal(text, 0);
    // The literal has to fill the whole text, so `1 2` or a trailing space gives Verbatim.
    if (!extent.error.empty() || extent.end != text.size()) return LitKind::Verbatim;
    // A minus sign is accepted before numbers alone: `-1.5` is a Float, but `-"a"` is Verbatim.
    if (negative && extent.kind != LitKind::Int && extent.kind != LitKind::Float) return LitKind::Verbatim;
    return extent.kind;
}

std::optional<std::string> decode_str(std::string_view text) {
    if (classify_literal(text) != LitKind::Str) return std::nullopt;
    // The text cannot be empty here, and a Str literal starts with either `r` or a quote. A plain
    // one may still fail to decode because of a bad escape.
    if (text[0] == 'r') return decode_raw(text);
    return decode_plain(text);
}

// Lits are built whole: assigning to the token would compile the token
// variant's assignments into every unit that makes one.
Lit Lit::str(std::string_view value, Span span) {
    return Lit{LitKind::Str, Literal::string(value, span), std::string(value)};
}

void to_tokens(const Lit& lit, TokenStream& out) { out.push(lit.token); }

std::optional<Lit> lit_from_token(const TokenTree& tt) {
    const TokenTree* t = &tt;
    for (const Group* g = std::get_if<Group>(t); g != nullptr; g = std::get_if<Group>(t)) {
        // Each invisible group must hold exactly one token, and the loop goes down until it meets
        // something other than a group.
        if (g->delimiter != Delimiter::None || g->inner().size() != 1) return std::nullopt;
        t = &g->inner().front();
    }
    // Stores the unwrapped token, so the surrounding groups are not emitted again by to_tokens.
    Lit lit{LitKind::Verbatim, *t, {}};
    if (const auto* id = std::get_if<Ident>(t)) {
        // The raw identifier `r#true` is a name, not a boolean.
        if (id->raw || (id->text != "true" && id->text != "false")) return std::nullopt;
        lit.kind = LitKind::Bool;
        return lit;
    }
    const auto* literal = std::get_if<Literal>(t);
    if (literal == nullptr) return std::nullopt;
    lit.kind = classify_literal(literal->text);
    if (lit.kind != LitKind::Str) return lit;
    // This form already carries its value, so its text need not be decoded.
    if (literal->form == LiteralForm::String) {
        lit.value = literal->value;
        return lit;
    }
    auto value = decode_str(literal->text);
    if (!value) return std::nullopt;
    lit.value = std::move(*value);
    return lit;
}

}  // namespace syntax
