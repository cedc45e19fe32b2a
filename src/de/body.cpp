#include "de/body.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_body(const internals::ast::Container&, const Parameters&) { unreachable("not generated yet"); }
std::optional<syntax::TokenStream> deserialize_in_place_body(const internals::ast::Container&, const Parameters&) { return std::nullopt; }
fragment::Fragment deserialize_transparent(const internals::ast::Container&, const Parameters&) { unreachable("not generated yet"); }
fragment::Fragment deserialize_from(const syntax::Type&) { unreachable("not generated yet"); }
fragment::Fragment deserialize_try_from(const syntax::Type&) { unreachable("not generated yet"); }

}  // namespace de
