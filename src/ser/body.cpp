/*
 * Generates the body of `serialize` for a container as Rust tokens. serialize_body chooses one
 * generator, and enums are handed on to serialize_enum. The tuple and struct generators share one
 * shape: open `__vorle_state` from `__serializer`, run one group of statements made from the
 * fields, then call `end`. The trait passed to the field visitor must belong to the serializer
 * method that opened the state, and the `mut` and the length are worked out from the same field
 * list as the statements.
 */
#include "ser/body.hpp"

#include <cstdint>
#include <limits>

#include "panic.hpp"
#include "ser/enum.hpp"
#include "ser/field.hpp"
#include "ser/member.hpp"
#include "ser/wrap.hpp"
#include "syntax/quote.hpp"

namespace ser {

using internals::ast::Style;

namespace {

syntax::Literal name_of(const internals::attr::Container& cattrs) {
    return syntax::Literal::string(cattrs.name().serialize_name());
}

}  // namespace

// The first two checks replace the container's own shape, so an enum with an `into` type is
// converted and never reaches the match over its variants.
fragment::Fragment serialize_body(const internals::ast::Container& cont, const Parameters& params) {
    if (cont.attrs.transparent()) return serialize_transparent(cont, params);
    if (const auto* into = cont.attrs.type_into()) return serialize_into(params, *into);
    const auto& data = cont.data;
    if (data.is_enum()) return serialize_enum(params, data.variants, cont.attrs);
    // Every style returns, so control gets past the switch only with a value outside the
    // enumeration.
    switch (data.style) {
        case Style::Struct: return serialize_struct(params, data.fields, cont.attrs);
        case Style::Tuple: return serialize_tuple_struct(params, data.fields, cont.attrs);
        case Style::Newtype: return serialize_newtype_struct(params, data.fields[0], cont.attrs);
        case Style::Unit: return serialize_unit_struct(cont.attrs);
    }
    unreachable();
}

// Needs a struct with at least one field already marked transparent; an enum or an unmarked struct
// ends in unreachable. The first marked field supplies the whole output and the other fields are
// ignored.
fragment::Fragment serialize_transparent(const internals::ast::Container& cont, const Parameters& params) {
    if (cont.data.is_enum()) unreachable();
    const internals::ast::Field* field = nullptr;
    for (const auto& f : cont.data.fields) {
        if (f.attrs.transparent()) {
            field = &f;
            break;
        }
    }
    if (!field) unreachable();
    // Through get_member like every other body: a packed field must be
    // copied out, and a remote mirror's field may need its getter.
    auto value = get_member(params, *field, field->member);
    // The function is called directly with the value and the serializer. No wrapper is needed,
    // unlike in serialize_newtype_struct, where the value has to implement Serialize itself.
    if (const auto* with = field->attrs.serialize_with())
        return fragment::Fragment::block(QUOTE("#with(#value, __serializer)", syntax::Arg("with", *with), VAR(value)));
    auto func = QUOTE_SPANNED(internals::ast::field_span(*field), "_vorle::Serialize::serialize");
    return fragment::Fragment::block(QUOTE("#func(#value, __serializer)", VAR(func), VAR(value)));
}

// Into::into consumes its argument while `serialize` only borrows the value, hence the clone; the
// container must therefore implement Clone. The converted temporary lives until the enclosing call
// returns, so borrowing it is allowed.
fragment::Fragment serialize_into(const Parameters& params, const syntax::Type& into) {
    return fragment::Fragment::block(QUOTE(R"(
        _vorle::Serialize::serialize(
            &_vorle::export::Into::<#into>::into(_vorle::export::Clone::clone(#self)),
            __serializer)
    )", VAR(into), syntax::Arg("self", params.self_ident)));
}

fragment::Fragment serialize_unit_struct(const internals::attr::Container& cattrs) {
    auto name = name_of(cattrs);
    return fragment::Fragment::expr(QUOTE("_vorle::Serializer::serialize_unit_struct(__serializer, #name)", VAR(name)));
}

fragment::Fragment serialize_newtype_struct(const Parameters& params, const internals::ast::Field& field,
                                            const internals::attr::Container& cattrs) {
    auto name = name_of(cattrs);
    // A newtype struct has one unnamed field, so it is addressed as member 0.
    auto value = get_member(params, field, syntax::Member{syntax::Index{0}});
    // The serializer method accepts only a value that implements Serialize, so the user's function
    // is wrapped into one. The wrapper takes the value already fetched, which keeps the handling
    // in get_member.
    if (const auto* with = field.attrs.serialize_with())
        value = wrap_serialize_field_with(params, *field.ty, *with, value);
    auto func = QUOTE_SPANNED(internals::ast::field_span(field), "_vorle::Serializer::serialize_newtype_struct");
    return fragment::Fragment::expr(QUOTE("#func(__serializer, #name, #value)", VAR(func), VAR(name), VAR(value)));
}

// The `false` given to both helpers marks a struct, whose fields are reached through the
// container; the variant bodies pass `true` for fields already bound by a match arm.
fragment::Fragment serialize_tuple_struct(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                                          const internals::attr::Container& cattrs) {
    auto name = name_of(cattrs);
    auto stmts = serialize_tuple_struct_visitor(fields, params, false, TupleTrait::SerializeTupleStruct);
    // Field statements borrow the state mutably. If no field is serialized, a `mut` would be
    // unused and Rust would warn about it in the user's crate.
    auto mut_ = mut_if(any_serialized(fields));
    // The length is a token expression for the generated code, not a number known here. It starts
    // from 0 because a tuple struct has no tag entry.
    auto len = serialize_length(QUOTE("0"), fields, params, false);
    return fragment::Fragment::block(QUOTE(R"(
        let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_tuple_struct(__serializer, #name, #len));
        #(#stmts)*
        _vorle::ser::SerializeTupleStruct::end(__vorle_state)
    )", VAR(mut_), VAR(name), VAR(len), VAR(stmts)));
}

fragment::Fragment serialize_struct(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                                    const internals::attr::Container& cattrs) {
    // Widening to 64 bits keeps the comparison free of narrowing: 4294967295 fields pass and one
    // more panics. The check precedes the split, so it covers both the map and the struct form.
    if (static_cast<std::uint64_t>(fields.size()) > std::numeric_limits<std::uint32_t>::max())
        panic("assertion failed: fields.len() as u64 <= u64::from(u32::max_value())");
    if (cattrs.has_flatten()) return serialize_struct_as_map(params, fields, cattrs);
    return serialize_struct_as_struct(params, fields, cattrs);
}

// The empty stream also serves as a signal: callers test it to decide on `mut` and, for the struct
// form, on the length.
syntax::TokenStream serialize_struct_tag_field(const internals::attr::Container& cattrs, StructTrait trait) {
    const auto& tagging = cattrs.tag();
    if (tagging.kind != internals::attr::Tagging::Kind::Internal) return {};
    // The trait selects the method, so the same code makes a struct field or a map entry. No user
    // field is involved, so the span is the call site.
    auto method = serialize_field(trait, syntax::call_site);
    auto tag = syntax::Literal::string(tagging.tag);
    auto name = name_of(cattrs);
    return QUOTE("try!(#method(&mut __vorle_state, #tag, #name));", VAR(method), VAR(tag), VAR(name));
}

fragment::Fragment serialize_struct_as_struct(const Parameters& params,
                                              const std::vector<internals::ast::Field>& fields,
                                              const internals::attr::Container& cattrs) {
    auto name = name_of(cattrs);
    auto stmts = serialize_struct_visitor(fields, params, false, StructTrait::SerializeStruct);
    auto tag_field = serialize_struct_tag_field(cattrs, StructTrait::SerializeStruct);
    bool has_tag = !tag_field.is_empty();
    auto mut_ = mut_if(any_serialized(fields) || has_tag);
    // The tag counts as an entry: `true as usize` is 1, so a tagged struct with two fields that
    // are always written announces 3, and an untagged one announces 2.
    auto len = serialize_length(has_tag ? QUOTE("true as usize") : QUOTE("false as usize"), fields, params, false);
    // The tag statement comes after the state is opened and before the fields, which makes the tag
    // the first entry.
    return fragment::Fragment::block(QUOTE(R"(
        let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, #name, #len));
        #tag_field
        #(#stmts)*
        _vorle::ser::SerializeStruct::end(__vorle_state)
    )", VAR(mut_), VAR(name), VAR(len), VAR(tag_field), VAR(stmts)));
}

// A flattened field contributes a number of entries that is not known in advance, so the map is
// opened with None and no length is computed.
fragment::Fragment serialize_struct_as_map(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                                           const internals::attr::Container& cattrs) {
    auto stmts = serialize_struct_visitor(fields, params, false, StructTrait::SerializeMap);
    auto tag_field = serialize_struct_tag_field(cattrs, StructTrait::SerializeMap);
    auto mut_ = mut_if(any_serialized(fields) || !tag_field.is_empty());
    return fragment::Fragment::block(QUOTE(R"(
        let #mut_ __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
        #tag_field
        #(#stmts)*
        _vorle::ser::SerializeMap::end(__vorle_state)
    )", VAR(mut_), VAR(tag_field), VAR(stmts)));
}

}  // namespace ser
