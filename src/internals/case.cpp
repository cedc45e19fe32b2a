/*
 * Maps the text of a case convention to its rule and rewrites names by that rule. The rule is
 * found by a linear search of a small table; applying it is a switch that picks one helper or a
 * chain of them. Variants are split at uppercase characters and fields at underscores, so each
 * kind has its own switch. Letter changes touch ASCII only, and other characters pass through byte
 * for byte.
 */
#include "internals/case.hpp"

#include <array>
#include <utility>

#include "syntax/unicode.hpp"

namespace internals::case_ {

namespace {

using syntax::unicode::decode_utf8;

// `None` has no row, so no text can select it. Keep the array size equal to the rows: a spare
// element would be an empty text mapped to `None`.
constexpr std::array<std::pair<std::string_view, RenameRule::Value>, 8> rules{{
    {"lowercase", RenameRule::LowerCase},
    {"UPPERCASE", RenameRule::UpperCase},
    {"PascalCase", RenameRule::PascalCase},
    {"camelCase", RenameRule::CamelCase},
    {"snake_case", RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
    {"kebab-case", RenameRule::KebabCase},
    {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
}};

// Only ASCII letters change case; bytes of multi-byte characters are all
// above 0x7F, so byte-wise mapping never touches them.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string to_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

std::string to_upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ascii_upper(c);
    return out;
}

std::string underscores_to_dashes(std::string s) {
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

// The first whole character lowercased, the rest unchanged.
std::string lower_first(std::string_view s) {
    std::string out(s);
    // Empty input stays empty; `field_pascal_case` yields it for a name made only of underscores.
    if (!out.empty()) out[0] = ascii_lower(out[0]);
    return out;
}

std::string variant_snake_case(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        auto ch = decode_utf8(name, i);
        // Each uppercase character after the first starts a word, so `FooBar` gives `foo_bar` and
        // `HTTPCode` gives `h_t_t_p_code`.
        if (i > 0 && syntax::unicode::is_uppercase(ch.code_point)) out += '_';
        for (std::size_t k = 0; k < ch.length; ++k) out += ascii_lower(name[i + k]);
        i += ch.length;
    }
    return out;
}

std::string field_pascal_case(std::string_view name) {
    std::string out;
    bool capitalize = true;
    for (std::size_t i = 0; i < name.size();) {
        auto ch = decode_utf8(name, i);
        if (name[i] == '_') {
            // The underscore is dropped and only sets the flag, so runs collapse: `foo__bar` gives
            // `FooBar`.
            capitalize = true;
        } else {
            for (std::size_t k = 0; k < ch.length; ++k) out += capitalize ? ascii_upper(name[i + k]) : name[i + k];
            capitalize = false;
        }
        i += ch.length;
    }
    return out;
}

}  // namespace

std::optional<RenameRule> RenameRule::from_str(std::string_view text) {
    for (const auto& [name, rule] : rules)
        if (name == text) return RenameRule(rule);
    return std::nullopt;
}

std::string RenameRule::apply_to_variant(std::string_view name) const {
    switch (value) {
        case None:
        case PascalCase: return std::string(name);
        case LowerCase: return to_lower(name);
        case UpperCase: return to_upper(name);
        case CamelCase: return lower_first(name);
        case SnakeCase: return variant_snake_case(name);
        // The split must come before uppercasing, because afterwards every letter would look like
        // the start of a word.
        case ScreamingSnakeCase: return to_upper(variant_snake_case(name));
        case KebabCase: return underscores_to_dashes(variant_snake_case(name));
        case ScreamingKebabCase: return underscores_to_dashes(to_upper(variant_snake_case(name)));
    }
    return std::string(name);
}

std::string RenameRule::apply_to_field(std::string_view name) const {
    switch (value) {
        case None:
        // Fields count as lowercase snake_case already, so these rules return the name untouched,
        // even one like `fooBar`.
        case LowerCase:
        case SnakeCase: return std::string(name);
        case UpperCase:
        case ScreamingSnakeCase: return to_upper(name);
        case PascalCase: return field_pascal_case(name);
        // `foo_bar` becomes `FooBar`, then `fooBar`.
        case CamelCase: return lower_first(field_pascal_case(name));
        case KebabCase: return underscores_to_dashes(std::string(name));
        case ScreamingKebabCase: return underscores_to_dashes(to_upper(name));
    }
    return std::string(name);
}

}  // namespace internals::case_
