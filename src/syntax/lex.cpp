/*
 * Turns Rust source text into nested token streams in one forward pass. lex() checks the encoding
 * first, then Lexer::run() calls step() until the text is used up, and step() consumes one token,
 * comment or whitespace character per call. Tokens land in the innermost open frame, and a closing
 * delimiter folds that frame into a Group in its parent. Literals are delimited by scan_literal(),
 * which keeps no state and works on a text and a position alone, so it can also serve to classify
 * a single literal. The first error ends the run, and no tokens are returned with it.
 */
#include "syntax/lex.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "syntax/unicode.hpp"

namespace syntax {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The character at byte `i` (the text is valid UTF-8); 0 past the end.
char32_t char_at(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    // The cast to unsigned matters: a plain char may be signed, and bytes from 0x80 up would then
    // pass the ASCII test as negative numbers.
    auto b = static_cast<unsigned char>(s[i]);
    return b < 0x80 ? b : unicode::decode_utf8(s, i).code_point;
}

// Gives the bytes to step over for the character at `i`. It is 0 past the end, so adding it to a
// position there leaves the position unchanged.
std::size_t char_len(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : unicode::decode_utf8(s, i).length;
}

// The zero returned past the end lets callers look one or two bytes ahead without bounds checks,
// since they compare the result with nonzero characters.
char byte_at(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool is_ident_start(char32_t c) { return c == '_' || unicode::is_xid_start(c); }

// Expects `i` behind the first character of a name, which the caller has tested with
// is_ident_start. In `ab+c`, starting at 1, it returns 2. It returns `i` itself when no further
// name character follows.
std::size_t ident_end(std::string_view s, std::size_t i) {
    while (i < s.size() && unicode::is_xid_continue(char_at(s, i))) i += char_len(s, i);
    return i;
}

// Any literal may carry an identifier right after it as its suffix.
std::size_t suffix_end(std::string_view s, std::size_t i) {
    // For `"a"u8` with `i` at 3, just after the closing quote, this returns 5. Without a suffix
    // the literal ends at `i`.
    return is_ident_start(char_at(s, i)) ? ident_end(s, i + char_len(s, i)) : i;
}

const char* kind_name(LitKind kind) {
    switch (kind) {
        case LitKind::Str: return "string literal";
        case LitKind::ByteStr: return "byte string literal";
        case LitKind::CStr: return "C string literal";
        case LitKind::Byte: return "byte literal";
        case LitKind::Char: return "character literal";
        default: return "literal";
    }
}

LiteralExtent literal(LitKind kind, std::size_t end) { return {kind, end, {}}; }
// A malformed literal has kind Verbatim, the same as no literal at all. Only the non-empty message
// tells them apart, so callers must test `error` before `kind`.
LiteralExtent malformed(std::size_t end, std::string message) { return {LitKind::Verbatim, end, std::move(message)}; }

// `"..."` with its opening quote at `i`.
LiteralExtent double_quoted(std::string_view s, std::size_t i, LitKind kind) {
    for (++i; i < s.size(); ++i) {
        if (s[i] == '"') return literal(kind, suffix_end(s, i + 1));
        // With the loop's own step this passes over two bytes. In `"a\"b"` the backslash at 2
        // moves the scan on to `b` at 4, and the quote at 5 closes. A backslash as the last byte
        // runs past the end and the string counts as unterminated.
        if (s[i] == '\\') ++i;  // an escaped quote or backslash does not end it
    }
    return malformed(s.size(), std::string("unterminated ") + kind_name(kind));
}

// `'...'` with its opening quote at `i`. Like the compiler, an unclosed
// quote stops at a line end or a `/`, so it never swallows what follows.
LiteralExtent single_quoted(std::string_view s, std::size_t i, LitKind kind) {
    ++i;
    std::size_t second = i + char_len(s, i);
    // One character followed by a quote is settled before the loop runs. This is what accepts
    // `'/'`, where the loop would stop at the slash, and `'''`, where it would take the second
    // quote as the closing one.
    if (i < s.size() && s[i] != '\\' && byte_at(s, second) == '\'') return literal(kind, suffix_end(s, second + 1));
    while (i < s.size()) {
        char c = s[i];
        if (c == '\'') return literal(kind, suffix_end(s, i + 1));
        // A line end directly before a quote does not stop the scan, so a quoted newline is still
        // delimited as one literal and its contents can be reported by literal_error.
        if (c == '/' || (c == '\n' && byte_at(s, i + 1) != '\'')) break;
        // Skipping two bytes after a backslash keeps `\'` from closing the literal. Other
        // characters may be stepped through bytewise, because no byte of a multi-byte UTF-8
        // character equals an ASCII one.
        i += c == '\\' ? 2 : 1;
    }
    return malformed(i, std::string("unterminated ") + kind_name(kind));
}

// `r#"..."#` with its `r` at `i`; any number of `#` up to 255.
LiteralExtent raw_quoted(std::string_view s, std::size_t i, LitKind kind) {
    std::size_t hashes = 0;
    // The loop's first step leaves the `r`, then each `#` is counted until another character shows
    // up.
    for (++i; byte_at(s, i) == '#'; ++i) ++hashes;
    if (hashes > 255) return malformed(i, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
    if (byte_at(s, i) != '"')
        return malformed(i, "invalid raw string: only `#` may come between `r` and the opening quote");
    for (++i; i < s.size(); ++i) {
        if (s[i] != '"') continue;
        // A quote closes the string only when as many `#` follow it as came before the opening
        // one. In `r##"a"#b"##` the quote at 5 has one `#` and is content, while the one at 8 has
        // two and ends the literal at 11. Counting stops at `hashes`, so further `#` are left for
        // the next token.
        std::size_t j = i + 1;
        while (j - i - 1 < hashes && byte_at(s, j) == '#') ++j;
        if (j - i - 1 == hashes) return literal(kind, suffix_end(s, j));
    }
    return malformed(s.size(), std::string("unterminated raw ") + kind_name(kind));
}

// Digits and `_` from `i`; `any` tells whether there was a digit.
std::size_t digits_end(std::string_view s, std::size_t i, bool hex, bool& any) {
    // Without `hex` all decimal digits are taken, even for binary and octal numbers. number() then
    // rejects those too large for the base, rather than splitting the token there.
    any = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (is_digit(c) || (hex && is_hex_digit(c)))
            any = true;
        else if (c != '_')
            break;
    }
    return i;
}

// An integer or float, as the compiler delimits it: `1.` is a float, but in
// `1..2` and `1.foo` the `.` is not part of the number; `0.1` after `x.` is a
// float too, the parser splits it.
LiteralExtent number(std::string_view s, std::size_t start) {
    int base = 10;
    // The caller has seen a digit at `start`, so scanning begins one byte later.
    std::size_t i = start + 1;
    bool any = true;
    if (s[start] == '0' && (byte_at(s, i) == 'b' || byte_at(s, i) == 'o' || byte_at(s, i) == 'x')) {
        char prefix = s[i];
        base = prefix == 'b' ? 2 : prefix == 'o' ? 8 : 16;
        i = digits_end(s, i + 1, base == 16, any);
        // Underscores do not count as digits, so both `0x` and `0x_` end up here.
        if (!any) return malformed(i, "no valid digits found for number");
        // Checks each digit against the base: in `0b12` the `2` is not below 2 and the literal is
        // malformed. Hex needs no such check, as digits_end accepted nothing but hex digits and
        // `_`.
        for (std::size_t k = start + 2; k < i; ++k)
            if (s[k] != '_' && s[k] - '0' >= base && base < 10)
                return malformed(i, std::string("invalid digit for a base ") + std::to_string(base) + " literal");
    } else {
        i = digits_end(s, i, false, any);
    }

    bool is_float = false;
    // Expects `i` at the `e` and moves it past the optional sign and the digits. The result is
    // false when no digit follows, as in `1e+`, and underscores before the digit are allowed.
    auto exponent = [&]() {
        ++i;
        if (byte_at(s, i) == '+' || byte_at(s, i) == '-') ++i;
        i = digits_end(s, i, false, any);
        return any;
    };
    char next = byte_at(s, i);
    // The character after the dot decides. In `1.e3` it can start a name, so the number ends
    // before the dot and `e3` becomes an identifier of its own.
    if (next == '.' && byte_at(s, i + 1) != '.' && !is_ident_start(char_at(s, i + 1))) {
        is_float = true;
        ++i;
        // A fraction has to start with a digit. For `1.` followed by anything else the literal
        // ends right after the dot, with no exponent looked for.
        if (is_digit(byte_at(s, i))) {
            i = digits_end(s, i, false, any);
            if ((byte_at(s, i) == 'e' || byte_at(s, i) == 'E') && !exponent())
                return malformed(i, "expected at least one digit in exponent");
        }
    } else if (next == 'e' || next == 'E') {
        is_float = true;
        if (!exponent()) return malformed(i, "expected at least one digit in exponent");
    }
    // Reached by `0x1.0` and `0b1e3`. In `0x1e3` the `e` was already taken as a hex digit, so that
    // remains an integer.
    if (is_float && base != 10) return malformed(i, "only decimal numbers may be float literals");

    // What is left is the suffix, such as `u8` in `1u8`. An underscore before it, as in `1_u8`,
    // was already consumed with the digits.
    std::size_t suffix = i;
    i = suffix_end(s, i);
    std::string_view suf = s.substr(suffix, i - suffix);
    // `1f32` is lexed as an integer but is a float value.
    if (base == 10 && (suf == "f32" || suf == "f64")) is_float = true;
    return literal(is_float ? LitKind::Float : LitKind::Int, i);
}

// `'a'` is a character, `'a` a lifetime (no literal), `'ab'` a malformed
// character the decoder rejects.
LiteralExtent char_or_lifetime(std::string_view s, std::size_t pos) {
    char32_t first = char_at(s, pos + 1);
    std::size_t second = pos + 1 + char_len(s, pos + 1);
    bool starts_with_digit = first < 0x80 && is_digit(static_cast<char>(first));
    // A name cannot start with characters such as `(` or a backslash, so those can only open a
    // character literal. A closing quote right after the first character settles it too, which is
    // how `'a'` is told from `'a`.
    if (byte_at(s, second) == '\'' || !(is_ident_start(first) || starts_with_digit))
        return single_quoted(s, pos, LitKind::Char);
    // The rest of the name is skipped to see what follows it: a quote makes `'ab'` one literal,
    // anything else leaves a lifetime.
    std::size_t end = ident_end(s, second);
    if (byte_at(s, end) == '\'') return literal(LitKind::Char, suffix_end(s, end + 1));
    if (starts_with_digit) return malformed(end, "lifetimes cannot start with a number");
    // No kind and no message: step() takes this as its sign to call lifetime().
    return {};
}

// A `"`, `r"` or `r#"` string after a one-letter prefix (`b`, `c`) at `pos`.
LiteralExtent prefixed_string(std::string_view s, std::size_t pos, LitKind kind) {
    // When neither a quote nor a raw string follows, the result is empty and the letter is read as
    // the start of an ordinary identifier, such as `break` or `count`.
    char next = byte_at(s, pos + 1);
    if (next == '"') return double_quoted(s, pos + 1, kind);
    if (next == 'r' && (byte_at(s, pos + 2) == '"' || byte_at(s, pos + 2) == '#')) return raw_quoted(s, pos + 1, kind);
    return {};
}

}  // namespace

LiteralExtent scan_literal(std::string_view s, std::size_t pos) {
    // A position past the end yields a zero byte, which falls through to the default case and
    // reports no literal.
    char c = byte_at(s, pos);
    switch (c) {
        case '"': return double_quoted(s, pos, LitKind::Str);
        case '\'': return char_or_lifetime(s, pos);
        case 'r': {
            char next = byte_at(s, pos + 1);
            // `r#name` is a raw identifier, not a literal.
            if (next == '"' || (next == '#' && !is_ident_start(char_at(s, pos + 2))))
                return raw_quoted(s, pos, LitKind::Str);
            return {};
        }
        case 'b':
            // After `b` a quote can only open a byte literal, so the lifetime test of
            // char_or_lifetime is skipped.
            if (byte_at(s, pos + 1) == '\'') return single_quoted(s, pos + 1, LitKind::Byte);
            return prefixed_string(s, pos, LitKind::ByteStr);
        case 'c': return prefixed_string(s, pos, LitKind::CStr);
        default: return is_digit(c) ? number(s, pos) : LiteralExtent{};
    }
}

namespace {

// Punctuation joins the next token when that is punctuation right after it.
// `'` is not counted: it always starts a lifetime or a character literal,
// which the compiler does not treat as punctuation, so `&'a` leaves `&` alone.
bool is_joining_punct(char c) { return c != '\0' && std::strchr("=<>!~+-*/%^&|@.,;:#$?", c) != nullptr; }

// The range test must come before the cast, which would otherwise cut a larger code point down to
// some ASCII character.
bool is_punct(char32_t c) { return c == '\'' || (c < 0x80 && is_joining_punct(static_cast<char>(c))); }

bool is_whitespace(char32_t c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return unicode::is_pattern_white_space(c);
}

bool is_reserved_raw(std::string_view name) {
    return name == "self" || name == "super" || name == "crate" || name == "Self" || name == "_";
}

// Printable ASCII is shown as itself, control and unprintable characters as their code alone, and
// the rest as both, for example `é` (U+00E9). A tab gives U+0009.
std::string describe(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    if (c > 0x20 && c < 0x7F) return std::string("`") + static_cast<char>(c) + "`";
    if (c < 0x80 || !unicode::is_printable(c)) return code;
    std::string out = "`";
    unicode::append_utf8(out, c);
    return out + "` (" + code + ")";
}

Error lex_error(std::string message) { return Error::at(call_site, std::move(message)); }

// Holds the state of one run. The text is only viewed, so it must outlive the lexer, and run()
// moves the tokens out, so an instance serves for a single call.
class Lexer {
public:
    // The frame added here stands for the top level and is never popped, which is why push() can
    // rely on frames_.back().
    explicit Lexer(std::string_view src) : src_(src) { frames_.emplace_back(); }

