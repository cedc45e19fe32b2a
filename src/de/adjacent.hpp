// Adjacently tagged enums: the tag and content keys in either order, or a
// two-element sequence.
#pragma once

#include <string_view>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"

namespace de {

fragment::Fragment deserialize_adjacently_tagged_enum(const Parameters& params,
                                                      const std::vector<internals::ast::Variant>& variants,
                                                      const internals::attr::Container& cattrs, std::string_view tag,
                                                      std::string_view content);

}  // namespace de
