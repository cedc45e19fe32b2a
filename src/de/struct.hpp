// Braced structs and struct variants, and the values of absent fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/token.hpp"

namespace de {

// Yes: a variant read by the untagged-variant generator (untagged and
// adjacently tagged enums), which gets no `visit_seq`.
enum class InUntaggedEnum { Yes, No };

// `variant` and `deserializer` as for `deserialize_tuple`.
fragment::Fragment deserialize_struct(const syntax::Ident* variant, const Parameters& params,
                                      const std::vector<internals::ast::Field>& fields,
                                      const internals::attr::Container& cattrs, const syntax::TokenStream* deserializer,
                                      InUntaggedEnum untagged);

struct StructVisitor {
    fragment::Fragment field_visitor;            // `__Field` and its impls
    std::optional<fragment::Fragment> fields_stmt;  // `const FIELDS`
    fragment::Fragment visit_map;                // the body of `visit_map`
    std::optional<syntax::TokenStream> accepted;   // `accepted_names` of the fields
};
// A container without flattened fields. `tag_key`: the tag that the map of
// an internally tagged struct holds beside the fields, passed over under
// deny_unknown_fields (unknown keys are passed over anyway without it);
// none: null.
StructVisitor deserialize_struct_as_struct_visitor(const syntax::TokenStream& type_path, const Parameters& params,
                                                   const std::vector<internals::ast::Field>& fields,
                                                   const internals::attr::Container& cattrs,
                                                   const std::string* tag_key);
// A container with flattened fields: no `FIELDS`.
StructVisitor deserialize_struct_as_map_visitor(const syntax::TokenStream& type_path, const Parameters& params,
                                                const std::vector<internals::ast::Field>& fields,
                                                const internals::attr::Container& cattrs, const std::string* tag_key);

// The value of a field the input lacks: its default, the container's
// (`__default.member`), or the missing-field value or error.
fragment::Fragment expr_is_missing(const internals::ast::Field& field, const internals::attr::Container& cattrs);

// A default's value at the call site: the type's own, or the user's
// function called; nothing for none.
syntax::TokenStream default_value(const internals::attr::Default& def);

// A newtype variant whose field is not read counts as a unit variant.
internals::ast::Style effective_style(const internals::ast::Variant& variant);

}  // namespace de
