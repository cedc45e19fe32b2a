// The runtime's compound serializers a body writes into, and the paths of
// their per-field methods. Every token of a path carries the given span.
#pragma once

#include <optional>

#include "syntax/token.hpp"

namespace ser {

enum class StructTrait { SerializeMap, SerializeStruct, SerializeStructVariant };
enum class TupleTrait { SerializeTuple, SerializeTupleStruct, SerializeTupleVariant };

// `_vorle::ser::SerializeMap::serialize_entry`, `..::SerializeStruct::serialize_field`, ...
syntax::TokenStream serialize_field(StructTrait trait, syntax::Span span);
// `_vorle::ser::SerializeStruct::skip_field`, ...; a map has none.
std::optional<syntax::TokenStream> skip_field(StructTrait trait, syntax::Span span);
// `_vorle::ser::SerializeTuple::serialize_element`, `..::SerializeTupleStruct::serialize_field`, ...
syntax::TokenStream serialize_element(TupleTrait trait, syntax::Span span);

}  // namespace ser
