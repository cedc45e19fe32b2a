// The anonymous constant around every generated impl: it brings the runtime
// library in as `_vorle` and defines the local `try!` macro, without adding
// any name to the user's module.
#pragma once

#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace dummy {

// `custom_path` is the container's `crate = "..."` path, nullptr when not
// given (`internals::attr::Container::custom_vorle_path`).
syntax::TokenStream wrap_in_const(const syntax::Path* custom_path, const syntax::TokenStream& code);

}  // namespace dummy
