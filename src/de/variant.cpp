#include "de/variant.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_externally_tagged_variant(const Parameters&, const internals::ast::Variant&, const internals::attr::Container&) { unreachable("not generated yet"); }
fragment::Fragment deserialize_externally_tagged_newtype_variant(const syntax::Ident&, const Parameters&, const internals::ast::Field&, const internals::attr::Container&) { unreachable("not generated yet"); }
fragment::Fragment deserialize_internally_tagged_variant(const Parameters&, const internals::ast::Variant&, const internals::attr::Container&, syntax::TokenStream) { unreachable("not generated yet"); }
fragment::Fragment deserialize_untagged_variant(const Parameters&, const internals::ast::Variant&, const internals::attr::Container&, syntax::TokenStream) { unreachable("not generated yet"); }
fragment::Fragment deserialize_untagged_newtype_variant(const syntax::Ident&, const Parameters&, const internals::ast::Field&, const syntax::TokenStream&) { unreachable("not generated yet"); }

}  // namespace de
