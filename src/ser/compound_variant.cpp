/*
 * Generates the bodies for tuple and struct variants whose fields a match arm has already bound.
 * The context chooses the framing: a variant call carrying index and name, a leading tag entry, or
 * a plain tuple or struct. A flattened field turns a struct variant into a map, and in the
 * external form that map needs a local type to carry it. In each path the state comes from one
 * serializer method, and the visitor's trait and the closing `end` must belong to that same
 * method.
 */
#include "ser/compound_variant.hpp"

#include "ser/field.hpp"
#include "ser/member.hpp"
#include "ser/wrap.hpp"
#include "syntax/quote.hpp"

namespace ser {

namespace {

// `__EnumFlatten` carries the variant's field references into its own
// `serialize`, where they are bound again under the fields' names.
fragment::Fragment externally_tagged_flatten(const StructVariantContext::External& ctx, const Parameters& params,
                                             const std::vector<internals::ast::Field>& fields,
                                             const std::string& struct_name) {
    // serialize_newtype_variant takes one value that serializes itself, whereas the flattened
    // fields form a map of unknown length. The local type turns that map into such a value, so the
    // output is the variant's name around a map.
    const syntax::Path& this_ = params.target_path;
    auto split = syntax::split_for_impl(params.generics);
    const auto& ty_generics = split.ty_generics;
    const auto& where_clause = split.where_clause;
    // The variant has at least its flattened field, so something is borrowed.
    syntax::Generics wrapper_generics = helper_generics(params, true);
    // The impl needs the parameters with their bounds, and the type after `for` needs them
    // without; the split gives both from the same generics.
    auto wrapper_split = syntax::split_for_impl(wrapper_generics);
    const auto& wrapper_impl_generics = wrapper_split.impl_generics;
    const auto& wrapper_ty_generics = wrapper_split.ty_generics;

    // Both lists cover every field in declaration order, so position i of the tuple has the type
    // of binding i. Dropping a skipped field from only one of them would shift the rest.
    std::vector<syntax::Ident> members;
    std::vector<const syntax::Type*> types;
    for (const auto& field : fields) {
        members.push_back(variant_binding(field));
        types.push_back(field.ty);
    }
    auto ref_types = borrowed_types(types);
    // The `true` makes the statements use the bound names. Inside the wrapper's `serialize`,
    // `self` is the `__EnumFlatten` and has none of the variant's fields.
    auto stmts = serialize_struct_visitor(fields, params, true, StructTrait::SerializeMap);
    auto mut_ = mut_if(any_serialized(fields));
    auto name = syntax::Literal::string(struct_name);
    // The suffix fixes the literal's type, so index 2 is written as `2u32`.
    auto index = syntax::Literal::suffixed(ctx.variant_index, "u32");
    auto variant_name = syntax::Literal::string(ctx.variant_name);

    // Skipped fields are bound but never read; the allow keeps that from
    // warning at the user's field.
    return fragment::Fragment::block(QUOTE(R"(
        struct __EnumFlatten #wrapper_generics #where_clause {
            data: (#ref_types),
            phantom: _vorle::export::PhantomData<#this #ty_generics>,
        }
        impl #wrapper_impl_generics _vorle::Serialize for __EnumFlatten #wrapper_ty_generics #where_clause {
            fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
            where
                __S: _vorle::Serializer,
            {
                #[allow(unused_variables)]
                let (#(#members,)*) = self.data;
                let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
                #(#stmts)*
                _vorle::ser::SerializeMap::end(__vorle_state)
            }
        }
        _vorle::Serializer::serialize_newtype_variant(
            __serializer,
            #name,
            #index,
            #variant_name,
            &__EnumFlatten {
                data: (#(#members,)*),
                phantom: _vorle::export::PhantomData::<#this #ty_generics>,
            })
    )", VAR(wrapper_generics), VAR(where_clause), VAR(ref_types),
        syntax::Arg("this", this_), VAR(ty_generics), VAR(wrapper_impl_generics),
        VAR(wrapper_ty_generics), VAR(members), VAR(mut_), VAR(stmts), VAR(name),
        VAR(index), VAR(variant_name)));
}

}  // namespace

// Any context other than External becomes a plain tuple, which carries neither the type's nor the
// variant's name.
fragment::Fragment serialize_tuple_variant(const TupleVariantContext& context, const Parameters& params,
                                           const std::vector<internals::ast::Field>& fields) {
    auto mut_ = mut_if(any_serialized(fields));
    // The `true` marks fields bound by the arm, so conditions in the length refer to the bindings.
    // Both forms below use the same length, since neither adds an entry of its own.
    auto len = serialize_length(QUOTE("0"), fields, params, true);
    // get_if returns null when the context holds the other alternative, so this test both chooses
    // the branch and gives access to its data.
    if (const auto* ext = std::get_if<TupleVariantContext::External>(&context.v)) {
        auto stmts = serialize_tuple_struct_visitor(fields, params, true, TupleTrait::SerializeTupleVariant);
        auto type_name = syntax::Literal::string(ext->type_name);
        auto index = syntax::Literal::suffixed(ext->variant_index, "u32");
        auto variant_name = syntax::Literal::string(ext->variant_name);
        return fragment::Fragment::block(QUOTE(R"(
            let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_tuple_variant(
                __serializer, #type_name, #index, #variant_name, #len));
            #(#stmts)*
            _vorle::ser::SerializeTupleVariant::end(__vorle_state)
        )", VAR(mut_), VAR(type_name), VAR(index), VAR(variant_name), VAR(len),
            VAR(stmts)));
    }
    // The statements are made again for SerializeTuple, because the state opened by
    // serialize_tuple implements that trait and not SerializeTupleVariant.
    auto stmts = serialize_tuple_struct_visitor(fields, params, true, TupleTrait::SerializeTuple);
    return fragment::Fragment::block(QUOTE(R"(
        let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_tuple(__serializer, #len));
        #(#stmts)*
        _vorle::ser::SerializeTuple::end(__vorle_state)
    )", VAR(mut_), VAR(len), VAR(stmts)));
}

// One flattened field is enough to write the whole variant as a map. The check comes first because
// the struct calls below must announce a length, which a flattened field cannot supply.
fragment::Fragment serialize_struct_variant(const StructVariantContext& context, const Parameters& params,
                                            const std::vector<internals::ast::Field>& fields,
                                            const std::string& struct_name) {
    for (const auto& field : fields)
        if (field.attrs.flatten()) return serialize_struct_variant_with_flatten(context, params, fields, struct_name);

    auto name = syntax::Literal::string(struct_name);
    auto mut_ = mut_if(any_serialized(fields));
    auto len = serialize_length(QUOTE("0"), fields, params, true);
    // Here `name` is the enum's name, while the variant's own name comes from the context.
    if (const auto* ext = std::get_if<StructVariantContext::External>(&context.v)) {
        auto stmts = serialize_struct_visitor(fields, params, true, StructTrait::SerializeStructVariant);
        auto index = syntax::Literal::suffixed(ext->variant_index, "u32");
        auto variant_name = syntax::Literal::string(ext->variant_name);
        return fragment::Fragment::block(QUOTE(R"(
            let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_struct_variant(
                __serializer, #name, #index, #variant_name, #len,));
            #(#stmts)*
            _vorle::ser::SerializeStructVariant::end(__vorle_state)
        )", VAR(mut_), VAR(name), VAR(index), VAR(variant_name), VAR(len),
            VAR(stmts)));
    }
    // The internal and plain forms both open an ordinary struct, so they share these statements
    // and differ only in the tag entry and the length.
    auto stmts = serialize_struct_visitor(fields, params, true, StructTrait::SerializeStruct);
    // `#len` counts fields only, so the tag adds one: a variant with two fields that are always
    // written announces 3. The tag is written before the fields and is thus the first entry.
    if (const auto* internal = std::get_if<StructVariantContext::Internal>(&context.v)) {
        // `tag` is a string_view, so the string behind it must stay alive until this point.
        auto tag = syntax::Literal::string(internal->tag);
        auto variant_name = syntax::Literal::string(internal->variant_name);
        // Always `mut`: the tag entry borrows the state.
        return fragment::Fragment::block(QUOTE(R"(
            let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, #name, #len + 1,));
            try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, #tag, #variant_name,));
            #(#stmts)*
            _vorle::ser::SerializeStruct::end(__vorle_state)
        )", VAR(name), VAR(len), VAR(tag), VAR(variant_name), VAR(stmts)));
    }
    // Nothing in this form's entries identifies the variant; the name is passed only because
    // serialize_struct requires one.
    return fragment::Fragment::block(QUOTE(R"(
        let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, #name, #len,));
        #(#stmts)*
        _vorle::ser::SerializeStruct::end(__vorle_state)
    )", VAR(mut_), VAR(name), VAR(len), VAR(stmts)));
}

// Callers must have found a flattened field. The external form relies on it when it declares its
// wrapper as borrowing.
fragment::Fragment serialize_struct_variant_with_flatten(const StructVariantContext& context, const Parameters& params,
                                                         const std::vector<internals::ast::Field>& fields,
                                                         const std::string& struct_name) {
    if (const auto* ext = std::get_if<StructVariantContext::External>(&context.v))
        return externally_tagged_flatten(*ext, params, fields, struct_name);

    // Made after the external case has left, since that path builds its own statements inside the
    // wrapper. The two remaining forms write straight to `__serializer`, because the map is their
    // entire output.
    auto stmts = serialize_struct_visitor(fields, params, true, StructTrait::SerializeMap);
    // The tag goes in as an ordinary map entry ahead of the fields. With no length announced there
    // is nothing to adjust for it.
    if (const auto* internal = std::get_if<StructVariantContext::Internal>(&context.v)) {
        auto tag = syntax::Literal::string(internal->tag);
        auto variant_name = syntax::Literal::string(internal->variant_name);
        return fragment::Fragment::block(QUOTE(R"(
            let mut __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
            try!(_vorle::ser::SerializeMap::serialize_entry(&mut __vorle_state, #tag, #variant_name,));
            #(#stmts)*
            _vorle::ser::SerializeMap::end(__vorle_state)
        )", VAR(tag), VAR(variant_name), VAR(stmts)));
    }
    // Only the plain form needs this test; the tagged one borrows the state for its tag even when
    // no field is serialized.
    auto mut_ = mut_if(any_serialized(fields));
    return fragment::Fragment::block(QUOTE(R"(
        let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
        #(#stmts)*
        _vorle::ser::SerializeMap::end(__vorle_state)
    )", VAR(mut_), VAR(stmts)));
}

}  // namespace ser
