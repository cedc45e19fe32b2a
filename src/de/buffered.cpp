#include "de/buffered.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_internally_tagged_enum(const Parameters&, const std::vector<internals::ast::Variant>&, const internals::attr::Container&, std::string_view) { unreachable("not generated yet"); }
fragment::Fragment deserialize_untagged_enum(const Parameters&, const std::vector<internals::ast::Variant>&, const internals::attr::Container&) { unreachable("not generated yet"); }

}  // namespace de
