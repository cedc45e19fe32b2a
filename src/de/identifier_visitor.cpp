#include "de/identifier_visitor.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_identifier(const syntax::TokenStream&, const std::vector<IdentifierEntry>&, bool, std::optional<syntax::TokenStream>, bool, std::uint64_t) { unreachable("not generated yet"); }

}  // namespace de
