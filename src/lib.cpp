/*
 * Runs both derives through one pipeline: parse the item, expand it, and return either the
 * generated code or compile errors. The entry points differ only in the expansion function they
 * pass.
 */
#include "lib.hpp"

#include <variant>

#include "de/de.hpp"
#include "ser/ser.hpp"
#include "syntax/parse.hpp"

namespace {

using Expand = std::variant<syntax::TokenStream, internals::ctxt::Errors> (*)(const syntax::DeriveInput&);

syntax::TokenStream derive(const syntax::TokenStream& input, Expand expand) {
    auto item = syntax::parse_derive_input(input);
    // A parse failure ends the call with its own error, as there is no item to expand.
    if (!item) return item.error().to_compile_error();
    auto result = expand(*item);
    // Collected errors replace the output entirely; no generated code accompanies them.
    if (auto* errors = std::get_if<internals::ctxt::Errors>(&result)) return to_compile_errors(std::move(*errors));
    return std::get<syntax::TokenStream>(std::move(result));
}

}  // namespace

syntax::TokenStream derive_serialize(const syntax::TokenStream& input) {
    return derive(input, ser::expand_derive_serialize);
}

syntax::TokenStream derive_deserialize(const syntax::TokenStream& input) {
    return derive(input, de::expand_derive_deserialize);
}

syntax::TokenStream to_compile_errors(internals::ctxt::Errors errors) {
    syntax::TokenStream out;
    for (const auto& e : errors) out.extend(e.to_compile_error());
    return out;
}
