/*
 * Translates between token streams and the flat byte records exchanged with the bridge. `decode`
 * rebuilds nested groups with an explicit stack and numbers the literals it meets, so that
 * `encode` can refer to them by index. `encode` first asks `text_groups` which groups can travel
 * as source text, then walks the tree once, writing those groups into one leading text and
 * everything else as records. Both walks count groups in order of appearance and must stay in
 * step. Malformed input ends in a panic.
 */
#include "bridge/wire.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "panic.hpp"

namespace bridge::wire {

using namespace syntax;

namespace {

// The two directions differ: `TEXT` and `LEXED` are written by `encode` but rejected by `decode`,
// and an encoded `LITERAL` carries a form byte that a decoded one lacks.
enum Tag : std::uint8_t { IDENT = 0, PUNCT = 1, LITERAL = 2, OPEN = 3, CLOSE = 4, TEXT = 5, LEXED = 6 };

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return pos_ == bytes_.size(); }

    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    // Little-endian whatever the host: bytes 2c 01 00 00 give 300.
    std::uint32_t u32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<std::uint8_t>(bytes_[pos_++])) << (8 * i);
        return v;
    }

    std::string bytes() {
        std::uint32_t len = u32();
        // Checked before the copy, so a length beyond the buffer panics instead of yielding a
        // shortened string.
        need(len);
        std::string s(bytes_.substr(pos_, len));
        pos_ += len;
        return s;
    }

private:
    void need(std::size_t n) const {
        // `pos_` never exceeds the size, so the subtraction cannot wrap, whereas `pos_ + n` could
        // with a huge length.
        if (bytes_.size() - pos_ < n) panic("malformed token buffer from the bridge");
    }

    // A view of the caller's buffer, which must outlive the reader.
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Writes each record into room taken at once, growing by doubling: the
// bytes of a record one at a time were most of the cost of encoding.
class Writer {
public:
    // The caller must fill all `n` bytes, and before the next call, which may move the buffer. The
    // first small request takes 4096 bytes; with 4090 used, a request for 10 grows it to 8192.
    char* room(std::size_t n) {
        if (out_.size() - len_ < n) out_.resize(std::max({out_.size() * 2, len_ + n, std::size_t{4096}}));
        char* p = out_.data() + len_;
        len_ += n;
        return p;
    }
    std::string take() {
        // Cuts off the room that was reserved but not used.
        out_.resize(len_);
        len_ = 0;
        return std::move(out_);
    }

private:
    std::string out_;
    std::size_t len_ = 0;
};

// Returns the position after the written byte so that calls can be chained.
char* put_u8(char* p, std::uint8_t v) {
    *p = static_cast<char>(v);
    return p + 1;
}

char* put_u32(char* p, std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        // `memcpy` because `p` may be unaligned; both branches write the same little-endian bytes.
        std::memcpy(p, &v, 4);
    } else {
        for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
    return p + 4;
}

// The tag, span and one byte every record but Close starts with.
char* put_head(Writer& w, std::size_t rest, Tag tag, Span span, std::uint8_t byte) {
    // Six bytes are the tag, the four-byte span and the extra byte. `rest` must be exactly what
    // the caller writes behind them, since the whole record is reserved here.
    char* p = w.room(6 + rest);
    p = put_u8(p, tag);
    p = put_u32(p, span);
    return put_u8(p, byte);
}

// Needs four bytes more than the string's size at `p`. The copy is skipped for an empty view,
// whose data pointer may be null.
void put_bytes(char* p, std::string_view s) {
    p = put_u32(p, static_cast<std::uint32_t>(s.size()));
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
}

