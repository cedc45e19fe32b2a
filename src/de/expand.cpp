#include "de/de.hpp"
#include "dummy.hpp"

namespace de {

// No implementation is generated yet: the item only gets the wrapper.
std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_deserialize(const syntax::DeriveInput&) {
    return dummy::wrap_in_const(std::nullopt, {});
}

}  // namespace de
