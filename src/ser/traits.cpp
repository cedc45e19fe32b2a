/*
 * Maps the kind of compound serializer a body writes into to the runtime path of its per-field
 * method. The result is a bare path, and the caller appends the arguments with the state first.
 * Each switch names every enumerator, so the unreachable after it is met only by a value outside
 * the enum.
 */
#include "ser/traits.hpp"

#include "panic.hpp"
#include "syntax/quote.hpp"

namespace ser {

syntax::TokenStream serialize_field(StructTrait trait, syntax::Span span) {
    switch (trait) {
        case StructTrait::SerializeMap: return QUOTE_SPANNED(span, "_vorle::ser::SerializeMap::serialize_entry");
        case StructTrait::SerializeStruct: return QUOTE_SPANNED(span, "_vorle::ser::SerializeStruct::serialize_field");
        case StructTrait::SerializeStructVariant:
            return QUOTE_SPANNED(span, "_vorle::ser::SerializeStructVariant::serialize_field");
    }
    unreachable();
}

std::optional<syntax::TokenStream> skip_field(StructTrait trait, syntax::Span span) {
    switch (trait) {
        // nullopt makes serialize_struct_visitor emit no else branch for a field left out.
        case StructTrait::SerializeMap: return std::nullopt;
        case StructTrait::SerializeStruct: return QUOTE_SPANNED(span, "_vorle::ser::SerializeStruct::skip_field");
        case StructTrait::SerializeStructVariant:
            return QUOTE_SPANNED(span, "_vorle::ser::SerializeStructVariant::skip_field");
    }
    unreachable();
}

syntax::TokenStream serialize_element(TupleTrait trait, syntax::Span span) {
    switch (trait) {
        // Only the plain tuple calls its method serialize_element; the other two use
        // serialize_field.
        case TupleTrait::SerializeTuple: return QUOTE_SPANNED(span, "_vorle::ser::SerializeTuple::serialize_element");
        case TupleTrait::SerializeTupleStruct:
            return QUOTE_SPANNED(span, "_vorle::ser::SerializeTupleStruct::serialize_field");
        case TupleTrait::SerializeTupleVariant:
            return QUOTE_SPANNED(span, "_vorle::ser::SerializeTupleVariant::serialize_field");
    }
    unreachable();
}

}  // namespace ser
