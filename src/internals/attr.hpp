// The attribute records of a container, a variant and a field: what their
// `#[vorle(...)]` attributes say, read through accessors. Records own copies
// of everything; parsed paths, types and predicates keep the spans of the
// string literals they came from.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "internals/attr_holders.hpp"
#include "internals/case.hpp"
#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"
#include "syntax/meta.hpp"
#include "syntax/parse.hpp"

namespace internals::attr {

using WherePredicates = std::vector<syntax::WherePredicate>;

// Lifetimes ordered and compared by the text of their names; the first
// occurrence inserted keeps its span.
using LifetimeSet = std::set<syntax::Lifetime>;

// The identifier as written, less any leading `r#`.
std::string unraw(const syntax::Ident& ident);

class Name {
public:
    Name() = default;
    Name(std::string serialize_name, bool serialize_explicit, std::string deserialize_name, bool deserialize_explicit,
         std::vector<std::string> alias_list)
        : serialize_name_(std::move(serialize_name)),
          serialize_explicit_(serialize_explicit),
          deserialize_name_(std::move(deserialize_name)),
          deserialize_explicit_(deserialize_explicit),
          alias_list_(std::move(alias_list)) {}

    // Consumes the holders. An explicit name comes from its holder, otherwise
    // it is `source_name`; the aliases become sorted and unique.
    static Name from_attrs(std::string source_name, Attr<std::string> ser_name, Attr<std::string> de_name,
                           std::optional<VecAttr<std::string>> de_aliases);

    std::string serialize_name() const { return serialize_name_; }
    std::string deserialize_name() const { return deserialize_name_; }
    bool serialize_explicit() const { return serialize_explicit_; }
    bool deserialize_explicit() const { return deserialize_explicit_; }
    const std::vector<std::string>& alias_list() const { return alias_list_; }
    // The sorted aliases, then the deserialize name unless it is among them.
    std::vector<std::string> deserialize_aliases() const;

    // The rename pass: each name not given explicitly becomes the rule's form.
    void rename_variant_by_rules(case_::RenameRule serialize, case_::RenameRule deserialize);
    void rename_field_by_rules(case_::RenameRule serialize, case_::RenameRule deserialize);

private:
    std::string serialize_name_;
    bool serialize_explicit_ = false;
    std::string deserialize_name_;
    bool deserialize_explicit_ = false;
    std::vector<std::string> alias_list_;  // ascending byte order, no repeats
};

struct RenameRulePair {
    case_::RenameRule serialize = case_::RenameRule::None;
    case_::RenameRule deserialize = case_::RenameRule::None;
};

// What a missing value is filled with.
struct Default {
    enum class Kind { None, Default, Path };
    Kind kind = Kind::None;
    std::optional<syntax::ExprPath> path;  // Kind::Path

    bool is_none() const { return kind == Kind::None; }
};

struct Tagging {
    enum class Kind { External, Internal, Adjacent, Untagged };
    Kind kind = Kind::External;
    std::string tag;      // Internal, Adjacent
    std::string content;  // Adjacent
};

enum class IdentifierKind { None, Field, Variant };

class Container {
public:
    // Never fails: problems are recorded and the offending item not applied.
    static Container from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item);

    const Name& name() const { return name_; }
    const RenameRulePair& rename_all_rules() const { return rename_all_rules_; }
    bool transparent() const { return transparent_; }
    bool deny_unknown_fields() const { return deny_unknown_fields_; }
    const Default& default_() const { return default_value_; }
    // Absent: nullptr; `bound = ""` gives a present, empty list.
    const WherePredicates* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
    const WherePredicates* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
    const Tagging& tag() const { return tag_; }
    const syntax::Type* type_from() const { return type_from_ ? &*type_from_ : nullptr; }
    const syntax::Type* type_try_from() const { return type_try_from_ ? &*type_try_from_ : nullptr; }
    const syntax::Type* type_into() const { return type_into_ ? &*type_into_ : nullptr; }
    const syntax::Path* remote() const { return remote_ ? &*remote_ : nullptr; }
    IdentifierKind identifier() const { return identifier_; }
    bool has_flatten() const { return has_flatten_; }
    void mark_has_flatten() { has_flatten_ = true; }
    const syntax::Path* custom_vorle_path() const { return custom_vorle_path_ ? &*custom_vorle_path_ : nullptr; }
    // The `crate` path, or the call-site path `_vorle`.
    syntax::Path vorle_path() const;
    bool is_packed() const { return is_packed_; }

private:
    Name name_;
    bool transparent_ = false;
    bool deny_unknown_fields_ = false;
    Default default_value_;
    RenameRulePair rename_all_rules_;
    std::optional<WherePredicates> ser_bound_;
    std::optional<WherePredicates> de_bound_;
    Tagging tag_;
    std::optional<syntax::Type> type_from_;
    std::optional<syntax::Type> type_try_from_;
    std::optional<syntax::Type> type_into_;
    std::optional<syntax::Path> remote_;
    IdentifierKind identifier_ = IdentifierKind::None;
    bool has_flatten_ = false;
    std::optional<syntax::Path> custom_vorle_path_;
    bool is_packed_ = false;
};

