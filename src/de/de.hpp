// The Deserialize expansion.
#pragma once

#include <variant>

#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace de {

// Returns the generated impl as tokens, or the errors gathered while reading and checking the
// input.
std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_deserialize(const syntax::DeriveInput& input);

}  // namespace de
