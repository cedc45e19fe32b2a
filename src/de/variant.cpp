/*
 * Generates the code that reads the content of one enum variant and builds its value, for
 * externally tagged, internally tagged and untagged input. The external form reads through the
 * generated name `__variant`; the other two read from a deserializer expression that the caller
 * passes in. Each form looks first for a deserialize function on the variant itself, and only
 * without one does the style choose the body. Tuple and braced bodies come from the shared
 * generators, and the internal form borrows the untagged code for newtype variants and custom
 * functions. The result is an expression or a block, and the fragment kind must match the tokens,
 * since the printers rely on it for braces and commas.
 */
#include "de/variant.hpp"

#include "de/struct.hpp"
#include "de/tuple.hpp"
#include "de/wrap.hpp"
#include "panic.hpp"
#include "syntax/quote.hpp"

namespace de {

using internals::ast::Style;

namespace {

// The pieces of a unit-like variant read through a runtime unit visitor: the
// type and variant identifiers it names in errors, and what the variant is
// built with (nothing for a declared unit variant, the absent value of the
// field for a newtype whose field is not read).
struct UnitParts {
    syntax::Literal type_name;
    syntax::Literal variant_name;
    syntax::TokenStream args;
};

// Called only where `effective_style` gave Unit, so `fields` is either empty or holds the one
// field that is not read. Any other variant would lose all its fields but the first.
UnitParts unit_parts(const Parameters& params, const internals::ast::Variant& variant,
                     const internals::attr::Container& cattrs) {
    UnitParts parts{syntax::Literal::string(params.type_name()),
                    syntax::Literal::string(syntax::ident_text(variant.ident)), {}};
    if (!variant.fields.empty()) {
        // Wrapped in `Expr` because the absent value may be a block, which needs braces to stand
        // as a constructor argument.
        fragment::Expr value{expr_is_missing(variant.fields[0], cattrs)};
        // The parentheses belong to `args`, so one template serves both shapes: `E::A #args`
        // becomes `E::A` with no field and `E::A(value)` with one.
        parts.args = QUOTE("(#value)", VAR(value));
    }
    return parts;
}

}  // namespace

fragment::Fragment deserialize_externally_tagged_variant(const Parameters& params,
                                                         const internals::ast::Variant& variant,
                                                         const internals::attr::Container& cattrs) {
    const syntax::Arg this_("this", params.target_path);
    const auto& variant_ident = variant.ident;
    // Tested before the style, because the user's function produces all the variant's fields at
    // once. The wrapper is a single value, so the input is read as a newtype variant even when the
    // variant is declared as unit, tuple or struct.
    if (const auto* with = variant.attrs.deserialize_with()) {
        auto w = wrap_deserialize_variant_with(params, variant, *with);
        return fragment::Fragment::block(QUOTE(R"(
            #wrapper
            _vorle::export::Result::map(
                _vorle::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant), #unwrap_fn)
        )", syntax::Arg("wrapper", w.wrapper), syntax::Arg("wrapper_ty", w.wrapper_ty),
            syntax::Arg("unwrap_fn", w.unwrap_fn)));
    }
    switch (variant.style) {
        case Style::Unit:
            return fragment::Fragment::block(QUOTE(R"(
                try!(_vorle::de::VariantAccess::unit_variant(__variant));
                _vorle::export::Ok(#this::#variant_ident)
            )", this_, VAR(variant_ident)));
        // This switch uses the declared style, not `effective_style`, so a newtype whose field is
        // not read also arrives here and is handled by the called function.
        case Style::Newtype:
            return deserialize_externally_tagged_newtype_variant(variant.ident, params, variant.fields[0], cattrs);
        // The null deserializer makes the shared generator read through `__variant`.
        case Style::Tuple: return deserialize_tuple(&variant.ident, params, variant.fields, cattrs, nullptr);
        case Style::Struct:
            return deserialize_struct(&variant.ident, params, variant.fields, cattrs, nullptr, InUntaggedEnum::No);
    }
    unreachable();
}

fragment::Fragment deserialize_externally_tagged_newtype_variant(const syntax::Ident& variant_ident,
                                                                 const Parameters& params,
                                                                 const internals::ast::Field& field,
                                                                 const internals::attr::Container& cattrs) {
    const syntax::Arg this_("this", params.target_path);
    // Tested before `deserialize_with`, so a skipped field never calls its function. The input
    // must then hold a unit variant, and that is checked before the absent value is built.
    if (field.attrs.skip_deserializing()) {
        fragment::Expr value{expr_is_missing(field, cattrs)};
        return fragment::Fragment::block(QUOTE(R"(
            try!(_vorle::de::VariantAccess::unit_variant(__variant));
            _vorle::export::Ok(#this::#variant_ident(#value))
        )", this_, VAR(variant_ident), VAR(value)));
    }
    // `VariantAccess` picks the implementation by type, so the user's function has to be reached
    // through a wrapper type; the closure then takes the field out of its `value` member.
    if (const auto* with = field.attrs.deserialize_with()) {
        auto w = wrap_deserialize_field_with(params, *field.ty, *with);
        return fragment::Fragment::block(QUOTE(R"(
            #wrapper
            _vorle::export::Result::map(
                _vorle::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant),
                |__wrapper| #this::#variant_ident(__wrapper.value))
        )", syntax::Arg("wrapper", w.wrapper), syntax::Arg("wrapper_ty", w.wrapper_ty), this_,
            VAR(variant_ident)));
    }
    const syntax::Type& field_ty = *field.ty;
    // The call carries the field's span, so an error about the field's type points at the field
    // and not at the derive.
    auto func = QUOTE_SPANNED(internals::ast::field_span(field), "_vorle::de::VariantAccess::newtype_variant::<#field_ty>",
                              VAR(field_ty));
    // The variant's path is itself the constructor function, so `map` takes it without a closure.
    return fragment::Fragment::expr(
        QUOTE("_vorle::export::Result::map(#func(__variant), #this::#variant_ident)", VAR(func), this_,
              VAR(variant_ident)));
}

fragment::Fragment deserialize_internally_tagged_variant(const Parameters& params,
                                                         const internals::ast::Variant& variant,
                                                         const internals::attr::Container& cattrs,
                                                         syntax::TokenStream deserializer) {
    // With a custom function the internal and untagged forms read alike. Moving `deserializer` is
    // fine because this branch returns at once.
    if (variant.attrs.deserialize_with())
        return deserialize_untagged_variant(params, variant, cattrs, std::move(deserializer));
    switch (effective_style(variant)) {
        case Style::Unit: {
            // The names `type_name`, `variant_name` and `args` are also the placeholders in the
            // template below, so renaming one means changing both.
            auto [type_name, variant_name, args] = unit_parts(params, variant, cattrs);
            const auto& variant_ident = variant.ident;
            // The keys beside the tag are the unit variant's unknown fields.
            auto constructor = syntax::make_ident(cattrs.deny_unknown_fields() ? "denying_unknown_fields" : "new");
            return fragment::Fragment::block(QUOTE(R"(
                try!(_vorle::Deserializer::deserialize_any(
                    #deserializer,
                    _vorle::private::de::InternallyTaggedUnitVisitor::#constructor(#type_name, #variant_name)));
                _vorle::export::Ok(#this::#variant_ident #args)
            )", VAR(deserializer), VAR(constructor), VAR(type_name), VAR(variant_name),
                syntax::Arg("this", params.target_path), VAR(variant_ident), VAR(args)));
        }
        // Here `effective_style` has already turned a skipped field into Unit, so the field is
        // really read and no absent value, hence no `cattrs`, is needed.
        case Style::Newtype:
            return deserialize_untagged_newtype_variant(variant.ident, params, variant.fields[0], deserializer);
        case Style::Struct:
            return deserialize_struct(&variant.ident, params, variant.fields, cattrs, &deserializer,
                                      InUntaggedEnum::No);
        // Reached only by a tuple variant without its own deserialize function, since the
        // delegation above returns first.
        case Style::Tuple: unreachable("checked in vorle_derive_internals");
    }
    unreachable();
}

fragment::Fragment deserialize_untagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                const internals::attr::Container& cattrs,
                                                syntax::TokenStream deserializer) {
    const syntax::Arg this_("this", params.target_path);
    if (const auto* with = variant.attrs.deserialize_with()) {
        // The same wrapper as in the external form, but its `Deserialize` impl is called directly
        // on the deserializer, as there is no `__variant` to go through.
        auto w = wrap_deserialize_variant_with(params, variant, *with);
        return fragment::Fragment::block(QUOTE(R"(
            #wrapper
            _vorle::export::Result::map(
                <#wrapper_ty as _vorle::Deserialize>::deserialize(#deserializer), #unwrap_fn)
        )", syntax::Arg("wrapper", w.wrapper), syntax::Arg("wrapper_ty", w.wrapper_ty), VAR(deserializer),
            syntax::Arg("unwrap_fn", w.unwrap_fn)));
    }
    switch (effective_style(variant)) {
        case Style::Unit: {
            auto [type_name, variant_name, args] = unit_parts(params, variant, cattrs);
            const auto& variant_ident = variant.ident;
            // A `match` and not `try!`, so the whole is one expression: a failure becomes its
            // `Err` value instead of returning from the surrounding generated function.
            return fragment::Fragment::expr(QUOTE(R"(
                match _vorle::Deserializer::deserialize_any(
                    #deserializer,
                    _vorle::private::de::UntaggedUnitVisitor::new(#type_name, #variant_name)
                ) {
                    _vorle::export::Ok(()) => _vorle::export::Ok(#this::#variant_ident #args),
                    _vorle::export::Err(__err) => _vorle::export::Err(__err),
                }
            )", VAR(deserializer), VAR(type_name), VAR(variant_name), this_, VAR(variant_ident), VAR(args)));
        }
        case Style::Newtype:
            return deserialize_untagged_newtype_variant(variant.ident, params, variant.fields[0], deserializer);
        case Style::Tuple: return deserialize_tuple(&variant.ident, params, variant.fields, cattrs, &deserializer);
        // `Yes` leaves `visit_seq` out of the visitor, unlike the internally tagged call, which
        // passes `No`.
        case Style::Struct:
            return deserialize_struct(&variant.ident, params, variant.fields, cattrs, &deserializer,
                                      InUntaggedEnum::Yes);
    }
    unreachable();
}

// Does not look at `skip_deserializing`: callers must choose by `effective_style` first, or a
// skipped field would be read from the input.
fragment::Fragment deserialize_untagged_newtype_variant(const syntax::Ident& variant_ident, const Parameters& params,
                                                        const internals::ast::Field& field,
                                                        const syntax::TokenStream& deserializer) {
    const syntax::Arg this_("this", params.target_path);
    const syntax::Type& field_ty = *field.ty;
    if (const auto* with = field.attrs.deserialize_with()) {
        const syntax::ExprPath& path = *with;
        // No wrapper type is needed, because the deserializer is at hand and the function can be
        // called on it directly. The annotation fixes the success type to the field's type and
        // leaves the error type to inference.
        return fragment::Fragment::block(QUOTE(R"(
            let __value: _vorle::export::Result<#field_ty, _> = #path(#deserializer);
            _vorle::export::Result::map(__value, #this::#variant_ident)
        )", VAR(field_ty), VAR(path), VAR(deserializer), this_, VAR(variant_ident)));
    }
    auto func = QUOTE_SPANNED(internals::ast::field_span(field), "<#field_ty as _vorle::Deserialize>::deserialize",
                              VAR(field_ty));
    return fragment::Fragment::expr(QUOTE("_vorle::export::Result::map(#func(#deserializer), #this::#variant_ident)",
                                          VAR(func), VAR(deserializer), this_, VAR(variant_ident)));
}

}  // namespace de
