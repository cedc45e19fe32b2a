#include "dummy.hpp"
#include "ser/ser.hpp"

namespace ser {

// No implementation is generated yet: the item only gets the wrapper.
std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_serialize(const syntax::DeriveInput&) {
    return dummy::wrap_in_const(std::nullopt, {});
}

}  // namespace ser
