// The compiler's rules for what a literal may hold. The lexer only finds
// where a literal ends; a literal that breaks these rules would otherwise be
// reported by the compiler at a place in no file of the user.
#include <optional>
#include <string>
#include <string_view>

#include "syntax/lit.hpp"
#include "syntax/unicode.hpp"

namespace syntax {

namespace {

// Takes code points, not bytes, because the checker reads whole characters. It gives -1 for
// anything but a hex digit.
int hex_digit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// One set of rules covers both the raw and the escaped form of a kind; the choice between
// Checker's raw() and cooked() makes the difference.
struct Rules {
    bool single;        // a character or byte: exactly one unit
    bool bytes;         // ASCII only, `\x` up to FF, no `\u`
    bool c_string;      // `\x` up to FF, no NUL
    const char* what;   // for messages
};

// Reads characters of one literal's body, reporting the first violation.
class Checker {
public:
    // `body` excludes the quotes, prefix and hashes. It is only viewed, so the text must outlive
    // the checker.
    Checker(std::string_view body, Rules rules) : s_(body), rules_(rules) {}

    // A raw body has no escapes, so a backslash is an ordinary character here and just the rules
    // of plain() apply.
    std::optional<std::string> raw() {
        while (!done()) {
            char32_t c = next();
            if (auto e = plain(c)) return e;
        }
        return std::nullopt;
    }