    Result<TokenStream> run() {
        while (pos_ < src_.size())
            if (auto err = step()) return std::move(*err);
        // More than one frame at the end of the text means a group was left open. The message
        // names the innermost one.
        if (frames_.size() > 1) return lex_error(std::string("unclosed delimiter `") + frames_.back().open + "`");
        return std::move(frames_.back().tokens);
    }

private:
    // Collects the tokens of a group until its closing delimiter arrives. The delimiter characters
    // serve for matching and for messages.
    struct Frame {
        Delimiter delimiter = Delimiter::None;
        char open = 0;
        char close = 0;
        TokenStream tokens;
    };

    std::string_view src_;
    std::size_t pos_ = 0;
    std::vector<Frame> frames_;  // the open groups; the first is the top level

    char at(std::size_t i) const { return byte_at(src_, i); }
    void push(TokenTree tt) { frames_.back().tokens.push(std::move(tt)); }

    // An empty result means success, and pos_ has then moved forward, which is what makes the loop
    // in run() end. The order of the tests matters: comments come before punctuation because of
    // `/`, and literals before identifiers because `r`, `b` and `c` can begin either.
    std::optional<Error> step() {
        char32_t c = char_at(src_, pos_);
        if (is_whitespace(c)) {
            pos_ += char_len(src_, pos_);
            return {};
        }
        if (c == '/' && at(pos_ + 1) == '/') return line_comment();
        if (c == '/' && at(pos_ + 1) == '*') return block_comment();
        switch (c) {
            case '(': return open(Delimiter::Parenthesis, '(', ')');
            case '[': return open(Delimiter::Bracket, '[', ']');
            case '{': return open(Delimiter::Brace, '{', '}');
            case ')':
            case ']':
            case '}': return close(static_cast<char>(c));
            default: break;
        }
        // scan_literal reports no literal for `r#name`, so without this test the `r` would be
        // pushed as an identifier of its own and the `#` as punctuation.
        if (c == 'r' && at(pos_ + 1) == '#' && is_ident_start(char_at(src_, pos_ + 2))) return raw_ident();
        LiteralExtent lit = scan_literal(src_, pos_);
        if (!lit.error.empty()) return lex_error(std::move(lit.error));
        if (lit.kind != LitKind::Verbatim) {
            Literal token;
            token.text = std::string(src_.substr(pos_, lit.end - pos_));
            // scan_literal found only the extent. The contents, such as escapes and the number of
            // characters, are checked here before the token is pushed.
            if (auto error = literal_error(token.text, lit.kind)) return lex_error(std::move(*error));
            push(std::move(token));
            pos_ = lit.end;
            return {};
        }
        if (c == '\'') return lifetime();
        if (is_punct(c)) return punct(static_cast<char>(c));
        if (is_ident_start(c)) {
            std::size_t end = ident_end(src_, pos_ + char_len(src_, pos_));
            push(Ident{std::string(src_.substr(pos_, end - pos_))});
            pos_ = end;
            return {};
        }
        return lex_error("unknown start of token: " + describe(c));
    }

