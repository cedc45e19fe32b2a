// What every Deserialize generator needs to know about the value it builds,
// and the generics of its impl with the deserializer lifetime put first.
#pragma once

#include <optional>
#include <string>

#include "de/precondition.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace de {

struct Parameters {
    // The item's identifier (the mirror's, for a `remote` container).
    syntax::Ident local_ident;
    // The `remote` path, else the item's identifier.
    syntax::Path target_path;
    // The item's generics after bound inference, without `'de`.
    syntax::Generics generics;
    BorrowedLifetimes borrowed_lifetimes;
    // Values are then built as the mirror and converted with `Into`.
    bool has_getter = false;

    static Parameters new_(const internals::ast::Container& cont);

    // The identifier of the last segment of `target_path`, never a rename.
    std::string type_name() const;
};

// Defaults removed, the explicit deserialize bounds of fields and variants,
// then the container's bound, or the inferred ones.
syntax::Generics build_generics(const internals::ast::Container& cont, const BorrowedLifetimes& borrowed);

// Whether a field's type must implement Deserialize: read, no deserialize
// function and no explicit bound, on the field or on its variant.
bool needs_deserialize_bound(const internals::attr::Field& field, const internals::attr::Variant* variant);
// Whether a field's type must implement Default: its default is the bare form.
bool requires_default(const internals::attr::Field& field, const internals::attr::Variant* variant);

// The impl form of the parameters' generics with `'de: 'a + ..` first
// (nothing added when the impl deserializes with `'static`).
struct DeImplGenerics {
    const Parameters* params;
};
// The type form with a bare `'de` first: `<'de, 'a, T>`.
struct DeTypeGenerics {
    const Parameters* params;
};
void to_tokens(const DeImplGenerics& g, syntax::TokenStream& out);
void to_tokens(const DeTypeGenerics& g, syntax::TokenStream& out);

struct SplitWithDeLifetime {
    DeImplGenerics de_impl_generics;
    DeTypeGenerics de_ty_generics;
    syntax::TypeGenerics ty_generics;
    syntax::WhereClauseOf where_clause;
};
SplitWithDeLifetime split_with_de_lifetime(const Parameters& params);

}  // namespace de
