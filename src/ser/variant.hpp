// The value of a match arm, one generator per enum representation. Each
// handles a variant-level `serialize_with` first, then the effective style;
// tuple and struct variants continue in compound_variant.hpp.
#pragma once

#include <cstdint>
#include <string>

#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "ser/parameters.hpp"

namespace ser {

fragment::Fragment serialize_externally_tagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                       std::uint32_t variant_index,
                                                       const internals::attr::Container& cattrs);
fragment::Fragment serialize_internally_tagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                       const internals::attr::Container& cattrs,
                                                       const std::string& tag);
// Always a struct of the tag and the content (the tag alone for a unit
// variant); the tag is written as the unit variant at `variant_index`, the
// content of a compound variant is the local `__AdjacentlyTagged`.
fragment::Fragment serialize_adjacently_tagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                       std::uint32_t variant_index,
                                                       const internals::attr::Container& cattrs, const std::string& tag,
                                                       const std::string& content);
fragment::Fragment serialize_untagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                              const internals::attr::Container& cattrs);

// The newtype variant's value: `__field0`, or its field's serialize-with
// wrapper.
syntax::TokenStream newtype_variant_value(const Parameters& params, const internals::ast::Variant& variant);

}  // namespace ser