    bool joins_next(std::size_t next) const {
        char n = at(next);
        if (n == '/' && (at(next + 1) == '/' || at(next + 1) == '*')) return false;  // a comment
        return is_joining_punct(n);
    }

    std::optional<Error> punct(char c) {
        // Each character becomes its own token, and the spacing records what was adjacent: `>>=`
        // followed by a space gives Joint, Joint, Alone.
        push(Punct{c, joins_next(pos_ + 1) ? Spacing::Joint : Spacing::Alone});
        ++pos_;
        return {};
    }

    // Only reached where scan_literal has seen a quote followed by a name.
    std::optional<Error> lifetime() {
        // A lifetime takes two tokens, a joint quote and an identifier without the quote.
        push(Punct{'\'', Spacing::Joint});
        std::size_t start = pos_ + 1;
        pos_ = ident_end(src_, start + char_len(src_, start));
        push(Ident{std::string(src_.substr(start, pos_ - start))});
        return {};
    }

    std::optional<Error> raw_ident() {
        // Skips `r#`, which is not part of the stored name; the flag passed to Ident records it
        // instead.
        std::size_t start = pos_ + 2;
        std::size_t end = ident_end(src_, start + char_len(src_, start));
        std::string name(src_.substr(start, end - start));
        if (is_reserved_raw(name)) return lex_error("`" + name + "` cannot be a raw identifier");
        push(Ident{std::move(name), true});
        pos_ = end;
        return {};
    }

