// The one function the bridge crate calls. No C++ exception crosses it: a
// panic of the core comes back as status 1 with its message.
#include "bridge/ffi.hpp"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "bridge/wire.hpp"
#include "lib.hpp"
#include "panic.hpp"

namespace bridge {

namespace {

enum : std::uint32_t { SERIALIZE = 0, DESERIALIZE = 1 };

std::string expand(std::uint32_t derive, std::string_view input) {
    syntax::TokenStream tokens = wire::decode(input);
    switch (derive) {
        case SERIALIZE: return wire::encode(derive_serialize(tokens));
        case DESERIALIZE: return wire::encode(derive_deserialize(tokens));
        default: panic("unknown derive requested by the bridge");
    }
}

// Copies without allocating anything but the buffer itself, so that it also
// works where memory has run out.
Handoff hand_out(std::int32_t status, std::string_view bytes, void* (*alloc)(std::size_t)) noexcept {
    auto* buf = static_cast<std::uint8_t*>(alloc(bytes.empty() ? 1 : bytes.size()));
    if (buf == nullptr) {
        auto* fixed = reinterpret_cast<std::uint8_t*>(const_cast<char*>(out_of_memory_message));
        return {1, fixed, std::strlen(out_of_memory_message)};
    }
    if (!bytes.empty()) std::memcpy(buf, bytes.data(), bytes.size());
    return {status, buf, bytes.size()};
}

}  // namespace

const char out_of_memory_message[] = "out of memory";

bool is_static_message(const std::uint8_t* data) {
    return data == reinterpret_cast<const std::uint8_t*>(out_of_memory_message);
}

Handoff run_core(std::uint32_t derive, std::string_view input, void* (*alloc)(std::size_t)) noexcept {
    // The handlers only read what the exception holds: a copy could throw
    // again, out of a function that must not throw.
    try {
        std::string out = expand(derive, input);
        return hand_out(0, out, alloc);
    } catch (const Panic& p) {
        return hand_out(1, p.message, alloc);
    } catch (const std::bad_alloc&) {
        return hand_out(1, out_of_memory_message, alloc);
    } catch (const std::exception& e) {
        return hand_out(1, e.what(), alloc);
    } catch (...) {
        return hand_out(1, "unknown C++ exception", alloc);
    }
}

}  // namespace bridge

extern "C" {

// Returns 0 with the output tokens in *out, or 1 with a panic message.
// The caller releases *out with vorle_core_free.
std::int32_t vorle_core_derive(std::uint32_t derive, const std::uint8_t* input, std::size_t input_len,
                               std::uint8_t** out, std::size_t* out_len) noexcept {
    auto result = bridge::run_core(derive, std::string_view(reinterpret_cast<const char*>(input), input_len),
                                   [](std::size_t n) { return std::malloc(n); });
    *out = result.data;
    *out_len = result.len;
    return result.status;
}

void vorle_core_free(std::uint8_t* p) noexcept {
    if (!bridge::is_static_message(p)) std::free(p);
}

}  // extern "C"
