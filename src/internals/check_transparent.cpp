// A transparent container stands for its single field.
#include "internals/check.hpp"

namespace internals::check {

bool allow_transparent(const ast::Field& field, Derive derive) {
    const auto* path = ungroup(field.syntax->ty).get_if<syntax::TypePath>();
    // Matches the last segment only, so `PhantomData<T>` and `std::marker::PhantomData<T>` are
    // both refused; the emptiness test must come first because `back()` needs a segment.
    if (path && !path->path.segments.empty() && path->path.segments.back().ident.text == "PhantomData") return false;
    if (derive == Derive::Serialize) return !field.attrs.skip_serializing();
    // A default disqualifies a field for deserializing only, so the same struct may have one
    // candidate here and two when serializing.
    return !field.attrs.skip_deserializing() && field.attrs.default_().is_none();
}

void check_transparent(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive) {
    if (!cont.attrs.transparent()) return;
    auto report = [&](const char* message) { cx.error_spanned_by(*cont.syntax, message); };
    // These three conflicts accumulate, whereas the enum and unit cases below end the check
    // because there are no struct fields to choose from.
    if (cont.attrs.type_from()) report("#[vorle(transparent)] is not allowed with #[vorle(from = \"...\")]");
    if (cont.attrs.type_try_from()) report("#[vorle(transparent)] is not allowed with #[vorle(try_from = \"...\")]");
    if (cont.attrs.type_into()) report("#[vorle(transparent)] is not allowed with #[vorle(into = \"...\")]");
    if (cont.data.is_enum()) return report("#[vorle(transparent)] is not allowed on an enum");
    if (cont.data.style == ast::Style::Unit) return report("#[vorle(transparent)] is not allowed on a unit struct");

    ast::Field* chosen = nullptr;
    for (auto& field : cont.data.fields) {
        if (!allow_transparent(field, derive)) continue;
        // Returns before anything is marked, so an ambiguous struct leaves the model unchanged.
        if (chosen) return report("#[vorle(transparent)] requires struct to have at most one transparent field");
        chosen = &field;
    }
    if (chosen)
        chosen->attrs.mark_transparent();
    else if (derive == Derive::Serialize)
        report("#[vorle(transparent)] requires at least one field that is not skipped");
    else
        report("#[vorle(transparent)] requires at least one field that is neither skipped nor has a default");
}

}  // namespace internals::check
