#include "de/parameters.hpp"

#include "panic.hpp"

namespace de {

Parameters Parameters::new_(const internals::ast::Container&) { unreachable("not generated yet"); }
std::string Parameters::type_name() const { unreachable("not generated yet"); }
syntax::Generics build_generics(const internals::ast::Container&, const BorrowedLifetimes&) { unreachable("not generated yet"); }
bool needs_deserialize_bound(const internals::attr::Field&, const internals::attr::Variant*) { unreachable("not generated yet"); }
bool requires_default(const internals::attr::Field&, const internals::attr::Variant*) { unreachable("not generated yet"); }
void to_tokens(const DeImplGenerics&, syntax::TokenStream&) { unreachable("not generated yet"); }
void to_tokens(const DeTypeGenerics&, syntax::TokenStream&) { unreachable("not generated yet"); }
SplitWithDeLifetime split_with_de_lifetime(const Parameters&) { unreachable("not generated yet"); }

}  // namespace de
