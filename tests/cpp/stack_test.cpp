// At its nesting limit the core must fit in 1 MiB of stack, well inside the
// compiler's proc-macro threads (8 MiB, 2 MiB cross-thread). Frame sizes
// depend on the optimiser, so this holds for optimised builds like the build
// script's; tools/stack-use.sh prints the figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bridge_input.hpp"
#include "deep_items.hpp"
#include "lib.hpp"
#include "stack_util.hpp"
#include "syntax/parse.hpp"

extern "C" std::int32_t vorle_core_derive(std::uint32_t derive, const std::uint8_t* input, std::size_t input_len,
                                          std::uint8_t** out, std::size_t* out_len) noexcept;
extern "C" void vorle_core_free(std::uint8_t* p) noexcept;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORLE_SANITIZED 1
#endif

TEST(Stack, TheNestingLimitFitsInOneMebibyte) {
#if !defined(__OPTIMIZE__) || defined(VORLE_SANITIZED)
    GTEST_SKIP() << "frame sizes of unoptimised or sanitized code say nothing about the build script's";
#else
    for (const auto& shape : test::deep::shapes()) {
        SCOPED_TRACE(shape.name);
        int depth = test::deep::deepest(shape, derive_serialize, 8 * syntax::max_depth);
        ASSERT_GT(depth, 0);
        for (int d : {depth, depth + 1}) {
            std::string input = test::bridge_input(shape.make(d)).bytes;
            for (std::uint32_t derive : {0u, 1u}) {
                std::int32_t status = -1;
                ASSERT_TRUE(test::run_with_stack(1u << 20, [&] {
                    std::uint8_t* out = nullptr;
                    std::size_t len = 0;
                    status = vorle_core_derive(derive, reinterpret_cast<const std::uint8_t*>(input.data()),
                                               input.size(), &out, &len);
                    vorle_core_free(out);
                }));
                EXPECT_EQ(status, 0) << "derive " << derive << " at depth " << d;
            }
        }
    }
#endif
}

}  // namespace
