// The property of every derive output, for the fuzz targets: the bytes read
// back as the bridge crate reads them (every record well-formed, spans and
// input literals in range, identifiers, punctuation and literals that the
// compiler's constructors accept), and the tokens are either compile_error!
// invocations or the one anonymous constant that holds the implementation.
// A violation aborts with what was wrong.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/cursor.hpp"
#include "syntax/lex.hpp"
#include "syntax/lit.hpp"
#include "syntax/token.hpp"
#include "syntax/unicode.hpp"

namespace fuzz {

// Does not return, so code after a failed check may rely on the condition that was checked.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "bad derive output: %s\n", what.c_str());
    std::abort();
}

// What Ident::new and Ident::new_raw accept.
inline bool valid_ident(std::string_view text, bool raw) {
    // The UTF-8 check comes before the loop because the loop decodes without looking for malformed
    // sequences.
    if (text.empty() || !syntax::unicode::is_valid_utf8(text)) return false;
    std::size_t i = 0;
    bool first = true;
    while (i < text.size()) {
        auto d = syntax::unicode::decode_utf8(text, i);
        // `_` is allowed separately as a first character, since it is not in XID_Start; later
        // positions need XID_Continue, which contains it. So `_a1` passes and `1a` fails on its
        // first character.
        bool ok = first ? d.code_point == '_' || syntax::unicode::is_xid_start(d.code_point)
                        : syntax::unicode::is_xid_continue(d.code_point);
        if (!ok) return false;
        first = false;
        i += d.length;
    }
    // These words pass the character test but have no raw form, so `self` is accepted with `raw`
    // false and refused with `raw` true.
    if (raw) return !(text == "_" || text == "self" || text == "super" || text == "crate" || text == "Self");
    return true;
}

// What Literal::from_str accepts: one literal, a number possibly negative.
inline bool valid_literal_text(std::string_view text) {
    syntax::LitKind kind = syntax::classify_literal(text);
    // `true` and `false` are identifiers to the compiler, so a Bool is refused here like text that
    // is no literal.
    if (kind == syntax::LitKind::Verbatim || kind == syntax::LitKind::Bool) return false;
    // The kind is taken from the text with its sign, but the detailed check sees only the digits:
    // `-1` is classified whole and then checked as `1`.
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    return !syntax::literal_error(text, kind);
}

