#include "de/struct.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_struct(const syntax::Ident*, const Parameters&, const std::vector<internals::ast::Field>&, const internals::attr::Container&, const syntax::TokenStream*, InUntaggedEnum) { unreachable("not generated yet"); }
StructVisitor deserialize_struct_as_struct_visitor(const syntax::TokenStream&, const Parameters&, const std::vector<internals::ast::Field>&, const internals::attr::Container&) { unreachable("not generated yet"); }
StructVisitor deserialize_struct_as_map_visitor(const syntax::TokenStream&, const Parameters&, const std::vector<internals::ast::Field>&, const internals::attr::Container&) { unreachable("not generated yet"); }
fragment::Fragment expr_is_missing(const internals::ast::Field&, const internals::attr::Container&) { unreachable("not generated yet"); }
internals::ast::Style effective_style(const internals::ast::Variant&) { unreachable("not generated yet"); }

}  // namespace de
