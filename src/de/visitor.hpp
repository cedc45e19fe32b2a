// The local `__Visitor` type that every visiting body declares, and its
// value.
#pragma once

#include <string_view>

#include "de/parameters.hpp"
#include "syntax/token.hpp"

namespace de {

// `struct __Visitor` over the item's generics, and its Visitor impl for the
// target type: `expecting`, then `methods`.
syntax::TokenStream visitor_impl(const Parameters& params, std::string_view expecting,
                                 const syntax::TokenStream& methods);
// `__Visitor { marker: .., lifetime: .., }`.
syntax::TokenStream visitor_expr(const Parameters& params);

}  // namespace de
