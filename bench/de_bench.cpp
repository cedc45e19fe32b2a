// Time of the Deserialize expansion of one item, on the items the Serialize
// benchmark expands and on a struct with flattened fields and defaults.
#include <benchmark/benchmark.h>

#include "de/de.hpp"
#include "items.hpp"

namespace {

using bench::parse;

// A raw string, so the quotes inside the attributes need no escaping. It puts two flattened
// fields, two forms of default, a double alias and a skipped field into one item.
const char* const flatten_and_defaults = R"(
    #[vorle(default, deny_unknown_fields, rename_all = "kebab-case")]
    pub struct Settings<'a> {
        pub name: &'a str,
        #[vorle(default = "default_port")] pub port: u16,
        #[vorle(alias = "host", alias = "server")] pub address: String,
        #[vorle(flatten)] pub limits: Limits,
        #[vorle(skip_deserializing)] pub cache: Option<String>,
        #[vorle(deserialize_with = "crate::de_duration")] pub timeout: u64,
        #[vorle(flatten)] pub extra: std::collections::BTreeMap<String, String>,
    }
)";

void expand(benchmark::State& state, const syntax::DeriveInput& input) {
    // The caller has parsed the input already, so the loop times the expansion and, at the end of
    // each pass, the destruction of its result.
    for (auto _ : state) {
        auto out = de::expand_derive_deserialize(input);
        // Keeps the optimizer from dropping an expansion whose result is otherwise unused.
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DeStruct20Fields(benchmark::State& state) {
    const auto input = parse(bench::wide_struct());
    expand(state, input);
}
BENCHMARK(BM_DeStruct20Fields);

void BM_DeStructFlattenDefaults(benchmark::State& state) {
    const auto input = parse(flatten_and_defaults);
    expand(state, input);
}
BENCHMARK(BM_DeStructFlattenDefaults);

void BM_DeEnum20Variants(benchmark::State& state) {
    const auto input = parse(bench::wide_enum());
    expand(state, input);
}
BENCHMARK(BM_DeEnum20Variants);

void BM_DeEnum20VariantsIn(benchmark::State& state, const char* repr, bool tuples) {
    // An empty `repr` leaves the enum's attributes as they are, while `tuples` set to false turns
    // its tuple variants into struct variants before parsing.
    const auto input = parse(bench::wide_enum_in(repr, tuples));
    expand(state, input);
}
BENCHMARK_CAPTURE(BM_DeEnum20VariantsIn, external, "", true);
BENCHMARK_CAPTURE(BM_DeEnum20VariantsIn, internal, "tag = \"t\"", false);
BENCHMARK_CAPTURE(BM_DeEnum20VariantsIn, adjacent, "tag = \"t\", content = \"c\"", true);
BENCHMARK_CAPTURE(BM_DeEnum20VariantsIn, untagged, "untagged", true);

// One pass over the small items; items per second counts each of them.
void BM_DeSmallCorpus(benchmark::State& state) {
    // Parsed ahead of the loop so that lexing and parsing stay out of the measured time.
    std::vector<syntax::DeriveInput> inputs;
    for (const char* item : bench::small_items) inputs.push_back(parse(item));
    for (auto _ : state)
        for (const auto& input : inputs) {
            auto out = de::expand_derive_deserialize(input);
            benchmark::DoNotOptimize(out);
        }
    // One iteration expands the whole list: with its ten items, 1000 iterations count as 10000
    // items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}
BENCHMARK(BM_DeSmallCorpus);

}  // namespace
