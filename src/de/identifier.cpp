#include "de/identifier.hpp"

#include "panic.hpp"

namespace de {

syntax::Ident field_i(std::size_t) { unreachable("not generated yet"); }
fragment::Fragment deserialize_generated_identifier(const std::vector<IdentifierEntry>&, const internals::attr::Container&, bool, std::optional<std::size_t>, std::uint64_t) { unreachable("not generated yet"); }
fragment::Fragment deserialize_custom_identifier(const Parameters&, const std::vector<internals::ast::Variant>&, const internals::attr::Container&) { unreachable("not generated yet"); }

}  // namespace de