class Field;

class Variant {
public:
    static Variant from_ast(const ctxt::Ctxt& cx, const syntax::Variant& variant);

    const Name& name() const { return name_; }
    std::vector<std::string> aliases() const { return name_.deserialize_aliases(); }
    void rename_by_rules(const RenameRulePair& rules);
    const RenameRulePair& rename_all_rules() const { return rename_all_rules_; }
    const WherePredicates* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
    const WherePredicates* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
    bool skip_deserializing() const { return skip_deserializing_; }
    bool skip_serializing() const { return skip_serializing_; }
    bool other() const { return other_; }
    const syntax::ExprPath* serialize_with() const { return serialize_with_ ? &*serialize_with_ : nullptr; }
    const syntax::ExprPath* deserialize_with() const { return deserialize_with_ ? &*deserialize_with_ : nullptr; }

private:
    friend class Field;  // reads `borrow`, which has no accessor

    Name name_;
    RenameRulePair rename_all_rules_;
    std::optional<WherePredicates> ser_bound_;
    std::optional<WherePredicates> de_bound_;
    bool skip_deserializing_ = false;
    bool skip_serializing_ = false;
    bool other_ = false;
    std::optional<syntax::ExprPath> serialize_with_;
    std::optional<syntax::ExprPath> deserialize_with_;
    std::optional<syntax::Meta> borrow_;  // as written, handed to the single field
};

class Field {
public:
    // `index`: the field's position in its field list; `variant`: the
    // enclosing variant's record, nullptr for a struct's field.
    static Field from_ast(const ctxt::Ctxt& cx, std::size_t index, const syntax::Field& field, const Variant* variant,
                          const Default& container_default);

    const Name& name() const { return name_; }
    std::vector<std::string> aliases() const { return name_.deserialize_aliases(); }
    void rename_by_rules(const RenameRulePair& rules);
    bool skip_serializing() const { return skip_serializing_; }
    bool skip_deserializing() const { return skip_deserializing_; }
    const syntax::ExprPath* skip_serializing_if() const { return skip_serializing_if_ ? &*skip_serializing_if_ : nullptr; }
    const Default& default_() const { return default_value_; }
    const syntax::ExprPath* serialize_with() const { return serialize_with_ ? &*serialize_with_ : nullptr; }
    const syntax::ExprPath* deserialize_with() const { return deserialize_with_ ? &*deserialize_with_ : nullptr; }
    const WherePredicates* ser_bound() const { return ser_bound_ ? &*ser_bound_ : nullptr; }
    const WherePredicates* de_bound() const { return de_bound_ ? &*de_bound_ : nullptr; }
    const LifetimeSet& borrowed_lifetimes() const { return borrowed_lifetimes_; }
    const syntax::ExprPath* getter() const { return getter_ ? &*getter_ : nullptr; }
    bool flatten() const { return flatten_; }
    bool transparent() const { return transparent_; }
    void mark_transparent() { transparent_ = true; }

private:
    Name name_;
    bool skip_serializing_ = false;
    bool skip_deserializing_ = false;
    std::optional<syntax::ExprPath> skip_serializing_if_;
    Default default_value_;
    std::optional<syntax::ExprPath> serialize_with_;
    std::optional<syntax::ExprPath> deserialize_with_;
    std::optional<WherePredicates> ser_bound_;
    std::optional<WherePredicates> de_bound_;
    LifetimeSet borrowed_lifetimes_;
    std::optional<syntax::ExprPath> getter_;
    bool flatten_ = false;
    bool transparent_ = false;
};

}  // namespace internals::attr
