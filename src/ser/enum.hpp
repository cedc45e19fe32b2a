// The body of an enum: one match arm per variant, binding its fields by
// reference, with the arm's value made by the container's representation.
#pragma once

#include <cstdint>
#include <vector>

#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "ser/parameters.hpp"
#include "syntax/token.hpp"

namespace ser {

fragment::Fragment serialize_enum(const Parameters& params, const std::vector<internals::ast::Variant>& variants,
                                  const internals::attr::Container& cattrs);

// One arm with its trailing comma or braces. A skipped variant's arm fails
// at run time without touching its fields.
syntax::TokenStream serialize_variant(const Parameters& params, const internals::ast::Variant& variant,
                                      std::uint32_t variant_index, const internals::attr::Container& cattrs);

}  // namespace ser
