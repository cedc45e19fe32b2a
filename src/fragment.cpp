/*
 * Prints fragments by kind, adding braces where a statement list has to stand as one expression.
 */
#include "fragment.hpp"

namespace fragment {

using syntax::Delimiter;
using syntax::Group;

void to_tokens(const Expr& e, syntax::TokenStream& out) {
    if (e.fragment.kind == Fragment::Kind::Expr)
        out.extend(e.fragment.tokens);
    else
        out.push(Group(Delimiter::Brace, e.fragment.tokens));
}

void to_tokens(const Stmts& s, syntax::TokenStream& out) { out.extend(s.fragment.tokens); }

// An expression `x` becomes `x,` and statements `a; b` become `{ a; b }`, since Rust lets a braced
// arm omit the comma.
void to_tokens(const Match& m, syntax::TokenStream& out) {
    if (m.fragment.kind == Fragment::Kind::Expr) {
        out.extend(m.fragment.tokens);
        out.push(syntax::make_punct(','));
    } else {
        out.push(Group(Delimiter::Brace, m.fragment.tokens));
    }
}

}  // namespace fragment
