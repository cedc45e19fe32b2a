// The result of one derive call as it crosses to the bridge crate. Nothing
// on this road may throw or abort: the core runs inside the user's compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bridge {

struct Handoff {
    std::int32_t status;  // 0: tokens in the wire format, 1: a panic message
    std::uint8_t* data;   // from `alloc`, or out_of_memory_message
    std::size_t len;
};

// The message handed out when no buffer can be had; it is static and not
// freed.
extern const char out_of_memory_message[];
bool is_static_message(const std::uint8_t* data);

// Expands the encoded item with the derive numbered `derive`, catching every
// C++ exception; the bytes are copied into memory from `alloc`.
Handoff run_core(std::uint32_t derive, std::string_view input, void* (*alloc)(std::size_t)) noexcept;

}  // namespace bridge