void encode_tree(Writer& w, const TokenTree& tt) {
    if (const auto* id = std::get_if<Ident>(&tt)) {
        put_bytes(put_head(w, 4 + id->text.size(), IDENT, id->span, id->raw ? 1 : 0), id->text);
    } else if (const auto* p = std::get_if<Punct>(&tt)) {
        char* q = put_head(w, 1, PUNCT, p->span, static_cast<std::uint8_t>(p->ch));
        put_u8(q, p->spacing == Spacing::Joint ? 1 : 0);
    } else if (const auto* lit = std::get_if<Literal>(&tt)) {
        auto form = static_cast<std::uint8_t>(lit->form);
        switch (lit->form) {
            // A literal from the input goes back as its index alone, without its text.
            case LiteralForm::Input: put_u32(put_head(w, 4, LITERAL, lit->span, form), lit->input_index); break;
            case LiteralForm::Text:
                put_bytes(put_head(w, 4 + lit->text.size(), LITERAL, lit->span, form), lit->text);
                break;
            case LiteralForm::String:
            case LiteralForm::ByteString:
                put_bytes(put_head(w, 4 + lit->value.size(), LITERAL, lit->span, form), lit->value);
                break;
        }
    } else {
        const auto& g = std::get<Group>(tt);
        // Only opens the group; `encode` writes the contents and the `CLOSE` record.
        put_head(w, 0, OPEN, g.span, static_cast<std::uint8_t>(g.delimiter));
    }
}

}  // namespace

TokenStream decode(std::string_view bytes) {
    Reader r(bytes);
    // Iterative, so that deeply nested input cannot exhaust the stack here.
    struct Open {
        Delimiter delimiter;
        Span span;
        TokenStream stream;
    };
    std::vector<Open> stack;
    // The bottom entry collects the top-level tokens; its delimiter and span are not used.
    stack.push_back({Delimiter::None, call_site, {}});
    std::uint32_t literals = 0;
    while (!r.done()) {
        switch (r.u8()) {
            case IDENT: {
                Ident id;
                id.span = r.u32();
                id.raw = r.u8() != 0;
                id.text = r.bytes();
                stack.back().stream.push(std::move(id));
                break;
            }
            case PUNCT: {
                Punct p;
                p.span = r.u32();
                p.ch = static_cast<char>(r.u8());
                p.spacing = r.u8() ? Spacing::Joint : Spacing::Alone;
                stack.back().stream.push(p);
                break;
            }
            case LITERAL: {
                Literal lit;
                lit.span = r.u32();
                lit.text = r.bytes();
                lit.form = LiteralForm::Input;
                // Counted across all nesting levels in order of appearance: in `f(1) + 2` the 1
                // gets index 0 and the 2 gets index 1.
                lit.input_index = literals++;
                stack.back().stream.push(std::move(lit));
                break;
            }
            case OPEN: {
                Span span = r.u32();
                std::uint8_t d = r.u8();
                // Checked before the cast, so only 0 to 3 become a `Delimiter`.
                if (d > 3) panic("malformed token buffer from the bridge");
                stack.push_back({static_cast<Delimiter>(d), span, {}});
                break;
            }
            case CLOSE: {
                // The bottom entry must stay, so a `CLOSE` without its `OPEN` is refused here.
                if (stack.size() < 2) panic("malformed token buffer from the bridge");
                // Moved out before the pop destroys it, then added to the group around it.
                Open top = std::move(stack.back());
                stack.pop_back();
                stack.back().stream.push(Group(top.delimiter, std::move(top.stream), top.span));
                break;
            }
            default: panic("malformed token buffer from the bridge");
        }
    }
    // More than one entry left means that a group was never closed.
    if (stack.size() != 1) panic("malformed token buffer from the bridge");
    return std::move(stack.back().stream);
}

