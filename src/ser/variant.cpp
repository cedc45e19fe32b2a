/*
 * Generates the value of one match arm for the externally tagged, internally tagged and untagged
 * forms of an enum. A variant-level serialize_with becomes a wrapper that is serialized as a
 * single value; otherwise the effective style decides. Unit and newtype variants are finished
 * here, while tuple and struct variants are passed on with a context that says how they are
 * tagged. The generated code reads the fields through the arm's bindings, not through self.
 */
#include "ser/variant.hpp"

#include "panic.hpp"
#include "ser/compound_variant.hpp"
#include "ser/member.hpp"
#include "ser/wrap.hpp"
#include "syntax/quote.hpp"

namespace ser {

using internals::ast::Style;

namespace {

// The name as serialized, which may be a rename; Parameters::type_name gives the plain identifier
// instead.
syntax::Literal type_name_of(const internals::attr::Container& cattrs) {
    return syntax::Literal::string(cattrs.name().serialize_name());
}

syntax::Literal variant_name_of(const internals::ast::Variant& variant) {
    return syntax::Literal::string(variant.attrs.name().serialize_name());
}

}  // namespace

// Requires at least one field, since fields[0] is read unchecked. `__field0` is also what
// variant_binding gives for position 0, so pattern and value agree.
syntax::TokenStream newtype_variant_value(const Parameters& params, const internals::ast::Variant& variant) {
    const auto& field = variant.fields[0];
    auto value = QUOTE("__field0");
    if (const auto* with = field.attrs.serialize_with())
        return wrap_serialize_field_with(params, *field.ty, *with, value);
    return value;
}

fragment::Fragment serialize_externally_tagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                       std::uint32_t variant_index,
                                                       const internals::attr::Container& cattrs) {
    auto type_name = type_name_of(cattrs);
    // Index 2 becomes the literal `2u32`, which fixes its type in the generated call.
    auto index = syntax::Literal::suffixed(variant_index, "u32");
    auto variant_name = variant_name_of(variant);
    // This has to come before the style switch. A newtype whose field is skipped has the effective
    // style Unit, so testing the style first would write a unit variant and never call the user's
    // function.
    if (const auto* with = variant.attrs.serialize_with()) {
        auto wrapper = wrap_serialize_variant_with(params, *with, variant);
        return fragment::Fragment::expr(QUOTE(R"(
            _vorle::Serializer::serialize_newtype_variant(__serializer, #type_name, #index, #variant_name, #wrapper,)
        )", VAR(type_name), VAR(index), VAR(variant_name), VAR(wrapper)));
    }
    // With variant.style in place of effective_style, a newtype's skipped field would still be
    // written.
    switch (effective_style(variant)) {
        case Style::Unit:
            return fragment::Fragment::expr(QUOTE(R"(
                _vorle::Serializer::serialize_unit_variant(__serializer, #type_name, #index, #variant_name,)
            )", VAR(type_name), VAR(index), VAR(variant_name)));
        case Style::Newtype: {
            // Only the method path takes the field's span, so an error about a missing Serialize
            // impl is reported at the field and not at the derive.
            auto func = QUOTE_SPANNED(internals::ast::field_span(variant.fields[0]), "_vorle::Serializer::serialize_newtype_variant");
            auto value = newtype_variant_value(params, variant);
            return fragment::Fragment::expr(QUOTE("#func(__serializer, #type_name, #index, #variant_name, #value,)",
                                                  VAR(func), VAR(type_name), VAR(index), VAR(variant_name),
                                                  VAR(value)));
        }
        case Style::Tuple:
            // The context takes plain strings, not the literals made above, and holds the
            // container's name itself.
            return serialize_tuple_variant(
                TupleVariantContext{TupleVariantContext::External{cattrs.name().serialize_name(), variant_index,
                                                                  variant.attrs.name().serialize_name()}},
                params, variant.fields);
        case Style::Struct:
            // Unlike the tuple context, this one does not hold the container's name, which goes as
            // the last argument.
            return serialize_struct_variant(StructVariantContext{StructVariantContext::External{
                                                variant_index, variant.attrs.name().serialize_name()}},
                                            params, variant.fields, cattrs.name().serialize_name());
    }
    unreachable();
}

fragment::Fragment serialize_internally_tagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                       const internals::attr::Container& cattrs,
                                                       const std::string& tag_key) {
    auto type_name = type_name_of(cattrs);
    // The runtime helper receives both the plain identifiers and the serialized name. For an enum
    // E with variant A renamed to a and the tag t, the arguments after the serializer are "E",
    // "A", "t", "a" and the value.
    auto enum_ident = syntax::Literal::string(params.type_name());
    auto variant_ident = syntax::Literal::string(syntax::ident_text(variant.ident));
    auto tag = syntax::Literal::string(tag_key);
    auto variant_name = variant_name_of(variant);
    if (const auto* with = variant.attrs.serialize_with()) {
        auto wrapper = wrap_serialize_variant_with(params, *with, variant);
        return fragment::Fragment::expr(QUOTE(R"(
            _vorle::private::ser::serialize_tagged_newtype(
                __serializer, #enum_ident, #variant_ident, #tag, #variant_name, #wrapper,)
        )", VAR(enum_ident), VAR(variant_ident), VAR(tag), VAR(variant_name),
            VAR(wrapper)));
    }
    switch (effective_style(variant)) {
        case Style::Unit:
            // The length 1 counts the tag, which is the only field: with tag t and name a, the
            // struct holds t = a. This is a block and not an expression because it has statements,
            // and each `try!` returns early on an error, so end is reached only after the tag is
            // written.
            return fragment::Fragment::block(QUOTE(R"(
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, #type_name, 1));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #variant_name));
                _vorle::ser::SerializeStruct::end(__struct)
            )", VAR(type_name), VAR(tag), VAR(variant_name)));
        case Style::Newtype: {
            // The field's value goes through the same helper as a variant-level wrapper; only the
            // span and the value differ.
            auto func = QUOTE_SPANNED(internals::ast::field_span(variant.fields[0]), "_vorle::private::ser::serialize_tagged_newtype");
            auto value = newtype_variant_value(params, variant);
            return fragment::Fragment::expr(
                QUOTE("#func(__serializer, #enum_ident, #variant_ident, #tag, #variant_name, #value,)", VAR(func),
                      VAR(enum_ident), VAR(variant_ident), VAR(tag), VAR(variant_name), VAR(value)));
        }
        case Style::Struct:
            return serialize_struct_variant(
                StructVariantContext{StructVariantContext::Internal{tag_key, variant.attrs.name().serialize_name()}},
                params, variant.fields, cattrs.name().serialize_name());
        // A tuple variant with serialize_with has already returned above, so only one without it
        // could get here.
        case Style::Tuple: unreachable("checked in vorle_derive_internals");
    }
    unreachable();
}

fragment::Fragment serialize_untagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                              const internals::attr::Container& cattrs) {
    if (const auto* with = variant.attrs.serialize_with()) {
        auto wrapper = wrap_serialize_variant_with(params, *with, variant);
        // The wrapper already evaluates to a reference, so it is passed without another `&`.
        return fragment::Fragment::expr(QUOTE("_vorle::Serialize::serialize(#wrapper, __serializer)", VAR(wrapper)));
    }
    switch (effective_style(variant)) {
        // Neither name nor index is written, so all unit variants of an untagged enum give the
        // same output.
        case Style::Unit: return fragment::Fragment::expr(QUOTE("_vorle::Serializer::serialize_unit(__serializer)"));
        case Style::Newtype: {
            auto func = QUOTE_SPANNED(internals::ast::field_span(variant.fields[0]), "_vorle::Serialize::serialize");
            auto value = newtype_variant_value(params, variant);
            // The field is serialized directly with the arm's serializer, so nothing in this call
            // marks it as part of an enum.
            return fragment::Fragment::expr(QUOTE("#func(#value, __serializer)", VAR(func), VAR(value)));
        }
        case Style::Tuple:
            return serialize_tuple_variant(TupleVariantContext{TupleVariantContext::Untagged{}}, params,
                                           variant.fields);
        case Style::Struct:
            // The container's name is still passed although there is no tag; this is the only use
            // of cattrs here.
            return serialize_struct_variant(StructVariantContext{StructVariantContext::Untagged{}}, params,
                                            variant.fields, cattrs.name().serialize_name());
    }
    unreachable();
}

}  // namespace ser
