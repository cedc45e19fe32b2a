// Case conventions that `rename_all` applies to the names of variants
// (written in PascalCase) and fields (written in snake_case).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace internals::case_ {

class RenameRule {
public:
    enum Value { None, LowerCase, UpperCase, PascalCase, CamelCase, SnakeCase, ScreamingSnakeCase, KebabCase, ScreamingKebabCase };

    constexpr RenameRule(Value v = None) : value(v) {}  // NOLINT: implicit on purpose

    // Exact, case-sensitive match of the rule's text ("camelCase", ...).
    static std::optional<RenameRule> from_str(std::string_view text);

    std::string apply_to_variant(std::string_view name) const;
    std::string apply_to_field(std::string_view name) const;

    friend constexpr bool operator==(RenameRule a, RenameRule b) { return a.value == b.value; }

    Value value;
};

}  // namespace internals::case_
