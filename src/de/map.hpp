// The body of a braced struct's `visit_map`.
#pragma once

#include <string>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/token.hpp"

namespace de {

// Slots, the key loop, defaults, flattened fields, the leftover check and
// the value built as `construct`. `tag_key`: as for
// `deserialize_struct_as_struct_visitor`; its value is passed over.
fragment::Fragment deserialize_map(const syntax::TokenStream& construct, const Parameters& params,
                                   const std::vector<internals::ast::Field>& fields,
                                   const internals::attr::Container& cattrs, const std::string* tag_key);

}  // namespace de
