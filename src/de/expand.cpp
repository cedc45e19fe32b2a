/*
 * Takes a derive from parsed input to finished tokens. The container is read and then checked,
 * with problems gathered in one context, and only a container without errors goes on to have its
 * parameters computed and its impl built. The body builders can therefore treat a broken attribute
 * rule as unreachable instead of reporting it.
 */
#include "de/body.hpp"
#include "de/de.hpp"
#include "de/parameters.hpp"
#include "de/precondition.hpp"
#include "dummy.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "pretend.hpp"
#include "syntax/quote.hpp"

namespace de {

namespace {

// The trait impl, or for a `remote` mirror an inherent `deserialize` on the
// mirror that produces the remote type. Only the header and the signature
// use the container's `crate` path; the body always goes through `_vorle`.
syntax::TokenStream impl_of(const internals::ast::Container& cont, const Parameters& params) {
    auto split = split_with_de_lifetime(params);
    const auto& de_impl_generics = split.de_impl_generics;
    const auto& ty_generics = split.ty_generics;
    const auto& where_clause = split.where_clause;
    // Held as statements because it is spliced directly between the braces of the generated
    // function.
    fragment::Stmts body{deserialize_body(cont, params)};
    auto delife = params.borrowed_lifetimes.de_lifetime();
    auto path = cont.attrs.vorle_path();
    const auto& ident = cont.ident;

    // The method hangs on the mirror but returns the remote type with the mirror's generic
    // arguments. It is inherent, so it carries the mirror's own visibility; a trait method could
    // not have one.
    if (const auto* remote = cont.attrs.remote()) {
        const auto& vis = cont.syntax->vis;
        auto used = pretend::pretend_used(cont);
        return QUOTE(R"(
            impl #de_impl_generics #ident #ty_generics #where_clause {
                #vis fn deserialize<__D>(__deserializer: __D)
                    -> #path::export::Result<#remote #ty_generics, __D::Error>
                where
                    __D: #path::Deserializer<#delife>,
                {
                    #used
                    #body
                }
            }
        )", VAR(de_impl_generics), VAR(ident), VAR(ty_generics), VAR(where_clause), VAR(vis),
            syntax::Arg("remote", *remote), VAR(path), VAR(delife), VAR(used), VAR(body));
    }
    // The in-place hook never yields a method, so the impl holds one.
    auto in_place = deserialize_in_place_body(cont, params);
    // The trait path and the bound on `__D` must use the same crate path, or the signature would
    // not match the trait's.
    return QUOTE(R"(
        #[automatically_derived]
        impl #de_impl_generics #path::Deserialize<#delife> for #ident #ty_generics #where_clause {
            fn deserialize<__D>(__deserializer: __D) -> #path::export::Result<Self, __D::Error>
            where
                __D: #path::Deserializer<#delife>,
            {
                #body
            }
            #in_place
        }
    )", VAR(de_impl_generics), VAR(path), VAR(delife), VAR(ident), VAR(ty_generics), VAR(where_clause), VAR(body),
        VAR(in_place));
}

}  // namespace

std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_deserialize(const syntax::DeriveInput& input) {
    internals::ctxt::Ctxt cx;
    auto cont = internals::ast::Container::from_ast(cx, input, internals::Derive::Deserialize);
    // Without a container there is nothing to check further, so the errors recorded while reading
    // are returned as they stand.
    if (!cont) return cx.check();
    // Reports into the same context instead of returning, so errors from reading and from these
    // checks reach the user together.
    precondition(cx, *cont);
    if (auto errors = cx.check(); !errors.empty()) return errors;

    // Must follow the check: from here on, nothing is given the context and no error can be added
    // to it.
    auto params = Parameters::new_(*cont);
    return dummy::wrap_in_const(cont->attrs.custom_vorle_path(), impl_of(*cont, params));
}

}  // namespace de
