// Unit, tuple and newtype structs, tuple variants, and the `visit_seq` body
// that braced structs share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/token.hpp"

namespace de {

fragment::Fragment deserialize_unit_struct(const Parameters& params, const internals::attr::Container& cattrs);

// `variant`: the fields are a tuple variant's, read through `__variant`.
// `deserializer`: read from that expression (buffered content) instead.
fragment::Fragment deserialize_tuple(const syntax::Ident* variant, const Parameters& params,
                                     const std::vector<internals::ast::Field>& fields,
                                     const internals::attr::Container& cattrs, const syntax::TokenStream* deserializer);

// The fields as sequence elements, then the value built as `type_path`
// (braced when `is_struct`).
fragment::Fragment deserialize_seq(const syntax::TokenStream& type_path, const Parameters& params,
                                   const std::vector<internals::ast::Field>& fields, bool is_struct,
                                   const internals::attr::Container& cattrs, std::string_view expecting);

// The `visit_newtype_struct` method of a newtype struct's visitor.
syntax::TokenStream deserialize_newtype_struct(const syntax::TokenStream& type_path, const Parameters& params,
                                               const internals::ast::Field& field,
                                               const internals::attr::Container& cattrs);

// Shared with the braced-struct and enum generators.

// The container's deserialize name, as the runtime is given it.
syntax::Literal deserialize_name(const internals::attr::Container& cattrs);
// How many fields are read (not `skip_deserializing`).
std::size_t read_count(const std::vector<internals::ast::Field>& fields);

// The path a body builds its value with: the mirror when fields have
// getters (converted afterwards), else the target; then `::variant`.
syntax::TokenStream construct_path(const Parameters& params, const syntax::Ident* variant);
// "{Type}::{Variant}", as expecting texts name a variant (`r#` kept).
std::string variant_text(const Parameters& params, const syntax::Ident& variant);
// The `visit_seq` parameter: `_` when no field is read.
syntax::TokenStream visitor_var(const std::vector<internals::ast::Field>& fields);
// `let __default: Self::Value = ..;` for a container default, else nothing.
syntax::TokenStream let_default(const internals::attr::Container& cattrs);
// `Into::<#this #ty_generics>::into(value)` when fields have getters.
syntax::TokenStream into_target(const Parameters& params, syntax::TokenStream value);

}  // namespace de
