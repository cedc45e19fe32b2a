// The body of the generated `deserialize`: the dispatch on the container,
// and the bodies that need no visitor of their own.
#pragma once

#include <optional>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "syntax/ast.hpp"

namespace de {

// transparent, then from, then try_from, then by data or identifier kind.
fragment::Fragment deserialize_body(const internals::ast::Container& cont, const Parameters& params);
// No in-place method is ever generated.
std::optional<syntax::TokenStream> deserialize_in_place_body(const internals::ast::Container& cont,
                                                             const Parameters& params);

fragment::Fragment deserialize_transparent(const internals::ast::Container& cont, const Parameters& params);
fragment::Fragment deserialize_from(const syntax::Type& from_type);
fragment::Fragment deserialize_try_from(const syntax::Type& try_from_type);

}  // namespace de
