// The bodies of tuple and struct variants, framed by how their
// representation writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fragment.hpp"
#include "internals/ast.hpp"
#include "ser/parameters.hpp"

namespace ser {

struct TupleVariantContext {
    // `serialize_tuple_variant`.
    struct External {
        std::string type_name;
        std::uint32_t variant_index = 0;
        std::string variant_name;
    };
    // A plain tuple: untagged, or the content of an adjacently tagged variant.
    struct Untagged {};
    std::variant<External, Untagged> v;
};

struct StructVariantContext {
    // `serialize_struct_variant`.
    struct External {
        std::uint32_t variant_index = 0;
        std::string variant_name;
    };
    // A struct whose first entry is `tag: variant_name`.
    struct Internal {
        std::string_view tag;
        std::string variant_name;
    };
    // A plain struct.
    struct Untagged {};
    std::variant<External, Internal, Untagged> v;
};

fragment::Fragment serialize_tuple_variant(const TupleVariantContext& context, const Parameters& params,
                                           const std::vector<internals::ast::Field>& fields);
// `name` is the struct's name: the container's serialize name, or the
// variant's for the content of an adjacently tagged variant.
fragment::Fragment serialize_struct_variant(const StructVariantContext& context, const Parameters& params,
                                            const std::vector<internals::ast::Field>& fields, const std::string& name);
// A variant with a flattened field of its own, written as a map.
fragment::Fragment serialize_struct_variant_with_flatten(const StructVariantContext& context, const Parameters& params,
                                                         const std::vector<internals::ast::Field>& fields,
                                                         const std::string& name);

}  // namespace ser
