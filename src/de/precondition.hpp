// What the Deserialize expansion checks before generating, and the lifetime
// its impl deserializes with.
#pragma once

#include <optional>
#include <variant>

#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "internals/ctxt.hpp"

namespace de {

// The lifetimes that deserialized fields borrow, ordered by name: the impl
// declares `'de` outliving them; or Static when some field borrows
// `'static`, and the impl uses `'static` instead of declaring `'de`.
struct BorrowedLifetimes {
    enum class Kind { Borrowed, Static };
    Kind kind = Kind::Borrowed;
    internals::attr::LifetimeSet lifetimes;  // Borrowed

    // `'de`, or `'static`, at the call site.
    syntax::Lifetime de_lifetime() const;
    // `'de: 'a + 'b` (call-site `'de`, the bounds with their own spans) for
    // Borrowed; none for Static.
    std::optional<syntax::LifetimeParam> de_lifetime_def() const;
};

BorrowedLifetimes borrowed_lifetimes(const internals::ast::Container& cont);

void precondition(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont);
// A struct whose last field is a slice cannot be built by value.
void precondition_sized(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont);
// The impl declares `'de` itself, unless it deserializes with `'static`.
void precondition_no_de_lifetime(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont);

}  // namespace de
