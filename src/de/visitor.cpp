/*
 * Builds the generated visitor in two parts that must agree: a declaration with its impl, and an
 * expression that constructs it. Both take the generics from `split_with_de_lifetime`, and the
 * expression only compiles where the declaration is in scope.
 */
#include "de/visitor.hpp"

#include "syntax/quote.hpp"

namespace de {

syntax::TokenStream visitor_impl(const Parameters& params, std::string_view expecting_text,
                                 const syntax::TokenStream& methods) {
    const auto& this_ = params.target_path;
    // The `de_` forms belong to the helper and the plain `ty_generics` to the target: for
    // `Item<T>` the helper is `__Visitor<'de, T>` while `marker` names `Item<T>`. The two phantom
    // fields exist because Rust rejects a struct with unused parameters.
    const auto [de_impl_generics, de_ty_generics, ty_generics, where_clause] = split_with_de_lifetime(params);
    auto delife = params.borrowed_lifetimes.de_lifetime();
    auto expecting = syntax::Literal::string(expecting_text);
    return QUOTE(R"(
        struct __Visitor #de_impl_generics #where_clause {
            marker: _vorle::export::PhantomData<#this #ty_generics>,
            lifetime: _vorle::export::PhantomData<&#delife ()>,
        }
        impl #de_impl_generics _vorle::de::Visitor<#delife> for __Visitor #de_ty_generics #where_clause {
            type Value = #this #ty_generics;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, #expecting)
            }
            #methods
        }
    )", VAR(de_impl_generics), VAR(where_clause), syntax::Arg("this", this_), VAR(ty_generics), VAR(delife),
                 VAR(de_ty_generics), VAR(expecting), VAR(methods));
}

// Only `marker` spells out its type, in the turbofish form that expressions need; the `lifetime`
// field's type is left to inference.
syntax::TokenStream visitor_expr(const Parameters& params) {
    const auto& this_ = params.target_path;
    const auto ty_generics = split_with_de_lifetime(params).ty_generics;
    return QUOTE(R"(__Visitor {
        marker: _vorle::export::PhantomData::<#this #ty_generics>,
        lifetime: _vorle::export::PhantomData,
    })", syntax::Arg("this", this_), VAR(ty_generics));
}

}  // namespace de
