// Prints the stack that one derive call takes, through the C boundary, for
// each item of tests/cpp/deep_items.hpp nested just inside the limit and
// one level past it. Built and run by tools/stack-use.sh with the build
// script's flags.
#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bridge_input.hpp"
#include "deep_items.hpp"
#include "lib.hpp"
#include "syntax/parse.hpp"

// Declared by hand, so the signature has to be kept in step with the definition of the function.
extern "C" std::int32_t vorle_core_derive(std::uint32_t derive, const std::uint8_t* input, std::size_t input_len,
                                          std::uint8_t** out, std::size_t* out_len) noexcept;
extern "C" void vorle_core_free(std::uint8_t* p) noexcept;

namespace {

// 16 MiB, or 16,777,216 bytes; a measured call has to fit in it.
constexpr std::size_t stack_size = 16u << 20;
constexpr unsigned char paint = 0xA5;

// The bytes of a painted stack that `f` wrote, counted from the top.
std::size_t high_water(const std::function<void()>& f) {
    // The whole stack is painted before the thread starts, so a byte that differs afterwards was
    // written by the thread.
    std::vector<unsigned char> stack(stack_size, paint);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstack(&attr, stack.data(), stack.size());
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    if (pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&f)) != 0) {
        std::perror("pthread_create");
        std::exit(1);
    }
    // The join has to come before the scan and before `stack` goes away, as the thread runs on
    // that memory and uses `f` by pointer.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    // The stack grows down, so the first changed byte from the low end marks the deepest write. If
    // it is at index 16,773,120, the result is 4096.
    auto used = std::find_if(stack.begin(), stack.end(), [](unsigned char b) { return b != paint; });
    return static_cast<std::size_t>(stack.end() - used);
}

std::string encoded(const syntax::TokenStream& item) { return test::bridge_input(item).bytes; }

// Ignores the status, since a call one level past the limit is measured as well.
void call(std::uint32_t derive, const std::string& input) {
    std::uint8_t* out = nullptr;
    std::size_t len = 0;
    vorle_core_derive(derive, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), &out, &len);
    vorle_core_free(out);
}

}  // namespace

int main() {
    // What a thread running an empty function uses; it is subtracted from the later measurements.
    std::size_t base = high_water([] {});
    std::printf("limit %d levels; stack in KiB (above a thread's own %zu bytes)\n", syntax::max_depth, base);
    // Each item must expand without panicking: the measure is of a whole call.
    for (const auto& shape : test::deep::shapes()) {
        std::uint8_t* out = nullptr;
        std::size_t len = 0;
        std::string input = encoded(shape.make(1));
        for (std::uint32_t derive : {0u, 1u})
            if (vorle_core_derive(derive, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), &out, &len)) {
                // On a nonzero status `out` holds the message, printed by length. The program then
                // ends with status 1 before the table.
                std::printf("%s: %.*s\n", shape.name, static_cast<int>(len), reinterpret_cast<const char*>(out));
                return 1;
            } else {
                vorle_core_free(out);
            }
    }
    std::printf("%-26s %6s %12s %12s\n", "shape", "depth", "serialize", "deserialize");
    std::size_t worst = 0;
    for (const auto& shape : test::deep::shapes()) {
        // The depth is found with the serialize derive alone and used for both columns.
        int depth = test::deep::deepest(shape, derive_serialize, 8 * syntax::max_depth);
        std::printf("%-26s %6d", shape.name, depth);
        for (std::uint32_t derive : {0u, 1u}) {
            std::size_t most = 0;
            // Both sides of the limit are measured and the larger is kept, as either the full
            // expansion or the refusal may go deeper.
            for (int d : {depth, depth + 1}) {
                // Encoded outside the measured function, so that building the input does not
                // count.
                std::string input = encoded(shape.make(d));
                most = std::max(most, high_water([&] { call(derive, input); }) - base);
            }
            worst = std::max(worst, most);
            std::printf(" %12.1f", most / 1024.0);
        }
        std::printf("\n");
    }
    std::printf("worst: %.1f KiB\n", worst / 1024.0);
}
