// The one function the bridge crate calls. No C++ exception crosses it: a
// panic of the core comes back as status 1 with its message.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/wire.hpp"
#include "lib.hpp"
#include "panic.hpp"

namespace {

enum : std::uint32_t { SERIALIZE = 0, DESERIALIZE = 1 };

std::string expand(std::uint32_t derive, std::string_view input) {
    syntax::TokenStream tokens = bridge::wire::decode(input);
    switch (derive) {
        case SERIALIZE: return bridge::wire::encode(derive_serialize(tokens));
        case DESERIALIZE: return bridge::wire::encode(derive_deserialize(tokens));
        default: panic("unknown derive requested by the bridge");
    }
}

void hand_out(const std::string& bytes, std::uint8_t** out, std::size_t* out_len) {
    auto* buf = static_cast<std::uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    if (buf == nullptr) std::abort();
    std::memcpy(buf, bytes.data(), bytes.size());
    *out = buf;
    *out_len = bytes.size();
}

}  // namespace

extern "C" {

// Returns 0 with the output tokens in *out, or 1 with a panic message.
// The caller releases *out with vorle_core_free.
std::int32_t vorle_core_derive(std::uint32_t derive, const std::uint8_t* input, std::size_t input_len,
                               std::uint8_t** out, std::size_t* out_len) noexcept {
    std::int32_t status = 1;
    std::string result;
    try {
        result = expand(derive, std::string_view(reinterpret_cast<const char*>(input), input_len));
        status = 0;
    } catch (const Panic& p) {
        result = p.message;
    } catch (const std::bad_alloc&) {
        result = "out of memory";
    } catch (const std::exception& e) {
        result = e.what();
    } catch (...) {
        result = "unknown C++ exception";
    }
    try {
        hand_out(result, out, out_len);
    } catch (...) {
        std::abort();
    }
    return status;
}

void vorle_core_free(std::uint8_t* p) noexcept { std::free(p); }

}  // extern "C"
