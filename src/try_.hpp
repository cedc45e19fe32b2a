// The local `try!` macro that every generated body propagates runtime errors
// with. Defined inside the anonymous constant, so it adds no name to the
// user's module.
#pragma once

#include "syntax/token.hpp"

namespace try_ {

syntax::TokenStream replacement();

}  // namespace try_
