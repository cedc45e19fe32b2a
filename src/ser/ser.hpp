// The Serialize expansion.
#pragma once

#include <variant>

#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace ser {

// Expands a derive input into its Serialize impl, or returns the errors that prevented it.
std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_serialize(const syntax::DeriveInput& input);

}  // namespace ser
