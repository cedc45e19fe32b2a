// Internally tagged and untagged enums: both buffer the input as content
// before choosing the variant.
#pragma once

#include <string_view>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"

namespace de {

fragment::Fragment deserialize_internally_tagged_enum(const Parameters& params,
                                                      const std::vector<internals::ast::Variant>& variants,
                                                      const internals::attr::Container& cattrs, std::string_view tag);

fragment::Fragment deserialize_untagged_enum(const Parameters& params,
                                             const std::vector<internals::ast::Variant>& variants,
                                             const internals::attr::Container& cattrs);

}  // namespace de
