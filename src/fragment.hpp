// A piece of generated code that is either one expression or a statement
// list, and the three printers that place it correctly as an expression, as
// statements, or as the value of a match arm.
#pragma once

#include "syntax/token.hpp"

namespace fragment {

struct Fragment {
    enum class Kind { Expr, Block };
    Kind kind = Kind::Expr;
    syntax::TokenStream tokens;

    static Fragment expr(syntax::TokenStream ts) { return Fragment{Kind::Expr, std::move(ts)}; }
    static Fragment block(syntax::TokenStream ts) { return Fragment{Kind::Block, std::move(ts)}; }
};

// A block in braces.
struct Expr {
    Fragment fragment;
};
// The tokens as they are: a block's bindings stay visible after it.
struct Stmts {
    Fragment fragment;
};
// An expression followed by a comma; a block in braces without one.
struct Match {
    Fragment fragment;
};

void to_tokens(const Expr& e, syntax::TokenStream& out);
void to_tokens(const Stmts& s, syntax::TokenStream& out);
void to_tokens(const Match& m, syntax::TokenStream& out);

}  // namespace fragment
