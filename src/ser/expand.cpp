/*
 * Turns one derive input into the tokens of its Serialize impl, or into the errors found on the
 * way. The input is parsed into a container, checked, reduced to Parameters, and only then handed
 * to impl_of, which puts the generated body under a trait or an inherent header. Parsing and
 * checking share one Ctxt, and no code is generated while it holds errors.
 */
#include "dummy.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "pretend.hpp"
#include "ser/body.hpp"
#include "ser/parameters.hpp"
#include "ser/precondition.hpp"
#include "ser/ser.hpp"
#include "syntax/quote.hpp"

namespace ser {

namespace {

// The trait impl, or for a `remote` mirror an inherent `serialize` on the
// mirror that takes the remote type. Only the header and the signature use
// the container's `crate` path; the body always goes through `_vorle`.
syntax::TokenStream impl_of(const internals::ast::Container& cont, const Parameters& params) {
    auto split = syntax::split_for_impl(params.generics);
    const auto& impl_generics = split.impl_generics;
    const auto& ty_generics = split.ty_generics;
    const auto& where_clause = split.where_clause;
    fragment::Stmts body{serialize_body(cont, params)};
    auto path = cont.attrs.vorle_path();
    const auto& ident = cont.ident;

    if (const auto* remote = cont.attrs.remote()) {
        // An inherent function has a visibility of its own, so it takes the mirror's; the trait
        // method below cannot carry one.
        const auto& vis = cont.syntax->vis;
        // Name lookup before `::` ignores variables, so the initializer still finds the namespace
        // although the local has the same name.
        auto pretend = pretend::pretend_used(cont);
        return QUOTE(R"(
            impl #impl_generics #ident #ty_generics #where_clause {
                #vis fn serialize<__S>(__self: &#remote #ty_generics, __serializer: __S)
                    -> #path::export::Result<__S::Ok, __S::Error>
                where
                    __S: #path::Serializer,
                {
                    #pretend
                    #body
                }
            }
        )", VAR(impl_generics), VAR(ident), VAR(ty_generics), VAR(where_clause), VAR(vis),
            syntax::Arg("remote", *remote), VAR(path), VAR(pretend), VAR(body));
    }
    return QUOTE(R"(
        #[automatically_derived]
        impl #impl_generics #path::Serialize for #ident #ty_generics #where_clause {
            fn serialize<__S>(&self, __serializer: __S) -> #path::export::Result<__S::Ok, __S::Error>
            where
                __S: #path::Serializer,
            {
                #body
            }
        }
    )", VAR(impl_generics), VAR(path), VAR(ident), VAR(ty_generics), VAR(where_clause), VAR(body));
}

}  // namespace

std::variant<syntax::TokenStream, internals::ctxt::Errors> expand_derive_serialize(const syntax::DeriveInput& input) {
    internals::ctxt::Ctxt cx;
    auto cont = internals::ast::Container::from_ast(cx, input, internals::Derive::Serialize);
    // Without a container there is nothing left to check, so what from_ast reported is the result.
    if (!cont) return cx.check();
    precondition(cx, *cont);
    // precondition returns nothing and reports into cx, so the errors have to be read after it.
    if (auto errors = cx.check(); !errors.empty()) return errors;

    auto params = Parameters::new_(*cont);
    return dummy::wrap_in_const(cont->attrs.custom_vorle_path(), impl_of(*cont, params));
}

}  // namespace ser
