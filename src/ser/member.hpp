// How generated code reaches one field of the value being serialized, and
// the small decisions the bodies share.
#pragma once

#include <optional>

#include "internals/ast.hpp"
#include "ser/parameters.hpp"
#include "syntax/token.hpp"

namespace ser {

// A reference to the field: `&self.m`, `&{self.m}` when packed (a packed
// field may be unaligned, so it is copied out first), and in a remote mirror
// the same through `constrain::<Ty>`, or `constrain::<Ty>(&getter(__self))`.
syntax::TokenStream get_member(const Parameters& params, const internals::ast::Field& field,
                               const syntax::Member& member);

// The arm's binding of a variant field: `__field0` for a position (call-site
// span), the identifier itself for a named field.
syntax::Ident variant_binding(const internals::ast::Field& field);

// `mut`, or nothing: the state is declared mutable only when something
// borrows it so, which keeps `unused_mut` quiet.
std::optional<syntax::TokenStream> mut_if(bool is_mut);

// A newtype variant whose field is skipped is written as a unit variant.
internals::ast::Style effective_style(const internals::ast::Variant& variant);

}  // namespace ser
