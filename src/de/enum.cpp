#include "de/enum.hpp"

#include "panic.hpp"

namespace de {

fragment::Fragment deserialize_enum(const Parameters&, const std::vector<internals::ast::Variant>&, const internals::attr::Container&) { unreachable("not generated yet"); }
VariantEnum prepare_enum_variant_enum(const std::vector<internals::ast::Variant>&, const internals::attr::Container&) { unreachable("not generated yet"); }
fragment::Fragment deserialize_externally_tagged_enum(const Parameters&, const std::vector<internals::ast::Variant>&, const internals::attr::Container&) { unreachable("not generated yet"); }

}  // namespace de
