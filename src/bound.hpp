// The generic parameters and where clause of generated impls. Each helper
// returns a modified copy of the generics it is given and records nothing.
#pragma once

#include <string_view>
#include <vector>

#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/ast.hpp"

namespace bound {

using Predicates = internals::attr::WherePredicates;
// The predicates of a field's or variant's `bound` attribute for the current
// trait (`&internals::attr::Field::ser_bound`, ...); nullptr when it has none.
using FieldBounds = const Predicates* (internals::attr::Field::*)() const;
using VariantBounds = const Predicates* (internals::attr::Variant::*)() const;
// Whether a field's type takes part in inference; the variant is nullptr for
// a struct's field.
using Filter = bool (*)(const internals::attr::Field&, const internals::attr::Variant*);

// Type parameters lose their defaults.
syntax::Generics without_defaults(const syntax::Generics& generics);

syntax::Generics with_where_predicates(const syntax::Generics& generics, const Predicates& predicates);
// The explicit predicates of every field, in declaration order.
syntax::Generics with_where_predicates_from_fields(const internals::ast::Container& cont,
                                                   const syntax::Generics& generics, FieldBounds from_field);
// The explicit predicates of every variant; a struct's generics come back as
// they are.
syntax::Generics with_where_predicates_from_variants(const internals::ast::Container& cont,
                                                     const syntax::Generics& generics,
                                                     VariantBounds from_variant);

// `T: bound` for every type parameter used in a field the filter accepts
// (outside `PhantomData` and macros), in declaration order; then
// `T::X: bound` for every field whose whole type is such an associated path.
syntax::Generics with_bound(const internals::ast::Container& cont, const syntax::Generics& generics,
                            Filter filter, const syntax::Path& bound);

// `Item<..>: bound`.
syntax::Generics with_self_bound(const internals::ast::Container& cont, const syntax::Generics& generics,
                                 const syntax::Path& bound);

// The item's own type with every parameter as argument, `S<>` without any.
// Panics on a const parameter, which it cannot name.
syntax::Type type_of_item(const internals::ast::Container& cont);

// A new first parameter `lifetime` (such as "'__a") that every other lifetime
// and type parameter is bounded by.
syntax::Generics with_lifetime_bound(const syntax::Generics& generics, std::string_view lifetime);

}  // namespace bound
