#include "de/de.hpp"
#include "de/precondition.hpp"
#include "dummy.hpp"
#include "internals/ast.hpp"

namespace de {

std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_deserialize(const syntax::DeriveInput& input) {
    internals::ctxt::Ctxt cx;
    auto cont = internals::ast::Container::from_ast(cx, input, internals::Derive::Deserialize);
    if (!cont) return cx.check();
    precondition(cx, *cont);
    if (auto errors = cx.check(); !errors.empty()) return errors;

    // No implementation is generated yet: the item only gets the wrapper.
    return dummy::wrap_in_const(cont->attrs.custom_vorle_path(), {});
}

}  // namespace de
