/*
 * Settles the names an item has for serializing and deserializing. from_attrs takes the explicit
 * name of each side or falls back to the source name, and notes which it was; the rename rules,
 * applied later, change only a side that fell back. Aliases are stored apart from the deserialize
 * name, and deserialize_aliases joins the two on request.
 */
#include <algorithm>
#include <set>

#include "internals/attr.hpp"

namespace internals::attr {

// The identifier keeps its `r#` as a flag, never in its text.
std::string unraw(const syntax::Ident& ident) { return ident.text; }

Name Name::from_attrs(std::string source_name, Attr<std::string> ser_name, Attr<std::string> de_name,
                      std::optional<VecAttr<std::string>> de_aliases) {
    std::vector<std::string> alias_list;
    if (de_aliases) {
        // The set sorts and removes repeats: `b`, `a`, `b` becomes `a`, `b`.
        std::set<std::string> unique;  // byte order
        for (auto& alias : de_aliases->get()) unique.insert(std::move(alias));
        alias_list.assign(unique.begin(), unique.end());
    }
    auto ser = ser_name.get();
    auto de = de_name.get();
    bool ser_explicit = ser.has_value();
    bool de_explicit = de.has_value();
    // source_name is copied because both sides may need it.
    return Name(ser ? std::move(*ser) : source_name, ser_explicit, de ? std::move(*de) : source_name, de_explicit,
                std::move(alias_list));
}

std::vector<std::string> Name::deserialize_aliases() const {
    std::vector<std::string> aliases = alias_list_;
    // Checked at call time, since a rename rule may have changed the deserialize name after
    // from_attrs ran.
    if (std::find(aliases.begin(), aliases.end(), deserialize_name_) == aliases.end())
        aliases.push_back(deserialize_name_);
    return aliases;
}

// Rules work on the current name, so a second call would convert an already converted one.
void Name::rename_variant_by_rules(case_::RenameRule serialize, case_::RenameRule deserialize) {
    if (!serialize_explicit_) serialize_name_ = serialize.apply_to_variant(serialize_name_);
    if (!deserialize_explicit_) deserialize_name_ = deserialize.apply_to_variant(deserialize_name_);
}

void Name::rename_field_by_rules(case_::RenameRule serialize, case_::RenameRule deserialize) {
    if (!serialize_explicit_) serialize_name_ = serialize.apply_to_field(serialize_name_);
    if (!deserialize_explicit_) deserialize_name_ = deserialize.apply_to_field(deserialize_name_);
}

}  // namespace internals::attr
