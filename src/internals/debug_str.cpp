#include "internals/debug_str.hpp"

#include <cstdio>

#include "syntax/unicode.hpp"

namespace internals::attr {

namespace {

// Every escape of the debug form, in one place.
void append_escaped(std::string& out, char32_t c) {
    switch (c) {
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '"': out += "\\\""; return;
        case '\'': out += "\\'"; return;
        case '\\': out += "\\\\"; return;
        default: break;
    }
    // Combining marks are escaped wherever they stand, also first, so that
    // they never fuse with the quote or the character before them.
    if (!syntax::unicode::is_printable(c) || syntax::unicode::is_grapheme_extend(c)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
        out += buf;
        return;
    }
    syntax::unicode::append_utf8(out, c);
}

}  // namespace

std::string debug_str(std::string_view value) {
    std::string out = "\"";
    for (std::size_t i = 0; i < value.size();) {
        auto ch = syntax::unicode::decode_utf8(value, i);
        append_escaped(out, ch.code_point);
        i += ch.length;
    }
    out += '"';
    return out;
}

}  // namespace internals::attr
