// The body of the generated `serialize`: the dispatch on the container, and
// the struct bodies. Enums continue in enum.hpp.
#pragma once

#include <vector>

#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "ser/parameters.hpp"
#include "ser/traits.hpp"
#include "syntax/token.hpp"

namespace ser {

// transparent, then into, then enum, then the struct by style.
fragment::Fragment serialize_body(const internals::ast::Container& cont, const Parameters& params);

fragment::Fragment serialize_transparent(const internals::ast::Container& cont, const Parameters& params);
fragment::Fragment serialize_into(const Parameters& params, const syntax::Type& into);
fragment::Fragment serialize_unit_struct(const internals::attr::Container& cattrs);
// The field is always written: its skip attributes are not consulted.
fragment::Fragment serialize_newtype_struct(const Parameters& params, const internals::ast::Field& field,
                                            const internals::attr::Container& cattrs);
fragment::Fragment serialize_tuple_struct(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                                          const internals::attr::Container& cattrs);
// A map when any field is flattened, else a struct.
fragment::Fragment serialize_struct(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                                    const internals::attr::Container& cattrs);
fragment::Fragment serialize_struct_as_struct(const Parameters& params,
                                              const std::vector<internals::ast::Field>& fields,
                                              const internals::attr::Container& cattrs);
fragment::Fragment serialize_struct_as_map(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                                           const internals::attr::Container& cattrs);

// The `tag: "Name"` entry of an internally tagged struct; empty otherwise.
syntax::TokenStream serialize_struct_tag_field(const internals::attr::Container& cattrs, StructTrait trait);

}  // namespace ser
