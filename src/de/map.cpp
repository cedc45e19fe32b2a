#include "de/map.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_map(const syntax::TokenStream&, const Parameters&, const std::vector<internals::ast::Field>&, const internals::attr::Container&) { unreachable("not generated yet"); }

}  // namespace de
