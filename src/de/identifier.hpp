// The local identifier types that read field keys and variant names, and
// the body of a custom identifier enum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/token.hpp"

namespace de {

struct IdentifierEntry {
    std::string name;                  // the deserialize name
    syntax::Ident ident;               // the identifier type's variant
    std::vector<std::string> aliases;  // every accepted name, `name` included
    // The integer key that selects the entry: its position among the
    // entries, except for a derived enum's variants, whose key is the
    // declared position that the Serialize side writes.
    std::uint64_t index = 0;
};

// `__field{i}` at the call site.
syntax::Ident field_i(std::size_t i);

// `const #name: &'static [&'static str] = &[..];` of the entries' names, in
// entry order (aliases are accepted but not listed).
syntax::TokenStream names_const(std::string_view name, const std::vector<IdentifierEntry>& entries);

// `&[..]` of every name the entries accept, aliases included, when one of
// them has an alias; none otherwise. A flattened struct or enum picks its
// keys out of its container's map by it.
std::optional<syntax::TokenStream> accepted_names(const std::vector<IdentifierEntry>& entries);

// `enum __Field`, its visitor and its Deserialize impl. `other`: the
// position among the entries of the variant marked `other` (variant
// identifiers only). `index_count`: the n of "index 0 <= i < n".
// `tag_key`: a text read as `__ignore` after the entries' (the tag of an
// internally tagged struct, which has no catch-all under
// deny_unknown_fields); none: null.
fragment::Fragment deserialize_generated_identifier(const std::vector<IdentifierEntry>& entries,
                                                    const internals::attr::Container& cattrs, bool is_variant,
                                                    std::optional<std::size_t> other, std::uint64_t index_count,
                                                    const std::string* tag_key);

// The whole body for a `field_identifier` or `variant_identifier` enum.
fragment::Fragment deserialize_custom_identifier(const Parameters& params,
                                                 const std::vector<internals::ast::Variant>& variants,
                                                 const internals::attr::Container& cattrs);

}  // namespace de