namespace {

// How deep a group sent as text may nest: the text is written recursively.
constexpr std::uint32_t text_depth = 32;

bool is_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Whether the token lexes back from its text as itself at the call site:
// no span of the input, no input literal to clone, no negative number (two
// tokens as text), ASCII only (no normalisation or lints on text).
bool lexes_back(const TokenTree& tt) {
    if (const auto* p = std::get_if<Punct>(&tt)) return p->span == call_site;
    if (const auto* id = std::get_if<Ident>(&tt)) return id->span == call_site && is_ascii(id->text);
    // Judges the group's own span and delimiter only; `text_groups` checks its contents.
    if (const auto* g = std::get_if<Group>(&tt)) return g->span == call_site && g->delimiter != Delimiter::None;
    const auto& lit = std::get<Literal>(tt);
    return lit.span == call_site && lit.form != LiteralForm::Input && is_ascii(lit.text) && !lit.text.starts_with('-');
}

// For each group, in order of appearance: the number of groups in it, itself
// included, if all of it lexes back and it nests at most text_depth deep;
// otherwise 0. Iterative, like the encoding.
std::vector<std::uint32_t> text_groups(const TokenStream& ts) {
    struct Frame {
        const TokenStream* stream;
        std::size_t next;
        std::size_t group;  // its index; unused for the outermost stream
        bool text;
        std::uint32_t height;
    };
    std::vector<std::uint32_t> out;
    std::vector<Frame> stack{{&ts, 0, 0, true, 0}};
    while (true) {
        Frame& f = stack.back();
        if (f.next == f.stream->size()) {
            if (stack.size() == 1) return out;
            // A copy, because `f` refers to the entry the next line removes.
            Frame done = f;
            stack.pop_back();
            std::uint32_t height = done.height + 1;
            // An innermost group has height 1, so 32 nested groups still pass and a 33rd makes the
            // outermost fail.
            bool text = done.text && height <= text_depth;
            // Every group added since this one lies inside it, so the difference counts it and its
            // descendants. For `{ () [] }` the outer group at index 0 gets 3 and the inner ones
            // get 1 each.
            out[done.group] = text ? static_cast<std::uint32_t>(out.size() - done.group) : 0;
            Frame& parent = stack.back();
            // A group that fails makes those around it fail too, but not its siblings.
            parent.text = parent.text && text;
            parent.height = std::max(parent.height, height);
            continue;
        }
        const TokenTree& tt = (*f.stream)[f.next++];
        f.text = f.text && lexes_back(tt);
        if (const auto* g = std::get_if<Group>(&tt)) {
            out.push_back(0);
            // The push may move the stack, so `f` must not be used after it.
            stack.push_back({&g->inner(), 0, out.size() - 1, lexes_back(tt), 0});
        }
    }
}

}  // namespace

std::string encode(const TokenStream& ts) {
    const std::vector<std::uint32_t> as_text = text_groups(ts);
    std::string text;
    // Index of the next group in `as_text`; it has to advance exactly as `text_groups` numbered
    // them.
    std::size_t group = 0;
    Writer w;
    // Iterative like decode: the open groups, each with its next tree.
    std::vector<std::pair<const TokenStream*, std::size_t>> stack{{&ts, 0}};
    while (!stack.empty()) {
        auto& [stream, next] = stack.back();
        if (next == stream->size()) {
            stack.pop_back();
            // The outermost stream is not a group and gets no `CLOSE`.
            if (!stack.empty()) put_u8(w.room(1), CLOSE);
            continue;
        }
        const TokenTree& tt = (*stream)[next++];
        const auto* g = std::get_if<Group>(&tt);
        // The whole group goes into the text and leaves a two-byte record without an offset, so
        // text groups and `LEXED` records correspond by order alone.
        if (g != nullptr && as_text[group] > 0) {
            if (!text.empty()) text += ' ';
            append_string(text, tt);
            put_u8(put_u8(w.room(2), LEXED), static_cast<std::uint8_t>(g->delimiter));
            // Skips the nested groups as well, since they are not visited: a count of 3 moves the
            // index by 3.
            group += as_text[group];
            continue;
        }
        encode_tree(w, tt);
        if (g != nullptr) {
            ++group;
            // May move the stack and leave `stream` and `next` dangling, so it comes last in the
            // pass.
            stack.emplace_back(&g->inner(), 0);
        }
    }
    std::string records = w.take();
    // Without any text group the `TEXT` record is left out entirely.
    if (text.empty()) return records;
    std::string out;
    // Five bytes are the tag and the length of the text.
    out.reserve(5 + text.size() + records.size());
    out += static_cast<char>(TEXT);
    char len[4];
    put_u32(len, static_cast<std::uint32_t>(text.size()));
    out.append(len, 4);
    out += text;
    out += records;
    return out;
}

}  // namespace bridge::wire
