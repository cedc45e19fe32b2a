// The local wrapper type `__DeserializeWith` through which a user's
// deserialize function (`deserialize_with`, `with`, the implied borrow
// functions) is called for a field or a variant.
#pragma once

#include "de/parameters.hpp"
#include "internals/ast.hpp"
#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace de {

struct Wrapper {
    syntax::TokenStream wrapper;     // the struct and its Deserialize impl
    syntax::TokenStream wrapper_ty;  // `__DeserializeWith<'de, ..>`
};

Wrapper wrap_deserialize_with(const Parameters& params, const syntax::TokenStream& value_ty,
                              const syntax::ExprPath& with);
Wrapper wrap_deserialize_field_with(const Parameters& params, const syntax::Type& field_ty,
                                    const syntax::ExprPath& with);

struct VariantWrapper {
    syntax::TokenStream wrapper;
    syntax::TokenStream wrapper_ty;
    syntax::TokenStream unwrap_fn;  // `|__wrap| ..`, the variant from the wrapper
};
// Over the types of all the variant's fields, skipped ones included.
VariantWrapper wrap_deserialize_variant_with(const Parameters& params, const internals::ast::Variant& variant,
                                             const syntax::ExprPath& with);

}  // namespace de