    std::optional<Error> open(Delimiter delimiter, char open, char close) {
        // The top level is one of the frames, so 256 frames mean 255 open groups. The 256th nested
        // group is still accepted and the 257th fails.
        if (frames_.size() > static_cast<std::size_t>(max_lex_depth))
            return lex_error("groups nested more than " + std::to_string(max_lex_depth) + " deep");
        frames_.push_back(Frame{delimiter, open, close, {}});
        ++pos_;
        return {};
    }

    std::optional<Error> close(char c) {
        if (frames_.size() == 1) return lex_error(std::string("unexpected closing delimiter `") + c + "`");
        if (frames_.back().close != c)
            return lex_error(std::string("mismatched closing delimiter `") + c + "` for `" + frames_.back().open + "`");
        // The frame is taken off the stack before the push, so the finished group goes to its
        // parent and not into itself.
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        push(Group(frame.delimiter, std::move(frame.tokens)));
        ++pos_;
        return {};
    }

    // `///` (but not `////`) and `//!` are doc comments.
    std::optional<Error> line_comment() {
        std::size_t start = pos_;
        std::size_t end = src_.find('\n', start);
        if (end == npos) end = src_.size();
        // The newline stays in place and is skipped as whitespace by a later step.
        pos_ = end;
        bool inner = at(start + 2) == '!';
        bool outer = at(start + 2) == '/' && at(start + 3) != '/';
        if (!inner && !outer) return {};
        std::string_view content = src_.substr(start + 3, end - start - 3);
        // With CRLF line ends the carriage return would otherwise become part of the doc text.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        push_doc(content, inner);
        return {};
    }

