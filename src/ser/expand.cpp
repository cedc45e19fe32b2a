#include "dummy.hpp"
#include "internals/ast.hpp"
#include "ser/precondition.hpp"
#include "ser/ser.hpp"

namespace ser {

std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_serialize(const syntax::DeriveInput& input) {
    internals::ctxt::Ctxt cx;
    auto cont = internals::ast::Container::from_ast(cx, input, internals::Derive::Serialize);
    if (!cont) return cx.check();
    precondition(cx, *cont);
    if (auto errors = cx.check(); !errors.empty()) return errors;

    // No implementation is generated yet: the item only gets the wrapper.
    std::optional<syntax::Path> custom;
    if (const auto* path = cont->attrs.custom_vorle_path()) custom = *path;
    return dummy::wrap_in_const(custom, {});
}

}  // namespace ser
