// Which field types borrow from the deserializer's input, and the lifetimes
// written in a type. Every predicate looks through invisible groups at each
// level it inspects, never through parentheses written in the source.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"

namespace internals::attr {

// Ordered and compared by the text of the names; an insert of a name already
// present keeps the first lifetime, with its span.
using LifetimeSet = std::set<syntax::Lifetime>;

using TypePredicate = bool (*)(const syntax::Type&);

// `&str`, `&[u8]`, `Option<&str>`, `Option<&[u8]>`: shared references only.
bool is_implicitly_borrowed(const syntax::Type& ty);
bool is_implicitly_borrowed_reference(const syntax::Type& ty);
// `Cow<'a, T>` (any path before the last segment) with `elem(T)`.
bool is_cow(const syntax::Type& ty, TypePredicate elem);
// `Option<T>` (any path before the last segment) with `elem(T)`.
bool is_option(const syntax::Type& ty, TypePredicate elem);
// A reference without `mut`, any lifetime, whose referent `elem` accepts.
bool is_reference(const syntax::Type& ty, TypePredicate elem);
bool is_str(const syntax::Type& ty);
bool is_slice_u8(const syntax::Type& ty);
// A path type without qualified self whose path is the primitive `name`.
bool is_primitive_type(const syntax::Type& ty, std::string_view name);
// No leading `::`, one segment named `name`, no arguments or empty `<>`.
bool is_primitive_path(const syntax::Path& path, std::string_view name);

// Adds every lifetime written in `ty`, in order of appearance. Function
// pointers, `impl` and `dyn` bounds, macros and array lengths contribute
// nothing.
void collect_lifetimes(const syntax::Type& ty, LifetimeSet& out);

// The lifetimes of the field's type; when there are none, records "field
// `{name}` has no lifetimes to borrow" over the whole field and fails.
std::optional<LifetimeSet> borrowable_lifetimes(const ctxt::Ctxt& cx, const std::string& name,
                                                const syntax::Field& field);

}  // namespace internals::attr
