#include "bridge/wire.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "panic.hpp"

namespace bridge::wire {

using namespace syntax;

namespace {

enum Tag : std::uint8_t { IDENT = 0, PUNCT = 1, LITERAL = 2, OPEN = 3, CLOSE = 4 };

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return pos_ == bytes_.size(); }

    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    std::uint32_t u32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<std::uint8_t>(bytes_[pos_++])) << (8 * i);
        return v;
    }

    std::string bytes() {
        std::uint32_t len = u32();
        need(len);
        std::string s(bytes_.substr(pos_, len));
        pos_ += len;
        return s;
    }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - pos_ < n) panic("malformed token buffer from the bridge");
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

class Writer {
public:
    // Writes into spare room it grows by doubling: appending to a string
    // byte by byte was most of the cost of encoding.
    void u8(std::uint8_t v) { *room(1) = static_cast<char>(v); }
    void u32(std::uint32_t v) {
        char* p = room(4);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
    void bytes(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
    }
    std::string take() {
        out_.resize(len_);
        len_ = 0;
        return std::move(out_);
    }

private:
    char* room(std::size_t n) {
        if (out_.size() - len_ < n) out_.resize(std::max({out_.size() * 2, len_ + n, std::size_t{4096}}));
        char* p = out_.data() + len_;
        len_ += n;
        return p;
    }

    std::string out_;
    std::size_t len_ = 0;
};

void encode_tree(Writer& w, const TokenTree& tt) {
    if (const auto* id = std::get_if<Ident>(&tt)) {
        w.u8(IDENT);
        w.u32(id->span);
        w.u8(id->raw ? 1 : 0);
        w.bytes(id->text);
    } else if (const auto* p = std::get_if<Punct>(&tt)) {
        w.u8(PUNCT);
        w.u32(p->span);
        w.u8(static_cast<std::uint8_t>(p->ch));
        w.u8(p->spacing == Spacing::Joint ? 1 : 0);
    } else if (const auto* lit = std::get_if<Literal>(&tt)) {
        w.u8(LITERAL);
        w.u32(lit->span);
        w.u8(static_cast<std::uint8_t>(lit->form));
        switch (lit->form) {
            case LiteralForm::Input: w.u32(lit->input_index); break;
            case LiteralForm::Text: w.bytes(lit->text); break;
            case LiteralForm::String:
            case LiteralForm::ByteString: w.bytes(lit->value); break;
        }
    } else {
        const auto& g = std::get<Group>(tt);
        w.u8(OPEN);
        w.u32(g.span);
        w.u8(static_cast<std::uint8_t>(g.delimiter));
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
                lit.input_index = literals++;
                stack.back().stream.push(std::move(lit));
                break;
            }
            case OPEN: {
                Span span = r.u32();
                std::uint8_t d = r.u8();
                if (d > 3) panic("malformed token buffer from the bridge");
                stack.push_back({static_cast<Delimiter>(d), span, {}});
                break;
            }
            case CLOSE: {
                if (stack.size() < 2) panic("malformed token buffer from the bridge");
                Open top = std::move(stack.back());
                stack.pop_back();
                stack.back().stream.push(Group(top.delimiter, std::move(top.stream), top.span));
                break;
            }
            default: panic("malformed token buffer from the bridge");
        }
    }
    if (stack.size() != 1) panic("malformed token buffer from the bridge");
    return std::move(stack.back().stream);
}

std::string encode(const TokenStream& ts) {
    Writer w;
    // Iterative like decode: the open groups, each with its next tree.
    std::vector<std::pair<const TokenStream*, std::size_t>> stack{{&ts, 0}};
    while (!stack.empty()) {
        auto& [stream, next] = stack.back();
        if (next == stream->size()) {
            stack.pop_back();
            if (!stack.empty()) w.u8(CLOSE);
            continue;
        }
        const TokenTree& tt = (*stream)[next++];
        encode_tree(w, tt);
        if (const auto* g = std::get_if<Group>(&tt)) stack.emplace_back(&g->inner(), 0);
    }
    return w.take();
}

}  // namespace bridge::wire
