// Tokens encoded as the bridge crate encodes the compiler's: every token
// and group numbered from span 1 in order, literals as written (the core
// refers to them by their position among the input's literals).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "syntax/token.hpp"

namespace test {

struct BridgeInput {
    std::string bytes;
    std::uint32_t spans = 1;     // ids in use, the call site's 0 included
    std::uint32_t literals = 0;  // input literals
};

inline BridgeInput bridge_input(const syntax::TokenStream& ts) {
    BridgeInput in;
    auto u8 = [&](std::uint8_t v) { in.bytes += static_cast<char>(v); };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto text = [&](const std::string& s) {
        u32(static_cast<std::uint32_t>(s.size()));
        in.bytes += s;
    };
    std::vector<std::pair<const syntax::TokenStream*, std::size_t>> open{{&ts, 0}};
    while (!open.empty()) {
        auto& [stream, next] = open.back();
        if (next == stream->size()) {
            open.pop_back();
            if (!open.empty()) u8(4);
            continue;
        }
        const syntax::TokenTree& tt = (*stream)[next++];
        if (const auto* id = std::get_if<syntax::Ident>(&tt)) {
            u8(0), u32(in.spans++), u8(id->raw), text(id->text);
        } else if (const auto* p = std::get_if<syntax::Punct>(&tt)) {
            u8(1), u32(in.spans++), u8(static_cast<std::uint8_t>(p->ch)), u8(p->spacing == syntax::Spacing::Joint);
        } else if (const auto* lit = std::get_if<syntax::Literal>(&tt)) {
            u8(2), u32(in.spans++), text(lit->text);
            ++in.literals;
        } else {
            const auto& g = std::get<syntax::Group>(tt);
            u8(3), u32(in.spans++), u8(static_cast<std::uint8_t>(g.delimiter));
            open.emplace_back(&g.inner(), 0);
        }
    }
    return in;
}

}  // namespace test
