/*
 * Puts generated code inside `const _: () = { .. };`, whose block hides helper items while the
 * trait impls in it still apply outside.
 */
#include "dummy.hpp"

#include "syntax/quote.hpp"
#include "try_.hpp"

namespace dummy {

syntax::TokenStream wrap_in_const(const syntax::Path* custom_path, const syntax::TokenStream& code) {
    auto try_macro = try_::replacement();
    // With a custom path no `extern crate` is emitted, so the user's crate need not depend on
    // `vorle` under that name.
    auto alias = custom_path ? QUOTE("use #path as _vorle;", syntax::Arg("path", *custom_path))
                             : QUOTE(R"(
                                   #[allow(rust_2018_idioms, clippy::useless_attribute)]
                                   extern crate vorle as _vorle;
                               )");
    return QUOTE(R"(
        #[doc(hidden)]
        #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)]
        const _: () = {
            #alias
            #try_macro
            #code
        };
    )", VAR(alias), VAR(try_macro), VAR(code));
}

}  // namespace dummy
