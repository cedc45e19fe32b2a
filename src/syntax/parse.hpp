// Parsers from token streams to syntax nodes. Each one must use up every
// token; errors carry the offending token's span (the call site at the end of
// input). Nesting deeper than `max_depth` is an error, not a stack overflow.
#pragma once

#include <vector>

#include "syntax/ast.hpp"
#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace syntax {

inline constexpr int max_depth = 256;

// A struct, enum or union item with its outer attributes.
Result<DeriveInput> parse_derive_input(const TokenStream& ts);
Result<Type> parse_type(const TokenStream& ts);
// A type-style path: generic arguments follow a segment directly (`a::B<T>`,
// `::<T>` accepted too).
Result<Path> parse_path(const TokenStream& ts);
// An expression path: an optional qualified self (`<T as Trait>::`), then
// segments whose arguments use the turbofish (`f::<T>`).
struct ExprPath {
    std::optional<QSelf> qself;
    Path path;
};
void to_tokens(const ExprPath& p, TokenStream& out);
Result<ExprPath> parse_expr_path(const TokenStream& ts);
// `where` followed by zero or more predicates, trailing comma allowed.
Result<WhereClause> parse_where_clause(const TokenStream& ts);
// One or more lifetimes joined by `+`.
Result<std::vector<Lifetime>> parse_lifetimes(const TokenStream& ts);

}  // namespace syntax
