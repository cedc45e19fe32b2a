/*
 * Generates the match-arm value for enum variants written as a struct holding a tag and, unless
 * the variant is a unit, a content entry. Unit and newtype variants are written directly. Other
 * shapes, and any variant with its own serialize function, first get an inner body, which is then
 * placed in the `serialize` of a local wrapper struct so that it can be passed as one field value.
 * The generated pieces cooperate through fixed names: `__struct` for the open struct,
 * `__serializer` for the current serializer, and the arm's field bindings.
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

// The content of a variant with several fields (or with a serialize-with
// function): the local `__AdjacentlyTagged` carries references to all of
// the arm's bindings into its own `serialize`, which writes `inner`.
syntax::TokenStream adjacently_tagged_wrapper(const Parameters& params, const std::vector<syntax::Ident>& bindings,
                                              const std::vector<const syntax::Type*>& types,
                                              const fragment::Fragment& inner_body) {
    // A Rust item declared inside a function can use neither the function's generic parameters nor
    // its local variables. The wrapper therefore declares generics of its own and receives the
    // bindings through `data`.
    const syntax::Path& this_ = params.target_path;
    auto split = syntax::split_for_impl(params.generics);
    const auto& ty_generics = split.ty_generics;
    const auto& where_clause = split.where_clause;

    auto ref_types = borrowed_types(types);
    // The flag says whether any field is carried; a unit variant with a serialize function has no
    // bindings.
    syntax::Generics wrapper_generics = helper_generics(params, !bindings.empty());
    auto wrapper_split = syntax::split_for_impl(wrapper_generics);
    const auto& wrapper_impl_generics = wrapper_split.impl_generics;
    const auto& wrapper_ty_generics = wrapper_split.ty_generics;
    fragment::Stmts inner{inner_body};

    // `phantom` mentions the enum's full type, so a parameter used only by another variant still
    // counts as used; Rust rejects a struct with an unused parameter. Inside the method the tuple
    // is unpacked under the same names the arm used, and `__serializer` is now the content's
    // serializer, so `inner` needs no changes. A skipped field may be unpacked and not read, hence
    // the `allow`.
    return QUOTE(R"(
        struct __AdjacentlyTagged #wrapper_generics #where_clause {
            data: (#ref_types),
            phantom: _vorle::export::PhantomData<#this #ty_generics>,
        }
        impl #wrapper_impl_generics _vorle::Serialize for __AdjacentlyTagged #wrapper_ty_generics #where_clause {
            fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
            where
                __S: _vorle::Serializer,
            {
                #[allow(unused_variables)]
                let (#(#bindings,)*) = self.data;
                #inner
            }
        }
    )", VAR(wrapper_generics), VAR(where_clause), VAR(ref_types), syntax::Arg("this", this_), VAR(ty_generics),
        VAR(wrapper_impl_generics), VAR(wrapper_ty_generics), VAR(bindings), VAR(inner));
}

// The tag entry: the variant as the unit variant it names, so that a format
// writing variants by index writes the index its reader takes as the
// variant identifier.
syntax::TokenStream variant_tag_entry(const syntax::Literal& type_name, std::uint32_t variant_index,
                                      const syntax::Literal& variant_name, const std::string& tag_key) {
    // The entry is a statement, not a value: it expects a mutable `__struct` in scope and returns
    // early on error through `try!`. An index of 2 is written as `2u32`, matching the type of the
    // field.
    auto tag = syntax::Literal::string(tag_key);
    auto index = syntax::Literal::suffixed(variant_index, "u32");
    return QUOTE(R"(
        try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, #tag, &_vorle::private::ser::VariantTag {
            enum_name: #type_name,
            variant_index: #index,
            variant_name: #variant_name,
        }));
    )", VAR(tag), VAR(type_name), VAR(index), VAR(variant_name));
}

}  // namespace

// With tag `t` and content `c`, a JSON-like format shows a unit variant A as {"t":"A"}, a newtype
// A(5) as {"t":"A","c":5}, and a tuple A(1, 2) as {"t":"A","c":[1,2]}. The tag entry is emitted
// before the content in each shape.
fragment::Fragment serialize_adjacently_tagged_variant(const Parameters& params, const internals::ast::Variant& variant,
                                                       std::uint32_t variant_index,
                                                       const internals::attr::Container& cattrs,
                                                       const std::string& tag_key, const std::string& content_key) {
    auto type_name = syntax::Literal::string(cattrs.name().serialize_name());
    auto variant_name = syntax::Literal::string(variant.attrs.name().serialize_name());
    auto tag_entry = variant_tag_entry(type_name, variant_index, variant_name, tag_key);
    auto content = syntax::Literal::string(content_key);
    const auto* with = variant.attrs.serialize_with();
    // The effective style decides the shape, so a newtype variant whose field is skipped takes the
    // unit branch below and writes no content.
    Style style = effective_style(variant);

    // The announced length must equal the number of entries written: 1 here for the tag alone, 2
    // in the other branches.
    if (!with && style == Style::Unit) {
        return fragment::Fragment::block(QUOTE(R"(
            let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, #type_name, 1));
            #tag_entry
            _vorle::ser::SerializeStruct::end(__struct)
        )", VAR(type_name), VAR(tag_entry)));
    }
    // The single value can be handed to `serialize_field` as it is, so no wrapper struct is
    // needed. The method path carries the field's span, which lets the compiler point at the field
    // when its type does not fit.
    if (!with && style == Style::Newtype) {
        auto func = QUOTE_SPANNED(internals::ast::field_span(variant.fields[0]), "_vorle::ser::SerializeStruct::serialize_field");
        auto value = newtype_variant_value(params, variant);
        return fragment::Fragment::block(QUOTE(R"(
            let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, #type_name, 2));
            #tag_entry
            try!(#func(&mut __struct, #content, #value));
            _vorle::ser::SerializeStruct::end(__struct)
        )", VAR(type_name), VAR(tag_entry), VAR(func), VAR(content), VAR(value)));
    }

    fragment::Fragment inner;
    // A serialize function takes precedence over the style, so even a unit variant with one
    // reaches this branch and gets a content entry.
    if (with) {
        auto wrapper = wrap_serialize_variant_with(params, *with, variant);
        inner = fragment::Fragment::expr(QUOTE("_vorle::Serialize::serialize(#wrapper, __serializer)", VAR(wrapper)));
    } else if (style == Style::Tuple) {
        // The untagged form is right for the content because the surrounding struct already writes
        // the tag.
        inner = serialize_tuple_variant(TupleVariantContext{TupleVariantContext::Untagged{}}, params, variant.fields);
    } else if (style == Style::Struct) {
        inner = serialize_struct_variant(StructVariantContext{StructVariantContext::Untagged{}}, params, variant.fields,
                                         variant.attrs.name().serialize_name());
    } else {
        // Unit and newtype styles without a serialize function have returned above.
        unreachable();
    }

    // Every field of the declared style, skipped ones included.
    std::vector<syntax::Ident> bindings;
    // Both lists are filled in the same step: the type at position i must describe the binding at
    // position i, since together they form the wrapper's `data` tuple.
    std::vector<const syntax::Type*> types;
    for (const auto& field : variant.fields) {
        bindings.push_back(variant_binding(field));
        types.push_back(field.ty);
    }
    auto wrapper = adjacently_tagged_wrapper(params, bindings, types, inner);
    const syntax::Path& this_ = params.target_path;
    auto ty_generics = syntax::split_for_impl(params.generics).ty_generics;
    // The bindings are already references made by the arm's `ref` patterns, so they go into `data`
    // without a further `&`. The trailing comma again keeps a single binding a tuple,
    // `(__field0,)`.
    return fragment::Fragment::block(QUOTE(R"(
        #wrapper
        let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, #type_name, 2));
        #tag_entry
        try!(_vorle::ser::SerializeStruct::serialize_field(
            &mut __struct,
            #content,
            &__AdjacentlyTagged {
                data: (#(#bindings,)*),
                phantom: _vorle::export::PhantomData::<#this #ty_generics>,
            }));
        _vorle::ser::SerializeStruct::end(__struct)
    )", VAR(wrapper), VAR(type_name), VAR(tag_entry), VAR(content), VAR(bindings), syntax::Arg("this", this_),
        VAR(ty_generics)));
}

}  // namespace ser
