// The fixed vocabulary of the `vorle` helper attribute. A key matches a
// keyword only when its path is exactly that one identifier, written as is.
#pragma once

#include <string>
#include <string_view>

#include "syntax/ast.hpp"

namespace internals::symbol {

struct Symbol {
    std::string_view text;
};

inline constexpr Symbol ALIAS{"alias"};
inline constexpr Symbol BORROW{"borrow"};
inline constexpr Symbol BOUND{"bound"};
inline constexpr Symbol CONTENT{"content"};
inline constexpr Symbol CRATE{"crate"};
inline constexpr Symbol DEFAULT{"default"};
inline constexpr Symbol DENY_UNKNOWN_FIELDS{"deny_unknown_fields"};
inline constexpr Symbol DESERIALIZE{"deserialize"};
inline constexpr Symbol DESERIALIZE_WITH{"deserialize_with"};
inline constexpr Symbol FIELD_IDENTIFIER{"field_identifier"};
inline constexpr Symbol FLATTEN{"flatten"};
inline constexpr Symbol FROM{"from"};
inline constexpr Symbol GETTER{"getter"};
inline constexpr Symbol INTO{"into"};
inline constexpr Symbol OTHER{"other"};
inline constexpr Symbol REMOTE{"remote"};
inline constexpr Symbol RENAME{"rename"};
inline constexpr Symbol RENAME_ALL{"rename_all"};
inline constexpr Symbol SERIALIZE{"serialize"};
inline constexpr Symbol SERIALIZE_WITH{"serialize_with"};
inline constexpr Symbol SKIP{"skip"};
inline constexpr Symbol SKIP_DESERIALIZING{"skip_deserializing"};
inline constexpr Symbol SKIP_SERIALIZING{"skip_serializing"};
inline constexpr Symbol SKIP_SERIALIZING_IF{"skip_serializing_if"};
inline constexpr Symbol TAG{"tag"};
inline constexpr Symbol TRANSPARENT{"transparent"};
inline constexpr Symbol TRY_FROM{"try_from"};
inline constexpr Symbol UNTAGGED{"untagged"};
inline constexpr Symbol VARIANT_IDENTIFIER{"variant_identifier"};
inline constexpr Symbol VORLE{"vorle"};
inline constexpr Symbol WITH{"with"};

// No leading `::`, one segment, no generic arguments, and the identifier as
// printed (a raw one with its `r#`) equal to the keyword byte for byte.
bool operator==(const syntax::Path& path, Symbol word);

// The keyword as written, for `{}` in messages.
inline std::string to_string(Symbol word) { return std::string(word.text); }

}  // namespace internals::symbol
