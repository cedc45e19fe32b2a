/*
 * Generates a local type whose `Deserialize` impl calls the user's function, so that the function
 * can be used wherever a deserializable type is expected. The field form and the variant form both
 * go through `wrap_deserialize_with` and differ in the value type they pass. The variant form also
 * produces a closure that takes the wrapper's value apart and builds the variant from it. The
 * value type and the closure have to agree on whether the value is a tuple.
 */
#include "de/wrap.hpp"

#include <vector>

#include "syntax/parse.hpp"
#include "syntax/quote.hpp"

namespace de {

using internals::ast::Style;

// The generated name is fixed, so two wrappers cannot be declared in the same Rust block; each
// needs a scope of its own. `with` must accept a deserializer and return a `Result` whose success
// type is `value_ty`. The body uses `try!` and `_vorle`, which are in scope inside the constant
// made by `dummy::wrap_in_const`.
Wrapper wrap_deserialize_with(const Parameters& params, const syntax::TokenStream& value_ty,
                              const syntax::ExprPath& with) {
    const auto& this_ = params.target_path;
    const auto [de_impl_generics, de_ty_generics, ty_generics, where_clause] = split_with_de_lifetime(params);
    auto delife = params.borrowed_lifetimes.de_lifetime();

    auto wrapper = QUOTE(R"(
        struct __DeserializeWith #de_impl_generics #where_clause {
            value: #value_ty,
            phantom: _vorle::export::PhantomData<#this #ty_generics>,
            lifetime: _vorle::export::PhantomData<&#delife ()>,
        }
        impl #de_impl_generics _vorle::Deserialize<#delife> for __DeserializeWith #de_ty_generics #where_clause {
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where
                __D: _vorle::Deserializer<#delife>,
            {
                _vorle::export::Ok(__DeserializeWith {
                    value: try!(#with(__deserializer)),
                    phantom: _vorle::export::PhantomData,
                    lifetime: _vorle::export::PhantomData,
                })
            }
        }
    )",
                         VAR(de_impl_generics), VAR(where_clause), VAR(value_ty), syntax::Arg("this", this_),
                         VAR(ty_generics), VAR(delife), VAR(de_ty_generics), VAR(with));
    auto wrapper_ty = QUOTE("__DeserializeWith #de_ty_generics", VAR(de_ty_generics));
    return Wrapper{std::move(wrapper), std::move(wrapper_ty)};
}

Wrapper wrap_deserialize_field_with(const Parameters& params, const syntax::Type& field_ty,
                                    const syntax::ExprPath& with) {
    // `field_ty` ends up inside the helper struct, so it should be the field record's `ty`, in
    // which `Self` already names the item.
    return wrap_deserialize_with(params, syntax::tokens_of(field_ty), with);
}

VariantWrapper wrap_deserialize_variant_with(const Parameters& params, const internals::ast::Variant& variant,
                                             const syntax::ExprPath& with) {
    std::vector<syntax::TokenStream> types;
    for (const auto& field : variant.fields) types.push_back(syntax::tokens_of(*field.ty));
    // One field gives its type in parentheses, not a one-element tuple.
    auto value_ty = QUOTE("(#(#types),*)", VAR(types));
    // With no fields the value type is `()`, with one it is `(T)`, which Rust reads as plain `T`,
    // and with two it is the tuple `(A, B)`.
    auto [wrapper, wrapper_ty] = wrap_deserialize_with(params, value_ty, with);

    const auto& this_ = params.target_path;
    const auto& ident = variant.ident;
    std::vector<syntax::Literal> positions;
    std::vector<syntax::Member> members;
    // `positions` index the wrapper's tuple and `members` name the variant's fields, in the same
    // order. The literals are unsuffixed because `value.0` is a valid tuple access and
    // `value.0usize` is not.
    for (std::size_t i = 0; i < variant.fields.size(); ++i) {
        positions.push_back(syntax::Literal::unsuffixed(i));
        members.push_back(variant.fields[i].member);
    }

    syntax::TokenStream unwrap_fn;
    switch (variant.style) {
        case Style::Struct:
            // A single field is stored directly, so there is no `.0` to read. Two fields `a` and
            // `b` give `{ a: __wrap.value.0, b: __wrap.value.1 }`, and none gives empty braces.
            if (members.size() == 1)
                unwrap_fn = QUOTE("|__wrap| #this::#ident { #m0: __wrap.value }", syntax::Arg("this", this_),
                                  VAR(ident), syntax::Arg("m0", members[0]));
            else
                unwrap_fn = QUOTE("|__wrap| #this::#ident { #(#members: __wrap.value.#positions),* }",
                                  syntax::Arg("this", this_), VAR(ident), VAR(members), VAR(positions));
            break;
        case Style::Tuple:
            unwrap_fn = QUOTE("|__wrap| #this::#ident(#(__wrap.value.#positions),*)", syntax::Arg("this", this_),
                              VAR(ident), VAR(positions));
            break;
        case Style::Newtype:
            unwrap_fn = QUOTE("|__wrap| #this::#ident(__wrap.value)", syntax::Arg("this", this_), VAR(ident));
            break;
        // The user's function still runs for a unit variant; its `()` result is ignored.
        case Style::Unit:
            unwrap_fn = QUOTE("|__wrap| #this::#ident", syntax::Arg("this", this_), VAR(ident));
            break;
    }
    return VariantWrapper{std::move(wrapper), std::move(wrapper_ty), std::move(unwrap_fn)};
}

}  // namespace de