// Reads `bytes` as the bridge does, into tokens; `spans` and `literals`
// are the sizes of the input's tables.
inline syntax::TokenStream read_output(std::string_view bytes, std::uint32_t spans, std::uint32_t literals) {
    std::size_t pos = 0;
    // `pos` never passes `bytes.size()`, because the readers below call this before they advance;
    // the subtraction therefore cannot wrap, while `pos + n` could on a narrow `size_t`.
    auto need = [&](std::size_t n) {
        if (bytes.size() - pos < n) fail("record cut off at byte " + std::to_string(pos));
    };
    auto u8 = [&] {
        need(1);
        return static_cast<std::uint8_t>(bytes[pos++]);
    };
    auto u32 = [&] {
        need(4);
        std::uint32_t v = 0;
        // Least significant byte first: 2C 01 00 00 gives 44 + 256 = 300.
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<std::uint8_t>(bytes[pos++])) << (8 * i);
        return v;
    };
    auto blob = [&] {
        std::uint32_t len = u32();
        // The length comes from the data, so it is checked against what is left before anything is
        // copied.
        need(len);
        std::string s(bytes.substr(pos, len));
        pos += len;
        return s;
    };
    auto text = [&] {
        std::string s = blob();
        if (!syntax::unicode::is_valid_utf8(s)) fail("text is not UTF-8");
        return s;
    };
    auto span = [&] {
        std::uint32_t s = u32();
        // Spans are indices into a table of `spans` entries. With a count of 1, as the derive
        // target passes, only span 0 is accepted.
        if (s >= spans) fail("span " + std::to_string(s) + " out of range");
        return s;
    };
    struct Open {
        syntax::Delimiter delimiter;
        syntax::Span span;
        syntax::TokenStream trees;
    };
    // A stack of the groups still being read. The bottom entry is the output itself, not a group,
    // and finished trees go to the last entry.
    std::vector<Open> open{{syntax::Delimiter::None, 0, {}}};
    // The groups of the text record, as the compiler lexes them.
    syntax::TokenStream lexed;
    std::size_t next_lexed = 0;
    while (pos < bytes.size()) {
        // Where the record starts, taken before `u8()` moves past its tag; the text record needs
        // it.
        std::size_t at = pos;
        switch (u8()) {
            case 0: {
                syntax::Ident id;
                id.span = span();
                id.raw = u8() != 0;
                id.text = text();
                if (!valid_ident(id.text, id.raw)) fail("invalid identifier `" + id.text + "`");
                open.back().trees.push(std::move(id));
                break;
            }
            case 1: {
                syntax::Punct p;
                p.span = span();
                p.ch = static_cast<char>(u8());
                // `strchr` also matches the terminating NUL of its string, so a zero character has
                // to be refused first.
                if (p.ch == 0 || !std::strchr("=<>!~+-*/%^&|@.,;:#$?'", p.ch)) fail("invalid punctuation");
                p.spacing = u8() ? syntax::Spacing::Joint : syntax::Spacing::Alone;
                open.back().trees.push(p);
                break;
            }
            case 2: {
                syntax::Literal lit;
                lit.span = span();
                switch (u8()) {
                    case 0:
                        // Only the index of an input literal is known here, so after the range
                        // check a fixed string literal takes its place in the tree. With a count
                        // of 0, any such record fails.
                        if (u32() >= literals) fail("input literal out of range");
                        lit.text = "\"input\"";
                        break;
                    case 1:
                        lit.text = text();
                        if (!valid_literal_text(lit.text)) fail("invalid literal " + lit.text);
                        break;
                    case 2: lit = syntax::Literal::string(text(), lit.span); break;
                    // Byte strings are read with `blob` rather than `text`, as they need not be
                    // UTF-8.
                    case 3: lit = syntax::Literal::byte_string(blob(), lit.span); break;
                    default: fail("unknown literal form");
                }
                open.back().trees.push(std::move(lit));
                break;
            }
            case 3: {
                syntax::Span s = span();
                std::uint8_t d = u8();
                // Checked before the cast, so that only the values 0 to 3 become a `Delimiter`.
                if (d > 3) fail("unknown delimiter");
                open.push_back({static_cast<syntax::Delimiter>(d), s, {}});
                break;
            }
            case 4: {
                // The bottom entry must stay, so a close needs at least one group above it.
                if (open.size() < 2) fail("unopened group closed");
                // The entry is moved out before the pop destroys it; after the pop, `back()` is
                // the parent that receives the finished group.
                Open top = std::move(open.back());
                open.pop_back();
                open.back().trees.push(syntax::Group(top.delimiter, std::move(top.trees), top.span));
                break;
            }
            case 5: {
                // Being tied to byte 0, this record can occur at most once and comes before any
                // record that takes a group from it.
                if (at != 0) fail("text record not first");
                auto tokens = syntax::lex(text());
                if (!tokens) fail("text does not lex: " + tokens.error().message);
                lexed = std::move(*tokens);
                for (const auto& tt : lexed)
                    if (!std::holds_alternative<syntax::Group>(tt)) fail("text holds a token outside its groups");
                break;
            }
            case 6: {
                std::uint8_t d = u8();
                // Lexed groups are used in the order of the text. Without a text record the list
                // is empty, so the first such record fails here.
                if (next_lexed == lexed.size()) fail("lexed group not in the text");
                // `std::get` cannot throw, because the text record admitted nothing but groups.
                const auto& g = std::get<syntax::Group>(lexed[next_lexed++]);
                if (static_cast<std::uint8_t>(g.delimiter) != d) fail("lexed group of another delimiter");
                open.back().trees.push(g);
                break;
            }
            default: fail("unknown record");
        }
    }
    if (next_lexed != lexed.size()) fail("text holds more than its lexed groups");
    if (open.size() != 1) fail("group not closed");
    // The move is explicit because this is an element of the vector, not a local variable, and
    // would be copied otherwise.
    return std::move(open.back().trees);
}

// `compile_error ! { "message" }`, any number, or
// `#[..]* const _ : () = { .. } ;` once.
inline void check_items(const syntax::TokenStream& out) {
    int depth = 0;
    syntax::Cursor c(out, 0, depth);
    auto expect = [&](bool ok, const char* what) {
        if (!ok) fail(std::string("expected ") + what + ", got: " + syntax::to_string(out).substr(0, 300));
    };
    // The first token picks the form and the two cannot be mixed. Empty output matches neither and
    // fails at the `const` check.
    if (c.peek_keyword("compile_error")) {
        while (!c.eof()) {
            expect(c.peek_keyword("compile_error") && c.peek_punct('!', 1), "`compile_error !`");
            c.bump(), c.bump();
            const syntax::Group* g = c.peek_group(syntax::Delimiter::Brace);
            // The size is tested first, so that indexing the only token is valid.
            expect(g && g->inner().size() == 1 && lit_from_token(g->inner()[0]) &&
                       lit_from_token(g->inner()[0])->kind == syntax::LitKind::Str,
                   "a braced message");
            c.bump();
        }
        return;
    }
    while (c.peek_punct('#')) {
        c.bump();
        expect(c.peek_group(syntax::Delimiter::Bracket) != nullptr, "an attribute");
        c.bump();
    }
    expect(c.peek_keyword("const") && c.peek_keyword("_", 1) && c.peek_punct(':', 2), "`const _:`");
    c.bump(), c.bump(), c.bump();
    const syntax::Group* unit = c.peek_group(syntax::Delimiter::Parenthesis);
    // Offsets count from the parentheses: `()` 0, `=` 1, the braces 2, `;` 3. Exactly four
    // remaining tokens means nothing follows. What the braces hold is not examined.
    expect(unit && unit->inner().is_empty() && c.peek_punct('=', 1) && c.peek_group(syntax::Delimiter::Brace, 2) &&
               c.peek_punct(';', 3) && c.remaining() == 4,
           "`() = { .. };` and nothing after");
}

}  // namespace fuzz
