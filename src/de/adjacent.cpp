#include "de/adjacent.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_adjacently_tagged_enum(const Parameters&, const std::vector<internals::ast::Variant>&, const internals::attr::Container&, std::string_view, std::string_view) { unreachable("not generated yet"); }

}  // namespace de
