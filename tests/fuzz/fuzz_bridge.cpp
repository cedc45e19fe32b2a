// libFuzzer target for the road through the C boundary: item text lexed,
// with `$( ... )` standing for an invisible group as macro fragments make
// them (the lexer never makes one), encoded as the bridge crate encodes the
// compiler's tokens, expanded by vorle_core_derive's own function, and the
// output read back as the bridge reads it (output_check.hpp).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bridge/ffi.hpp"
#include "bridge_input.hpp"
#include "output_check.hpp"
#include "syntax/lex.hpp"

namespace {

// `$` before a parenthesis group makes the group invisible.
syntax::TokenStream with_invisible_groups(const syntax::TokenStream& ts) {
    syntax::TokenStream out;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const auto* p = std::get_if<syntax::Punct>(&ts[i]);
        const auto* next = i + 1 < ts.size() ? std::get_if<syntax::Group>(&ts[i + 1]) : nullptr;
        if (p && p->ch == '$' && next && next->delimiter == syntax::Delimiter::Parenthesis) {
            out.push(syntax::Group(syntax::Delimiter::None, with_invisible_groups(next->inner())));
            ++i;
        } else if (const auto* g = std::get_if<syntax::Group>(&ts[i])) {
            out.push(syntax::Group(g->delimiter, with_invisible_groups(g->inner())));
        } else {
            out.push(ts[i]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tokens = syntax::lex(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tokens) return 0;
    test::BridgeInput input = test::bridge_input(with_invisible_groups(*tokens));
    for (std::uint32_t derive : {0u, 1u}) {
        auto out = bridge::run_core(derive, input.bytes, [](std::size_t n) { return std::malloc(n); });
        std::string_view bytes(reinterpret_cast<const char*>(out.data), out.len);
        if (out.status == 0) {
            fuzz::check_items(fuzz::read_output(bytes, input.spans, input.literals));
        } else if (bytes != "Vorle does not support const generics yet") {
            std::fprintf(stderr, "panic: %.*s\n", static_cast<int>(bytes.size()), bytes.data());
            std::abort();
        }
        if (!bridge::is_static_message(out.data)) std::free(out.data);
    }
    return 0;
}
