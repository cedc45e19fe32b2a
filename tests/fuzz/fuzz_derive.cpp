// libFuzzer target for a whole derive call on arbitrary item text: the front
// end and the expansions must turn every input into tokens or compile
// errors. The only panic user input may cause is the documented limit on
// const generics; any other panic is a state the checks should have ruled
// out. What comes out must read back as the bridge reads it, and be either
// compile errors or the anonymous constant (output_check.hpp).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bridge/wire.hpp"
#include "lib.hpp"
#include "output_check.hpp"
#include "panic.hpp"
#include "syntax/lex.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tokens = syntax::lex(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tokens) return 0;
    for (auto derive : {derive_serialize, derive_deserialize}) {
        try {
            // Lexed tokens all carry the call site, and no literal is an input one.
            fuzz::check_items(fuzz::read_output(bridge::wire::encode(derive(*tokens)), 1, 0));
        } catch (const Panic& p) {
            if (p.message == "Vorle does not support const generics yet") continue;
            std::fprintf(stderr, "panic: %s\n", p.message.c_str());
            std::abort();
        }
    }
    return 0;
}
