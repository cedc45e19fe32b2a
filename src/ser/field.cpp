/*
 * Builds the statements that write fields into a compound serializer, and the length expression
 * that goes with them. Each loop drops the skip_serializing fields, then takes a field's raw
 * reference, its optional skip predicate and its possibly wrapped value. The statements borrow a
 * generated local, `__vorle_state`, which the surrounding body must declare under that name. The
 * length repeats the same filter and predicates, so a change to either belongs in both places.
 */
#include "ser/field.hpp"

#include "ser/member.hpp"
#include "ser/wrap.hpp"
#include "syntax/quote.hpp"

namespace ser {

namespace {

// The field's own reference: the arm's binding in a variant. Predicates
// always see this, never the serialize-with wrapper.
syntax::TokenStream raw_value(const internals::ast::Field& field, const Parameters& params, bool is_enum) {
    if (is_enum) return syntax::tokens_of(variant_binding(field));
    return get_member(params, field, field.member);
}

// Builds the call `path(raw)`, which is true at run time when the field is to be left out. With
// nullopt the field is written unconditionally.
std::optional<syntax::TokenStream> predicate(const internals::ast::Field& field, const syntax::TokenStream& raw) {
    const auto* path = field.attrs.skip_serializing_if();
    if (!path) return std::nullopt;
    return QUOTE("#path(#raw)", syntax::Arg("path", *path), VAR(raw));
}

syntax::TokenStream wrapped_value(const internals::ast::Field& field, const Parameters& params,
                                  const syntax::TokenStream& raw) {
    // The wrapper block also evaluates to a reference, so callers can use either result in the
    // same place.
    if (const auto* with = field.attrs.serialize_with())
        return wrap_serialize_field_with(params, *field.ty, *with, raw);
    return raw;
}

}  // namespace

// False for an empty list. A field with only skip_serializing_if still counts, because its
// statement may borrow the state.
bool any_serialized(const std::vector<internals::ast::Field>& fields) {
    for (const auto& f : fields)
        if (!f.attrs.skip_serializing()) return true;
    return false;
}

std::vector<syntax::TokenStream> serialize_tuple_struct_visitor(const std::vector<internals::ast::Field>& fields,
                                                                const Parameters& params, bool is_enum,
                                                                TupleTrait trait) {
    std::vector<syntax::TokenStream> out;
    for (const auto& field : fields) {
        if (field.attrs.skip_serializing()) continue;
        auto raw = raw_value(field, params, is_enum);
        auto pred = predicate(field, raw);
        auto value = wrapped_value(field, params, raw);
        // The path carries the field's span, so a compile error about the field's type points at
        // the field.
        auto method = serialize_element(trait, internals::ast::field_span(field));
        auto stmt = QUOTE("try!(#method(&mut __vorle_state, #value));", VAR(method), VAR(value));
        // An element left out at run time gets no placeholder, so the ones after it are written
        // one place earlier.
        out.push_back(pred ? QUOTE("if !#pred { #stmt }", syntax::Arg("pred", *pred), VAR(stmt)) : std::move(stmt));
    }
    return out;
}

std::vector<syntax::TokenStream> serialize_struct_visitor(const std::vector<internals::ast::Field>& fields,
                                                          const Parameters& params, bool is_enum, StructTrait trait) {
    std::vector<syntax::TokenStream> out;
    for (const auto& field : fields) {
        if (field.attrs.skip_serializing()) continue;
        auto raw = raw_value(field, params, is_enum);
        auto key = syntax::Literal::string(field.attrs.name().serialize_name());
        auto pred = predicate(field, raw);
        auto value = wrapped_value(field, params, raw);
        syntax::Span span = internals::ast::field_span(field);

        syntax::TokenStream stmt;
        if (field.attrs.flatten()) {
            auto func = QUOTE_SPANNED(span, "_vorle::Serialize::serialize");
            // A flattened field has no key: its value serializes itself through an adapter that
            // borrows the same state.
            stmt = QUOTE("try!(#func(&#value, _vorle::private::ser::FlatMapSerializer(&mut __vorle_state)));",
                         VAR(func), VAR(value));
        } else {
            auto method = serialize_field(trait, span);
            stmt = QUOTE("try!(#method(&mut __vorle_state, #key, #value));", VAR(method), VAR(key), VAR(value));
        }

        if (!pred) {
            out.push_back(std::move(stmt));
        } else if (auto skip = skip_field(trait, span)) {
            // A struct state is told the key of a field left out. A map has no such call, so the
            // last branch emits no else.
            out.push_back(QUOTE("if !#pred { #stmt } else { try!(#skip(&mut __vorle_state, #key)); }",
                                syntax::Arg("pred", *pred), VAR(stmt), syntax::Arg("skip", *skip), VAR(key)));
        } else {
            out.push_back(QUOTE("if !#pred { #stmt }", syntax::Arg("pred", *pred), VAR(stmt)));
        }
    }
    return out;
}

syntax::TokenStream serialize_length(const syntax::TokenStream& start, const std::vector<internals::ast::Field>& fields,
                                     const Parameters& params, bool is_enum) {
    // With start `0`, a plain field, a field b with predicate p and a skip_serializing field, the
    // result is `0 + 1 + if p(&self.b) { 0 } else { 1 }`. The predicate runs here and again in the
    // field's statement, so the length fits only if it answers the same both times.
    syntax::TokenStream out = start;
    for (const auto& field : fields) {
        if (field.attrs.skip_serializing()) continue;
        if (auto pred = predicate(field, raw_value(field, params, is_enum)))
            out.extend(QUOTE("+ if #pred { 0 } else { 1 }", syntax::Arg("pred", *pred)));
        else
            out.extend(QUOTE("+ 1"));
    }
    return out;
}

}  // namespace ser
