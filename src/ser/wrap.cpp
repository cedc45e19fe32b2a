/*
 * Builds, as tokens, a local struct that borrows values and implements Serialize by calling a
 * user's function on them. The field and variant forms only gather types and reference
 * expressions, and both end in wrap_serialize_with. borrowed_types uses the lifetime `'__a` that
 * helper_generics adds, so a struct with borrowed values needs both.
 */
#include "ser/wrap.hpp"

#include "bound.hpp"
#include "ser/member.hpp"
#include "syntax/quote.hpp"

namespace ser {

syntax::Generics helper_generics(const Parameters& params, bool borrows) {
    return borrows ? bound::with_lifetime_bound(params.generics, "'__a") : params.generics;
}

syntax::TokenStream borrowed_types(const std::vector<const syntax::Type*>& types) {
    syntax::TokenStream out;
    // The comma after each type matters: for one type T the caller gets `(&'__a T,)`, a tuple.
    // Without it the parentheses would mean nothing and `self.values.0` would not name the
    // reference.
    for (const auto* ty : types) out.extend(QUOTE("&'__a #ty,", syntax::Arg("ty", *ty)));
    return out;
}

syntax::TokenStream wrap_serialize_with(const Parameters& params, const syntax::ExprPath& with,
                                        const std::vector<const syntax::Type*>& types,
                                        const std::vector<syntax::TokenStream>& values) {
    // `this` is a C++ keyword, so the local has another name and is bound to `#this` by an
    // explicit Arg.
    const syntax::Path& this_ = params.target_path;
    // The phantom field names the original type, which knows nothing of `'__a`, so its arguments
    // come from the unextended generics. It also uses the type's parameters, which Rust would
    // reject as unused in the struct otherwise.
    auto split = syntax::split_for_impl(params.generics);
    const auto& ty_generics = split.ty_generics;
    const auto& where_clause = split.where_clause;

    syntax::Generics wrapper = helper_generics(params, !values.empty());
    auto wrapper_split = syntax::split_for_impl(wrapper);
    const auto& wrapper_impl_generics = wrapper_split.impl_generics;
    const auto& wrapper_ty_generics = wrapper_split.ty_generics;

    auto ref_types = borrowed_types(types);
    std::vector<syntax::Literal> reads;
    // Two values give the indices 0 and 1 and the call `with(self.values.0, self.values.1, __s)`;
    // none give `with(__s)`. They are unsuffixed because a tuple index cannot have a type suffix.
    for (std::size_t i = 0; i < values.size(); ++i) reads.push_back(syntax::Literal::unsuffixed(i));

    return QUOTE(R"({
        struct __SerializeWith #wrapper_impl_generics #where_clause {
            values: (#ref_types),
            phantom: _vorle::export::PhantomData<#this #ty_generics>,
        }
        impl #wrapper_impl_generics _vorle::Serialize for __SerializeWith #wrapper_ty_generics #where_clause {
            fn serialize<__S>(&self, __s: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
            where
                __S: _vorle::Serializer,
            {
                #with(#(self.values.#reads,)* __s)
            }
        }
        &__SerializeWith {
            values: (#(#values,)*),
            phantom: _vorle::export::PhantomData::<#this #ty_generics>,
        }
    })",
                 VAR(wrapper_impl_generics), VAR(where_clause), VAR(ref_types), syntax::Arg("this", this_),
                 VAR(ty_generics), VAR(wrapper_ty_generics), VAR(with), VAR(reads), VAR(values));
}

syntax::TokenStream wrap_serialize_field_with(const Parameters& params, const syntax::Type& field_ty,
                                              const syntax::ExprPath& with, const syntax::TokenStream& value) {
    return wrap_serialize_with(params, with, {&field_ty}, {value});
}

syntax::TokenStream wrap_serialize_variant_with(const Parameters& params, const syntax::ExprPath& with,
                                                const internals::ast::Variant& variant) {
    std::vector<const syntax::Type*> types;
    std::vector<syntax::TokenStream> values;
    // Types and values are pushed together, which keeps them paired by position. The user's
    // function gets one argument per field in this order, so skip flags are not consulted and the
    // arm must bind every field.
    for (const auto& field : variant.fields) {
        types.push_back(field.ty);
        values.push_back(syntax::tokens_of(variant_binding(field)));
    }
    return wrap_serialize_with(params, with, types, values);
}

}  // namespace ser
