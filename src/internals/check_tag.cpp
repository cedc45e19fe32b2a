// Checks of variants against their fields and of enum tags against the
// names of variant fields.
#include "internals/check.hpp"

namespace internals::check {

// Looks for variants whose custom function is combined with skipping, on the variant itself or on
// its fields. The two directions are tested independently, so one variant can collect errors from
// both, and each offending field adds its own.
void check_variant_skip_attrs(const ctxt::Ctxt& cx, const ast::Container& cont) {
    if (!cont.data.is_enum()) return;
    for (const auto& variant : cont.data.variants) {
        // The common start of each message; `report` appends the conflicting pair, as in "variant
        // `A` cannot have both " followed by the two attributes.
        const std::string name = "variant `" + as_written(variant.ident) + "` cannot have both ";
        auto report = [&](const std::string& rest) { cx.error_spanned_by(*variant.syntax, name + rest); };
        const auto& attrs = variant.attrs;
        if (attrs.serialize_with()) {
            if (attrs.skip_serializing())
                report("#[vorle(serialize_with)] and #[vorle(skip_serializing)]");
            for (const auto& field : variant.fields) {
                const std::string member = member_message(field.member);
                // Two separate tests, so a field for which both hold is reported twice.
                if (field.attrs.skip_serializing())
                    report("#[vorle(serialize_with)] and a field " + member + " marked with #[vorle(skip_serializing)]");
                if (field.attrs.skip_serializing_if())
                    report("#[vorle(serialize_with)] and a field " + member +
                           " marked with #[vorle(skip_serializing_if)]");
            }
        }
        if (attrs.deserialize_with()) {
            if (attrs.skip_deserializing())
                report("#[vorle(deserialize_with)] and #[vorle(skip_deserializing)]");
            for (const auto& field : variant.fields)
                if (field.attrs.skip_deserializing())
                    report("#[vorle(deserialize_with)] and a field " + member_message(field.member) +
                           " marked with #[vorle(skip_deserializing)]");
        }
    }
}

namespace {

// Compares the tag with the serialized name unless serializing is skipped, then with the aliases
// unless deserializing is skipped. With the tag `type`, a field serialized as `kind` but carrying
// the alias `type` still matches, while adding `skip_deserializing` to it removes that match.
bool field_name_is(const ast::Field& field, const std::string& tag) {
    if (!field.attrs.skip_serializing() && field.attrs.name().serialize_name() == tag) return true;
    if (field.attrs.skip_deserializing()) return false;
    for (const auto& alias : field.attrs.aliases())
        if (alias == tag) return true;
    return false;
}

}  // namespace

// One error at most: the first conflicting field.
void check_internal_tag_field_name_conflict(const ctxt::Ctxt& cx, const ast::Container& cont) {
    const auto& tagging = cont.attrs.tag();
    if (!cont.data.is_enum() || tagging.kind != attr::Tagging::Kind::Internal) return;
    for (const auto& variant : cont.data.variants) {
        // Other styles have no named fields that could collide with the tag.
        if (variant.style != ast::Style::Struct) continue;
        for (const auto& field : variant.fields) {
            if (field_name_is(field, tagging.tag)) {
                cx.error_spanned_by(*cont.syntax, "variant field name `" + tagging.tag + "` conflicts with internal tag");
                // Leaves both loops, since the error covers the whole container and names only the
                // tag.
                return;
            }
        }
    }
}

void check_adjacent_tag_conflict(const ctxt::Ctxt& cx, const ast::Container& cont) {
    const auto& tagging = cont.attrs.tag();
    // With `tag = "t"` and `content = "t"` both entries would share one key. The adjacent kind is
    // the only precondition, so there is no separate enum test.
    if (tagging.kind == attr::Tagging::Kind::Adjacent && tagging.tag == tagging.content)
        cx.error_spanned_by(*cont.syntax,
                            "enum tags `" + tagging.tag + "` for type and content conflict with each other");
}

}  // namespace internals::check
