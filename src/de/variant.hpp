// How one variant's content is read, by representation.
#pragma once

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/token.hpp"

namespace de {

// Through the enum access's `__variant`.
fragment::Fragment deserialize_externally_tagged_variant(const Parameters& params,
                                                         const internals::ast::Variant& variant,
                                                         const internals::attr::Container& cattrs);
// Needs a variant with exactly one field, which is what `Style::Newtype` stands for. The caller
// picks out that field and passes the variant's name separately, so the variant's own attributes
// are not available here and anything that depends on them has to be settled before the call.
fragment::Fragment deserialize_externally_tagged_newtype_variant(const syntax::Ident& variant_ident,
                                                                 const Parameters& params,
                                                                 const internals::ast::Field& field,
                                                                 const internals::attr::Container& cattrs);

// From the buffered content `deserializer`.
fragment::Fragment deserialize_internally_tagged_variant(const Parameters& params,
                                                         const internals::ast::Variant& variant,
                                                         const internals::attr::Container& cattrs,
                                                         syntax::TokenStream deserializer);
// `deserializer` holds the tokens of an expression to place in the generated code, not a value
// that exists while the macro runs.
fragment::Fragment deserialize_untagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                const internals::attr::Container& cattrs,
                                                syntax::TokenStream deserializer);
// Like the externally tagged newtype form, this takes the single field and the variant's name
// instead of the variant record, but no container attributes. The tokens are taken by const
// reference, so the caller keeps them for further use.
fragment::Fragment deserialize_untagged_newtype_variant(const syntax::Ident& variant_ident, const Parameters& params,
                                                        const internals::ast::Field& field,
                                                        const syntax::TokenStream& deserializer);

}  // namespace de
