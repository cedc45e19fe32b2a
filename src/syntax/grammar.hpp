// The grammar over a cursor, shared by the parse_*.cpp files. Each function
// parses one node at the cursor and throws ParseFailure when it cannot.
#pragma once

#include <utility>
#include <vector>

#include "syntax/ast.hpp"
#include "syntax/cursor.hpp"
#include "syntax/parse.hpp"

namespace syntax {

// Type: generic arguments follow a segment directly (`B<T>`, `B::<T>` too)
// and `Fn(A) -> B` is allowed. Expr: arguments only as `::<T>`. Mod: plain
// identifiers, keywords included (attribute and visibility paths).
enum class PathStyle { Type, Expr, Mod };

// The end of `<...>` contents, for parse_punctuated.
inline bool at_gt(const Cursor& c) { return peek_op<Gt>(c); }

// A segment name: an identifier, or one of `self`, `super`, `crate`, `Self`.
bool peek_segment_ident(const Cursor& c, std::size_t ahead = 0);
Path parse_path(Cursor& c, PathStyle style);
// At `<`: the qualified self and the whole path (see QSelf::position).
std::pair<QSelf, Path> parse_qpath(Cursor& c, PathStyle style);
AngleBracketedArgs parse_angle_args(Cursor& c, std::optional<Colon2> colon2);
ReturnType parse_return_type(Cursor& c);

// Without `allow_plus`, a trait object or `impl` takes a single bound
// (`&dyn A`, `fn() -> T`), as `+` then belongs to the enclosing list.
Type parse_type(Cursor& c, bool allow_plus = true);
bool peek_bound_start(const Cursor& c);
TypeParamBound parse_bound(Cursor& c);
// Bounds after `T:` in generics and where clauses: possibly none, trailing
// `+` allowed.
Punctuated<TypeParamBound, Plus> parse_bound_list(Cursor& c);

Lifetime parse_lifetime(Cursor& c);
// `'b + 'c` after `'a:`: possibly none, trailing `+` allowed.
Punctuated<Lifetime, Plus> parse_lifetime_bounds(Cursor& c);
bool peek_bound_lifetimes(const Cursor& c);
BoundLifetimes parse_bound_lifetimes(Cursor& c);
Generics parse_generics(Cursor& c);  // the `<...>` part, if any
// At `where`; ends before a brace group, a `;` or the end of the tokens.
WhereClause parse_where_clause(Cursor& c);

std::vector<Attribute> parse_outer_attrs(Cursor& c);

// Balanced tokens up to a top-level `,`, or `>` too when `stop_at_gt`; a
// turbofish's angle brackets count as nesting.
Expr parse_expr_tokens(Cursor& c, bool stop_at_gt);

}  // namespace syntax