    std::optional<std::string> cooked() {
        if (rules_.single && done()) return std::string("empty ") + rules_.what;
        std::size_t units = 0;
        while (!done()) {
            // The counter is 0 for the first unit and passes. In `'ab'` it is 1 when `b` comes up,
            // and the error is returned before `b` is read.
            if (rules_.single && units++ == 1) return std::string(rules_.what) + " may only contain one " +
                                                       (rules_.bytes ? "byte" : "codepoint");
            char32_t c = next();
            if (c == '\\') {
                if (auto e = escape()) return e;
                continue;
            }
            // Escapes were handled above, so these characters stand in the source as themselves.
            // `'''` is reported here, its body being a single quote.
            if (rules_.single && (c == '\t' || c == '\n' || c == '\r' || c == '\''))
                return std::string(rules_.bytes ? "byte" : "character") + " constant must be escaped: " + describe(c);
            if (auto e = plain(c)) return e;
        }
        return std::nullopt;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    Rules rules_;

    bool done() const { return i_ >= s_.size(); }
    // The 0 at the end looks the same as a NUL in the text, so where that matters the callers ask
    // done().
    char32_t peek() const {
        if (done()) return 0;
        auto b = static_cast<unsigned char>(s_[i_]);
        return b < 0x80 ? b : unicode::decode_utf8(s_, i_).code_point;
    }
    // Must not be called at the end, since it reads the byte at i_ to find the length.
    char32_t next() {
        char32_t c = peek();
        i_ += static_cast<unsigned char>(s_[i_]) < 0x80 ? 1 : unicode::decode_utf8(s_, i_).length;
        return c;
    }

    static std::string describe(char32_t c) {
        switch (c) {
            case '\t': return "`\\t`";
            case '\n': return "`\\n`";
            case '\r': return "`\\r`";
            default: break;
        }
        std::string out = "`";
        unicode::append_utf8(out, c);
        return out + "`";
    }

    // A character written as itself.
    std::optional<std::string> plain(char32_t c) const {
        // A bare carriage return is refused in all kinds checked here, raw strings included, so
        // this test depends on no flag.
        if (c == '\r') return std::string("bare CR not allowed in ") + rules_.what + ", use \\r instead";
        if (rules_.bytes && c >= 0x80) return std::string("non-ASCII character in ") + rules_.what;
        if (rules_.c_string && c == 0) return nul();
        return std::nullopt;
    }

    std::optional<std::string> nul() const { return std::string("null characters in ") + rules_.what + "s are not supported"; }

    // After a backslash.
    std::optional<std::string> escape() {
        // Met when the body ends on a backslash.
        if (done()) return std::string("lone backslash in ") + rules_.what;
        char32_t e = next();
        switch (e) {
            case 'n':
            case 'r':
            case 't':
            case '\\':
            case '\'':
            case '"': return std::nullopt;
            // `\0` is a valid escape, but in a C string it would put a NUL inside the value.
            case '0': return rules_.c_string ? nul() : std::nullopt;
            case 'x': return hex_escape();
            case 'u': return unicode_escape();
            case '\n':
                // A backslash at a line end continues a string and drops the whitespace after it.
                // A character or byte literal has no such form, so there it is reported as an
                // unknown escape. The loop below needs no done(), as peek() gives 0 at the end.
                if (rules_.single) break;
                while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r') next();
                return std::nullopt;
            default: break;
        }
        return "unknown character escape: " + describe(e);
    }

    std::optional<std::string> hex_escape() {
        int value = 0;
        // Reads exactly two digits, so `\x414` is an `A` followed by the character `4`.
        for (int k = 0; k < 2; ++k) {
            if (done()) return std::string("numeric character escape is too short");
            int d = hex_digit(next());
            if (d < 0) return std::string("invalid character in numeric character escape");
            value = value * 16 + d;
        }
        // Strings and characters hold text, where a value above 7F would not be one ASCII
        // character: `\x80` is 8 * 16 = 128 and fails. Byte and C strings may hold any byte value.
        if (!rules_.bytes && !rules_.c_string && value > 0x7F)
            return std::string("out of range hex escape: must be a character in the range [\\x00-\\x7f]");
        if (rules_.c_string && value == 0) return nul();
        return std::nullopt;
    }

    std::optional<std::string> unicode_escape() {
        // A byte literal holds single bytes, so a code point is refused before its digits are even
        // read.
        if (rules_.bytes) return std::string("unicode escape in ") + rules_.what;
        if (peek() != '{') return std::string("incorrect unicode escape sequence: `{` expected after `\\u`");
        next();
        char32_t value = 0;
        int digits = 0;
        for (;;) {
            if (done()) return std::string("unterminated unicode escape");
            char32_t c = next();
            if (c == '}') break;
            if (c == '_') {
                if (digits == 0) return std::string("invalid start of unicode escape: `_`");
                continue;
            }
            int d = hex_digit(c);
            if (d < 0) return std::string("invalid character in unicode escape: ") + describe(c);
            // Checked before the digit is added, so `value` stays within 24 bits and cannot wrap
            // round to a valid code point.
            if (++digits > 6) return std::string("overlong unicode escape: must have at most 6 hex digits");
            value = value * 16 + static_cast<char32_t>(d);
        }
        if (digits == 0) return std::string("empty unicode escape: this escape must have at least 1 hex digit");
        if (value > 0x10FFFF) return std::string("invalid unicode character escape: must be at most 10FFFF");
        if (value >= 0xD800 && value <= 0xDFFF)
            return std::string("invalid unicode character escape: must not be a surrogate");
        if (rules_.c_string && value == 0) return nul();
        return std::nullopt;
    }
};

}  // namespace

// Picks the rules for the kind, cuts out the body and runs the matching check. Numbers, booleans
// and Verbatim have no contents to check and return nothing.
std::optional<std::string> literal_error(std::string_view text, LitKind kind) {
    Rules rules{false, false, false, "string literal"};
    switch (kind) {
        case LitKind::Str: break;
        case LitKind::ByteStr: rules = {false, true, false, "byte string literal"}; break;
        case LitKind::CStr: rules = {false, false, true, "C string literal"}; break;
        case LitKind::Byte: rules = {true, true, false, "byte literal"}; break;
        case LitKind::Char: rules = {true, false, false, "character literal"}; break;
        default: return std::nullopt;
    }
    // The body lies between the first and the last quote; a suffix holds none.
    char quote = rules.single ? '\'' : '"';
    // Searching from both ends steps over quotes within the body: in `"a\"b"` the positions are 0
    // and 5, and the escaped quote at 3 is left to cooked().
    std::size_t open = text.find(quote);
    std::size_t close = text.rfind(quote);
    if (open == std::string_view::npos || close <= open) return std::nullopt;
    // An `r` counts only in the prefix, before the opening quote, as in `br"a"` with 1 < 2. In
    // `'r'` it comes after the quote, and when there is none the result is npos, which is larger
    // than any position.
    bool raw = text.find('r') < open;
    if (raw) {
        // Between `r#"` and `"#`: the hashes stay outside the quotes.
        return Checker(text.substr(open + 1, close - open - 1), rules).raw();
    }
    return Checker(text.substr(open + 1, close - open - 1), rules).cooked();
}

}  // namespace syntax
