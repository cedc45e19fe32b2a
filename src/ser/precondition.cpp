#include "ser/precondition.hpp"

#include "bound.hpp"

namespace ser {

void precondition(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont) {
    switch (cont.attrs.identifier()) {
        case internals::attr::IdentifierKind::Field:
            cx.error_spanned_by(*cont.syntax, "field identifiers cannot be serialized");
            break;
        case internals::attr::IdentifierKind::Variant:
            cx.error_spanned_by(*cont.syntax, "variant identifiers cannot be serialized");
            break;
        case internals::attr::IdentifierKind::None: break;
    }
}

bool needs_serialize_bound(const internals::attr::Field& field, const internals::attr::Variant* variant) {
    if (field.skip_serializing() || field.serialize_with() || field.ser_bound()) return false;
    return !variant || (!variant->skip_serializing() && !variant->serialize_with() && !variant->ser_bound());
}

syntax::Generics build_generics(const internals::ast::Container& cont) {
    syntax::Generics generics = bound::without_defaults(*cont.generics);
    generics = bound::with_where_predicates_from_fields(cont, generics, &internals::attr::Field::ser_bound);
    generics = bound::with_where_predicates_from_variants(cont, generics, &internals::attr::Variant::ser_bound);
    if (const auto* predicates = cont.attrs.ser_bound()) return bound::with_where_predicates(generics, *predicates);
    // Inferred bounds name the runtime through the alias, whatever `crate` says.
    auto serialize = syntax::Path::from_text("_vorle::Serialize");
    // A newtype struct writes its field whatever its skip flags say, so only
    // a serialize function or an explicit bound spares its type the bound.
    if (!cont.data.is_enum() && cont.data.style == internals::ast::Style::Newtype) {
        auto written = [](const internals::attr::Field& field, const internals::attr::Variant*) {
            return !field.serialize_with() && !field.ser_bound();
        };
        return bound::with_bound(cont, generics, written, serialize);
    }
    return bound::with_bound(cont, generics, needs_serialize_bound, serialize);
}

}  // namespace ser
