// What the Serialize expansion checks before generating, and the generics of
// its impl.
#pragma once

#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"

namespace ser {

// Identifier enums exist only to be deserialized.
void precondition(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont);

// The item's generics with defaults removed, the explicit serialize bounds
// of fields and variants, then the container's or the inferred ones. A
// newtype struct's field is bounded whatever its skip flags, since it is
// always written.
syntax::Generics build_generics(const internals::ast::Container& cont);

// Whether a field's type must implement Serialize: not skipped, no serialize
// function and no explicit bound, on the field or on its variant.
bool needs_serialize_bound(const internals::attr::Field& field, const internals::attr::Variant* variant);

}  // namespace ser
