// The per-field statements of the compound bodies, and the length they
// announce: both cover exactly the fields that are not `skip_serializing`.
#pragma once

#include <vector>

#include "internals/ast.hpp"
#include "ser/parameters.hpp"
#include "ser/traits.hpp"
#include "syntax/token.hpp"

namespace ser {

// One statement per unnamed field that is written, read through the arm's
// `__fieldN` in a variant and through `get_member` elsewhere.
std::vector<syntax::TokenStream> serialize_tuple_struct_visitor(const std::vector<internals::ast::Field>& fields,
                                                                const Parameters& params, bool is_enum,
                                                                TupleTrait trait);

// One statement per named field that is written: keyed by its serialize
// name, or merged into the map when flattened.
std::vector<syntax::TokenStream> serialize_struct_visitor(const std::vector<internals::ast::Field>& fields,
                                                          const Parameters& params, bool is_enum, StructTrait trait);

// `start + 1 + if P(value) { 0 } else { 1 } ...` over the fields written.
syntax::TokenStream serialize_length(const syntax::TokenStream& start, const std::vector<internals::ast::Field>& fields,
                                     const Parameters& params, bool is_enum);

// Whether some field is written, so that the state must be `mut`.
bool any_serialized(const std::vector<internals::ast::Field>& fields);

}  // namespace ser
