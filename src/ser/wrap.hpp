// The local wrapper type `__SerializeWith` through which a user's serialize
// function (`serialize_with`, `with`) is called for a field or a variant.
#pragma once

#include <vector>

#include "internals/ast.hpp"
#include "ser/parameters.hpp"
#include "syntax/parse.hpp"
#include "syntax/token.hpp"

namespace ser {

// A block whose value is `&__SerializeWith { values: (..), .. }`; its
// `Serialize` impl calls `with(values.., serializer)`. `values` are
// reference expressions of the `types`, one each.
syntax::TokenStream wrap_serialize_with(const Parameters& params, const syntax::ExprPath& with,
                                        const std::vector<const syntax::Type*>& types,
                                        const std::vector<syntax::TokenStream>& values);

// One field: `value` is its reference expression.
syntax::TokenStream wrap_serialize_field_with(const Parameters& params, const syntax::Type& field_ty,
                                              const syntax::ExprPath& with, const syntax::TokenStream& value);

// A whole variant, over the bindings of its match arm (skipped fields too).
syntax::TokenStream wrap_serialize_variant_with(const Parameters& params, const syntax::ExprPath& with,
                                                const internals::ast::Variant& variant);

// The generics of a local helper struct: the impl's, with `'__a` first and
// bounding every other parameter when the struct borrows values for it (an
// unused lifetime would not compile).
syntax::Generics helper_generics(const Parameters& params, bool borrows);

// `&'__a T,` for every type: the field tuple of a local helper struct that
// borrows the values for `'__a`.
syntax::TokenStream borrowed_types(const std::vector<const syntax::Type*>& types);

}  // namespace ser
