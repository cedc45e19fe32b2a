#include "de/tuple.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_unit_struct(const Parameters&, const internals::attr::Container&) { unreachable("not generated yet"); }
fragment::Fragment deserialize_tuple(const syntax::Ident*, const Parameters&, const std::vector<internals::ast::Field>&, const internals::attr::Container&, const syntax::TokenStream*) { unreachable("not generated yet"); }
fragment::Fragment deserialize_seq(const syntax::TokenStream&, const Parameters&, const std::vector<internals::ast::Field>&, bool, const internals::attr::Container&, std::string_view) { unreachable("not generated yet"); }
syntax::TokenStream deserialize_newtype_struct(const syntax::TokenStream&, const Parameters&, const internals::ast::Field&, const internals::attr::Container&) { unreachable("not generated yet"); }

}  // namespace de
