/*
 * Turns a parsed derive input into the model that code generation reads. `Container::from_ast`
 * reads the container's attributes first, then builds variants and fields from the top down,
 * applies the rename rules, and hands the finished container to the checks. Problems are recorded
 * in the shared `Ctxt` while building goes on, so one run can report several. The records keep
 * pointers into the parsed item, which must therefore outlive them.
 */
#include "internals/ast.hpp"

#include <cstdint>
#include <limits>

#include "internals/check.hpp"
#include "panic.hpp"
#include "syntax/print.hpp"

namespace internals::ast {

// The pointers lead into this object's own vectors, so adding or removing fields or variants
// afterwards invalidates them.
std::vector<const Field*> Data::all_fields() const {
    std::vector<const Field*> out;
    if (is_enum()) {
        for (const auto& v : variants)
            for (const auto& f : v.fields) out.push_back(&f);
    } else {
        for (const auto& f : fields) out.push_back(&f);
    }
    return out;
}

bool Data::has_getter() const {
    for (const Field* f : all_fields())
        if (f->attrs.getter()) return true;
    return false;
}

std::vector<Field> fields_from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                                   const syntax::Punctuated<syntax::Field, syntax::Comma>& fields,
                                   const attr::Variant* variant, const attr::Default& container_default) {
    // Guards the narrowing cast below: tuple positions are stored as 32-bit indexes.
    if (fields.size() > std::numeric_limits<std::uint32_t>::max()) panic("too many fields");
    std::vector<Field> out;
    out.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const syntax::Field& field = fields[i];
        // A named field is addressed by its identifier, an unnamed one by its position, so `P(u8,
        // u8)` has members `0` and `1`.
        syntax::Member member = field.ident ? syntax::Member{*field.ident}
                                            : syntax::Member{syntax::Index{static_cast<std::uint32_t>(i)}};
        Field f{std::move(member), attr::Field::from_ast(cx, i, field, variant, container_default), &field.ty, &field,
                {}};
        // For `Box<Self>` in `struct Node`, `ty` becomes `Box<Node>` while `syntax` still shows
        // the written field. `ty` points into what `own_ty` holds, so the two have to be set
        // together.
        if (auto replaced = replace_self(field.ty, item)) {
            f.own_ty = syntax::Shared<const syntax::Type>(std::move(*replaced));
            f.ty = f.own_ty.get();
        }
        out.push_back(std::move(f));
    }
    return out;
}

// `variant` is null for a struct's own fields and otherwise gives the attributes of the enclosing
// variant.
StructBody struct_from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, const syntax::Fields& fields,
                           const attr::Variant* variant, const attr::Default& container_default) {
    switch (fields.kind) {
        case syntax::Fields::Kind::Named:
            return {Style::Struct, fields_from_ast(cx, item, fields.fields, variant, container_default)};
        case syntax::Fields::Kind::Unnamed: {
            // Only a count of one makes a newtype: `V(u8)` is one, while `V()` and `V(u8, u16)`
            // are tuples.
            Style style = fields.fields.size() == 1 ? Style::Newtype : Style::Tuple;
            return {style, fields_from_ast(cx, item, fields.fields, variant, container_default)};
        }
        case syntax::Fields::Kind::Unit: return {Style::Unit, {}};
    }
    unreachable("field list kind");
}

std::vector<Variant> enum_from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                                   const syntax::DataEnum& data, const attr::Default& container_default) {
    std::vector<Variant> out;
    out.reserve(data.variants.size());
    for (const auto& variant : data.variants) {
        // A variant's own errors come before those of its fields.
        attr::Variant attrs = attr::Variant::from_ast(cx, variant);
        // The fields read `attrs` through a pointer, so it may be moved into the record only after
        // this call.
        StructBody body = struct_from_ast(cx, item, variant.fields, &attrs, container_default);
        out.push_back(Variant{variant.ident, std::move(attrs), body.style, std::move(body.fields), &variant});
    }
    return out;
}

namespace {

// Names not given explicitly take the rename rules: the container's reach
// a struct's fields and the variants, a variant's own reach its fields.
// Returns whether any field is flattened.
bool rename_and_find_flatten(Data& data, const attr::RenameRulePair& container_rules) {
    bool has_flatten = false;
    auto field_pass = [&](Field& field, const attr::RenameRulePair& rules) {
        if (field.attrs.flatten()) has_flatten = true;
        field.attrs.rename_by_rules(rules);
    };
    if (data.is_enum()) {
        for (auto& variant : data.variants) {
            variant.attrs.rename_by_rules(container_rules);
            // The fields receive the variant's rules here; the container's rules went to the
            // variant's name only.
            for (auto& field : variant.fields) field_pass(field, variant.attrs.rename_all_rules());
        }
    } else {
        for (auto& field : data.fields) field_pass(field, container_rules);
    }
    return has_flatten;
}

}  // namespace

std::optional<Container> Container::from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, Derive derive) {
    // Has to come first because the container's default is passed down to each field. It also runs
    // for a union, before that is turned down below.
    attr::Container attrs = attr::Container::from_ast(cx, item);

    Data data;
    if (const auto* e = std::get_if<syntax::DataEnum>(&item.data)) {
        data.kind = Data::Kind::Enum;
        data.variants = enum_from_ast(cx, item, *e, attrs.default_());
    } else if (const auto* s = std::get_if<syntax::DataStruct>(&item.data)) {
        StructBody body = struct_from_ast(cx, item, s->fields, nullptr, attrs.default_());
        data.style = body.style;
        data.fields = std::move(body.fields);
    } else {
        cx.error_spanned_by(item, "Vorle does not support derive for unions");
        return std::nullopt;
    }

    // One flattened field in any variant marks the whole container. This must happen before
    // `attrs` is moved into the container.
    if (rename_and_find_flatten(data, attrs.rename_all_rules())) attrs.mark_has_flatten();

    Container cont{item.ident, std::move(attrs), std::move(data), &item.generics, &item};
    // Runs last so that it sees the final names and the flatten mark.
    check::check(cx, cont, derive);
    return cont;
}

// Tries the parts in the order they are written: attribute, visibility, name, type. `#[x] pub a:
// u8` gives the span of `#`, `pub a: u8` that of `pub`, `a: u8` that of `a`, and a bare tuple
// field `u8` that of its type.
syntax::Span field_span(const Field& field) {
    const syntax::Field& f = *field.syntax;
    if (!f.attrs.empty()) return f.attrs.front().pound.span();
    switch (f.vis.kind) {
        case syntax::Visibility::Kind::Public:
        case syntax::Visibility::Kind::Restricted: return f.vis.pub_.span;
        case syntax::Visibility::Kind::Group: return f.vis.group;
        case syntax::Visibility::Kind::Inherited: break;
    }
    if (f.ident) return f.ident->span;
    // Uses the written type, not the copy with `Self` replaced. A type that yields no tokens falls
    // back to the call site, since there is no front token to take.
    auto ty = syntax::tokens_of(f.ty);
    return ty.is_empty() ? syntax::call_site : syntax::span_of(ty.front());
}

// Variants carry no visibility here, so only an attribute can come before the name.
syntax::Span variant_span(const Variant& variant) {
    const syntax::Variant& v = *variant.syntax;
    return v.attrs.empty() ? v.ident.span : v.attrs.front().pound.span();
}

}  // namespace internals::ast
