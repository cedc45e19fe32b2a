// Code at the start of a `remote` impl's method that never runs but makes the
// compiler count every field of the local mirror as read and every variant
// as constructed, since the generated code works on the remote type.
#pragma once

#include <vector>

#include "internals/ast.hpp"
#include "syntax/token.hpp"

namespace pretend {

syntax::TokenStream pretend_used(const internals::ast::Container& cont);
syntax::TokenStream pretend_fields_used(const internals::ast::Container& cont);
syntax::TokenStream pretend_variants_used(const internals::ast::Container& cont);

// `{ a : ref __v0 , b : ref __v1 }`, or `{ 0 : ref __v0 }` for unnamed
// fields. A packed mirror binds by value instead: a reference to a packed
// field is rejected, and the scrutinee is an owned temporary.
syntax::TokenStream struct_pattern(const std::vector<internals::ast::Field>& fields, bool is_packed);

}  // namespace pretend
