/*
 * Drives the semantic checks over one container and implements those for getters, flattening,
 * identifier enums and conversions. Each check reads attributes and data from the model, records
 * its findings in `cx` and returns normally, so a finding in one does not stop the next. Errors
 * are attached to the syntax of the container, variant or field they concern. The message helpers
 * here also serve the checks of variants against their fields.
 */
#include "internals/check.hpp"

namespace internals::check {

void check(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive) {
    check_getter(cx, cont);
    check_flatten(cx, cont);
    check_identifier(cx, cont);
    check_variant_skip_attrs(cx, cont);
    check_internal_tag_field_name_conflict(cx, cont);
    check_adjacent_tag_conflict(cx, cont);
    // Takes the container as mutable to mark the chosen field, and needs the derive because field
    // eligibility differs between the two directions.
    check_transparent(cx, cont, derive);
    check_from_and_try_from(cx, cont);
}

std::string as_written(const syntax::Ident& ident) { return ident.raw ? "r#" + ident.text : ident.text; }

std::string member_message(const syntax::Member& member) {
    // A member that is not an identifier must hold an index, since `std::get` throws on any other
    // alternative.
    if (const auto* id = std::get_if<syntax::Ident>(&member.v)) return "`" + as_written(*id) + "`";
    return "#" + std::to_string(std::get<syntax::Index>(member.v).index);
}

void check_getter(const ctxt::Ctxt& cx, const ast::Container& cont) {
    // An enum is rejected whether or not it is remote, and gets only the enum message.
    if (cont.data.is_enum()) {
        if (cont.data.has_getter())
            cx.error_spanned_by(*cont.syntax, "#[vorle(getter = \"...\")] is not allowed in an enum");
    } else if (cont.data.has_getter() && !cont.attrs.remote()) {
        cx.error_spanned_by(*cont.syntax,
                            "#[vorle(getter = \"...\")] can only be used in structs that have #[vorle(remote = \"...\")]");
    }
}

void check_flatten(const ctxt::Ctxt& cx, const ast::Container& cont) {
    if (cont.data.is_enum()) {
        // The style passed on is that of the variant, so one enum can have flattened fields
        // accepted in a struct variant and refused in a tuple variant.
        for (const auto& variant : cont.data.variants)
            for (const auto& field : variant.fields) check_flatten_field(cx, variant.style, field);
    } else {
        for (const auto& field : cont.data.fields) check_flatten_field(cx, cont.data.style, field);
    }
}

// Variants get the same "structs" wording.
void check_flatten_field(const ctxt::Ctxt& cx, ast::Style style, const ast::Field& field) {
    // Struct style falls through both tests below and is accepted.
    if (!field.attrs.flatten()) return;
    if (style == ast::Style::Tuple)
        cx.error_spanned_by(*field.syntax, "#[vorle(flatten)] cannot be used on tuple structs");
    else if (style == ast::Style::Newtype)
        cx.error_spanned_by(*field.syntax, "#[vorle(flatten)] cannot be used on newtype structs");
}

namespace {

// The message of the first matching row of the identifier table, empty
// when that row accepts the variant.
std::string identifier_problem(attr::IdentifierKind kind, const ast::Variant& variant, bool last,
                               const attr::Tagging& tagging) {
    using K = attr::IdentifierKind;
    const bool unit = variant.style == ast::Style::Unit;
    // An `other` variant is decided entirely inside this block; the rules for plain variants below
    // never see it.
    if (variant.attrs.other()) {
        if (kind == K::Variant) return "#[vorle(other)] may not be used on a variant identifier";
        if (kind == K::None && tagging.kind == attr::Tagging::Kind::Untagged)
            return "#[vorle(other)] cannot appear on untagged enum";
        // Tested before the position, so a newtype variant in the middle gets this message alone.
        if (!unit) return "#[vorle(other)] must be on a unit variant";
        return last ? "" : "#[vorle(other)] must be on the last variant";
    }
    if (kind == K::None || unit) return "";
    if (kind == K::Variant) return "#[vorle(variant_identifier)] may only contain unit variants";
    // Only the field identifier kind is left here, with a variant that is not a unit.
    if (variant.style != ast::Style::Newtype) return "#[vorle(field_identifier)] may only contain unit variants";
    // A newtype is accepted only at the end: in `A, Rest(String), B` the variant `Rest` is
    // reported.
    if (last) return "";
    return "`" + as_written(variant.ident) + "` must be the last variant";
}

}  // namespace

void check_identifier(const ctxt::Ctxt& cx, const ast::Container& cont) {
    if (!cont.data.is_enum()) return;
    const auto& variants = cont.data.variants;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        bool last = i + 1 == variants.size();
        // At most one message per variant, but every variant is examined.
        std::string message = identifier_problem(cont.attrs.identifier(), variants[i], last, cont.attrs.tag());
        if (!message.empty()) cx.error_spanned_by(*variants[i].syntax, message);
    }
}

void check_from_and_try_from(const ctxt::Ctxt& cx, const ast::Container& cont) {
    if (cont.attrs.type_from() && cont.attrs.type_try_from())
        cx.error_spanned_by(*cont.syntax,
                            "#[vorle(from = \"...\")] and #[vorle(try_from = \"...\")] conflict with each other");
}

}  // namespace internals::check
