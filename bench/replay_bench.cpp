// The corpus's derive calls replayed outside the compiler: the encoded
// inputs recorded by the bridge's timers feature (VORLE_RECORD_WIRE, written
// by bench/expansion.py to bench/target/vorle-wire.bin), run through the
// same entry the bridge calls. VORLE_REPLAY names another recording.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bridge/ffi.hpp"

namespace {

// One recorded request: the derive number and the encoded tokens, both passed unchanged to
// `run_core`.
struct Call {
    std::uint32_t derive;
    std::string input;
};

// Little-endian, read from the highest byte down; the caller must ensure that four bytes exist at
// `at`. Bytes 2c 01 00 00 give 300. The cast to unsigned char keeps bytes of 0x80 and above from
// being sign-extended.
std::uint32_t read_u32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::vector<Call> recorded_calls() {
    const char* path = std::getenv("VORLE_REPLAY");
    // A file that cannot be opened reads as empty, which gives no calls and is reported by the
    // benchmark itself.
    std::ifstream file(path ? path : VORLE_BENCH_DIR "/target/vorle-wire.bin", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<Call> calls;
    // Each record is a four-byte derive number, a four-byte length and that many input bytes.
    // Fewer than eight bytes left over cannot hold a header and end the loop.
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        std::uint32_t derive = read_u32(bytes, at);
        std::uint32_t len = read_u32(bytes, at + 4);
        calls.push_back({derive, bytes.substr(at + 8, len)});
        at += 8 + len;
    }
    return calls;
}

// derive: 0 Serialize, 1 Deserialize, 2 both.
void BM_ReplayCorpus(benchmark::State& state, int derive) {
    // Reading and filtering happen before the timed loop.
    std::vector<Call> calls;
    for (auto& call : recorded_calls())
        if (derive == 2 || call.derive == static_cast<std::uint32_t>(derive)) calls.push_back(std::move(call));
    if (calls.empty()) {
        state.SkipWithError("no recorded calls: run bench/expansion.py first, or set VORLE_REPLAY");
        return;
    }
    for (auto _ : state)
        for (const auto& call : calls) {
            // Passing `malloc` here is what makes `std::free` the right release below.
            bridge::Handoff out = bridge::run_core(call.derive, call.input, std::malloc);
            benchmark::DoNotOptimize(out.data);
            // The out-of-memory message is static storage and must not be freed.
            if (!bridge::is_static_message(out.data)) std::free(out.data);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls.size()));
}
BENCHMARK_CAPTURE(BM_ReplayCorpus, serialize, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayCorpus, deserialize, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayCorpus, both, 2)->Unit(benchmark::kMillisecond);

}  // namespace
