// The library's face towards the compiler: one entry function per derive,
// each called once per use with the item's tokens.
#pragma once

#include "internals/ctxt.hpp"
#include "syntax/token.hpp"

syntax::TokenStream derive_serialize(const syntax::TokenStream& input);
syntax::TokenStream derive_deserialize(const syntax::TokenStream& input);

// One `compile_error ! { "message" }` per error, in order.
syntax::TokenStream to_compile_errors(internals::ctxt::Errors errors);
