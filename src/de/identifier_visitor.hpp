// The visitor methods of the identifier types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "de/identifier.hpp"
#include "fragment.hpp"
#include "syntax/token.hpp"

namespace de {

// The visitor methods of an identifier type named `this_`: expecting, the
// index or collected-key methods, then `visit_str` and `visit_bytes`.
// `tag_key`, when given, is read as `#this::__ignore` by its text alone.
fragment::Fragment deserialize_identifier(const syntax::TokenStream& this_, const std::vector<IdentifierEntry>& entries,
                                          bool is_variant, std::optional<syntax::TokenStream> fallthrough,
                                          bool collect_other_fields, std::uint64_t index_count,
                                          const std::string* tag_key);

}  // namespace de
