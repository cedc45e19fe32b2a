// Time of the Serialize expansion of one item, over a corpus of varied items.
// The items are lexed and parsed once; each iteration expands one of them.
#include <benchmark/benchmark.h>

#include "items.hpp"
#include "ser/ser.hpp"

namespace {

using bench::parse;

void expand(benchmark::State& state, const syntax::DeriveInput& input) {
    for (auto _ : state) {
        auto out = ser::expand_derive_serialize(input);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SerStruct20Fields(benchmark::State& state) {
    const auto input = parse(bench::wide_struct());
    expand(state, input);
}
BENCHMARK(BM_SerStruct20Fields);

void BM_SerEnum20Variants(benchmark::State& state) {
    const auto input = parse(bench::wide_enum());
    expand(state, input);
}
BENCHMARK(BM_SerEnum20Variants);

void BM_SerEnum20VariantsIn(benchmark::State& state, const char* repr, bool tuples) {
    const auto input = parse(bench::wide_enum_in(repr, tuples));
    expand(state, input);
}
BENCHMARK_CAPTURE(BM_SerEnum20VariantsIn, external, "", true);
BENCHMARK_CAPTURE(BM_SerEnum20VariantsIn, internal, "tag = \"t\"", false);
BENCHMARK_CAPTURE(BM_SerEnum20VariantsIn, adjacent, "tag = \"t\", content = \"c\"", true);
BENCHMARK_CAPTURE(BM_SerEnum20VariantsIn, untagged, "untagged", true);

// One pass over the small items; items per second counts each of them.
void BM_SerSmallCorpus(benchmark::State& state) {
    std::vector<syntax::DeriveInput> inputs;
    for (const char* item : bench::small_items) inputs.push_back(parse(item));
    for (auto _ : state)
        for (const auto& input : inputs) {
            auto out = ser::expand_derive_serialize(input);
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}
BENCHMARK(BM_SerSmallCorpus);

}  // namespace
