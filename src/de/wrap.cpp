#include "de/wrap.hpp"

#include "panic.hpp"

namespace de {

Wrapper wrap_deserialize_with(const Parameters&, const syntax::TokenStream&, const syntax::ExprPath&) { unreachable("not generated yet"); }
Wrapper wrap_deserialize_field_with(const Parameters&, const syntax::Type&, const syntax::ExprPath&) { unreachable("not generated yet"); }
VariantWrapper wrap_deserialize_variant_with(const Parameters&, const internals::ast::Variant&, const syntax::ExprPath&) { unreachable("not generated yet"); }

}  // namespace de