    // Block comments nest. `/**` (but not `/***` or `/**/`) and `/*!` are doc
    // comments.
    std::optional<Error> block_comment() {
        std::size_t start = pos_;
        std::size_t i = start + 2;
        std::size_t depth = 1;
        while (i < src_.size() && depth > 0) {
            if (src_[i] == '/' && at(i + 1) == '*') {
                ++depth;
                i += 2;
            } else if (src_[i] == '*' && at(i + 1) == '/') {
                --depth;
                i += 2;
            } else {
                ++i;
            }
        }
        if (depth > 0) return lex_error("unterminated block comment");
        pos_ = i;
        bool inner = at(start + 2) == '!';
        bool outer = at(start + 2) == '*' && at(start + 3) != '*' && at(start + 3) != '/';
        if (inner || outer) push_doc(src_.substr(start + 3, i - 2 - (start + 3)), inner);
        return {};
    }

    // `#[doc = "..."]`, or `#![doc = "..."]` for an inner doc comment.
    void push_doc(std::string_view content, bool inner) {
        // For the inner form the `#` is joined to the `!` that follows. In the outer form a group
        // comes next, which is not punctuation.
        push(Punct{'#', inner ? Spacing::Joint : Spacing::Alone});
        if (inner) push(Punct{'!', Spacing::Alone});
        TokenStream attr;
        attr.reserve(3);
        attr.push(make_ident("doc"));
        push_op(attr, "=");
        attr.push(Literal::string(content));
        push(Group(Delimiter::Bracket, std::move(attr)));
    }
};

}  // namespace

Result<TokenStream> lex(std::string_view text) {
    // char_at and char_len decode without handling bad sequences, so this check has to come before
    // the lexer starts.
    if (!unicode::is_valid_utf8(text)) return lex_error("source text is not valid UTF-8");
    return Lexer(text).run();
}

}  // namespace syntax
