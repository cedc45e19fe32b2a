/*
 * Reads the `#[vorle(...)]` attributes of a whole struct, enum or union into one Container record.
 * A ContainerReader starts with empty holders, and for_each_vorle_item hands it the written items
 * one at a time; each goes by its shape to a read_meta overload, which fills a holder or records
 * an error in the shared `cx`. Only after the last item does from_ast empty the holders into the
 * record. The tagging and identifier decisions wait until then because they weigh several keys
 * together. `#[repr(...)]` is scanned separately, from its raw tokens.
 */
#include "internals/attr.hpp"
#include "internals/attr_keys.hpp"
#include "internals/attr_lists.hpp"
#include "internals/attr_tagging.hpp"
#include "internals/borrow.hpp"

namespace internals::attr {

namespace sym = internals::symbol;
using syntax::MetaList;
using syntax::MetaNameValue;
using syntax::Path;

namespace {

bool is_enum(const syntax::DeriveInput& item) { return std::holds_alternative<syntax::DataEnum>(item.data); }

bool is_named_struct(const syntax::DeriveInput& item) {
    const auto* s = std::get_if<syntax::DataStruct>(&item.data);
    return s != nullptr && s->fields.kind == syntax::Fields::Kind::Named;
}

// Where a key refused on this item points: a struct's field list (nothing
// for a unit struct, so the call site), else the `enum` or `union` keyword.
syntax::TokenStream field_list_or_keyword(const syntax::DeriveInput& item) {
    if (const auto* s = std::get_if<syntax::DataStruct>(&item.data)) return syntax::tokens_of(s->fields);
    return syntax::tokens_of(item_keyword(item));
}

// A top-level `packed` in the parenthesised arguments of `#[repr(...)]`.
bool repr_is_packed(const syntax::DeriveInput& item) {
    // Tokens are compared one by one without parsing the list, so `repr(C, packed)` and
    // `repr(packed(2))` both match: in the second, the identifier is simply followed by a group of
    // its own. All `repr` attributes are searched, and one of another form is passed over without
    // an error.
    for (const auto& attr : item.attrs) {
        const syntax::Ident* name = attr.path.get_ident();
        if (name == nullptr || name->raw || name->text != "repr" || attr.args.size() != 1) continue;
        const auto* args = std::get_if<syntax::Group>(&attr.args.front());
        if (args == nullptr || args->delimiter != syntax::Delimiter::Parenthesis) continue;
        for (const auto& tt : args->inner()) {
            const auto* id = std::get_if<syntax::Ident>(&tt);
            if (id != nullptr && !id->raw && id->text == "packed") return true;
        }
    }
    return false;
}

// `cx` must stay declared above the holders, since members are initialised in declaration order
// and the holder initialisers read it. The two sides of `rename` have separate holders under one
// keyword: `rename = "a", rename(serialize = "b")` keeps "a" on both sides and records one
// duplicate, from the serialize side.
struct ContainerReader {
    const ctxt::Ctxt& cx;
    const syntax::DeriveInput& item;
    Attr<std::string> ser_name = Attr<std::string>::none(cx, sym::RENAME);
    Attr<std::string> de_name = Attr<std::string>::none(cx, sym::RENAME);
    BoolAttr transparent = BoolAttr::none(cx, sym::TRANSPARENT);
    BoolAttr deny_unknown_fields = BoolAttr::none(cx, sym::DENY_UNKNOWN_FIELDS);
    Attr<Default> default_value = Attr<Default>::none(cx, sym::DEFAULT);
    RenameAllHolders rename_all{cx};
    BoundHolders bound{cx};
    BoolAttr untagged = BoolAttr::none(cx, sym::UNTAGGED);
    Attr<std::string> internal_tag = Attr<std::string>::none(cx, sym::TAG);
    Attr<std::string> content = Attr<std::string>::none(cx, sym::CONTENT);
    Attr<syntax::Type> type_from = Attr<syntax::Type>::none(cx, sym::FROM);
    Attr<syntax::Type> type_try_from = Attr<syntax::Type>::none(cx, sym::TRY_FROM);
    Attr<syntax::Type> type_into = Attr<syntax::Type>::none(cx, sym::INTO);
    Attr<Path> remote = Attr<Path>::none(cx, sym::REMOTE);
    BoolAttr field_identifier = BoolAttr::none(cx, sym::FIELD_IDENTIFIER);
    BoolAttr variant_identifier = BoolAttr::none(cx, sym::VARIANT_IDENTIFIER);
    Attr<Path> vorle_path = Attr<Path>::none(cx, sym::CRATE);

    void read(const syntax::NestedMeta& nested) {
        const syntax::Meta* meta = meta_item(cx, nested, "container");
        if (meta == nullptr) return;
        // The overload is picked by shape: name-value, list or bare word. A known key in the wrong
        // shape therefore ends up as unknown too: `transparent = "x"` reaches the name-value
        // overload, which has no branch for it.
        bool known = std::visit([&](const auto& m) { return read_meta(m); }, meta->v);
        if (!known) unknown_attribute(cx, "container", meta->path());
    }

    // The result says whether the key is known in this shape, not whether its value was usable. A
    // value that fails to parse leaves its holder unset and still returns true, so the item is not
    // reported as unknown as well.
    bool read_meta(const MetaNameValue& m) {
        const Path& key = m.path;
        if (key == sym::RENAME) {
            if (auto s = get_lit_str(cx, sym::RENAME, m.lit)) {
                ser_name.set(key, s->value);
                de_name.set(key, s->value);
            }
        } else if (key == sym::RENAME_ALL) {
            rename_all.read(m);
        } else if (key == sym::DEFAULT) {
            // The kind of item is judged only once the path has parsed.
            if (auto path = parse_lit_into_expr_path(cx, sym::DEFAULT, m.lit)) {
                // The bare `default` fills the same holder, so `default, default = "f"` keeps
                // Kind::Default and records a duplicate. A refused `default` never reaches the
                // holder and does not count as a first occurrence.
                if (is_named_struct(item))
                    default_value.set(key, Default{Default::Kind::Path, std::move(*path)});
                else
                    cx.error_spanned_by(field_list_or_keyword(item),
                                        "#[vorle(default = \"...\")] can only be used on structs with named fields");
            }
        } else if (key == sym::BOUND) {
            bound.read(m);
        } else if (key == sym::TAG) {
            if (auto s = get_lit_str(cx, sym::TAG, m.lit)) {
                // Tuple structs, unit structs and unions are refused. The string is then dropped,
                // so decide_tag later sees no tag at all.
                if (is_enum(item) || is_named_struct(item))
                    internal_tag.set(key, s->value);
                else
                    cx.error_spanned_by(
                        field_list_or_keyword(item),
                        "#[vorle(tag = \"...\")] can only be used on enums and structs with named fields");
            }
        } else if (key == sym::CONTENT) {
            if (auto s = get_lit_str(cx, sym::CONTENT, m.lit)) {
                // A struct is refused whatever its fields are, so the error sits on the item's
                // keyword and not on the field list as for `tag`.
                if (is_enum(item))
                    content.set(key, s->value);
                else
                    cx.error_spanned_by(item_keyword(item), "#[vorle(content = \"...\")] can only be used on enums");
            }
        } else if (key == sym::FROM) {
            type_from.set_opt(key, parse_lit_into_ty(cx, sym::FROM, m.lit));
        } else if (key == sym::TRY_FROM) {
            type_try_from.set_opt(key, parse_lit_into_ty(cx, sym::TRY_FROM, m.lit));
        } else if (key == sym::INTO) {
            type_into.set_opt(key, parse_lit_into_ty(cx, sym::INTO, m.lit));
        } else if (key == sym::REMOTE) {
            if (auto path = parse_lit_into_path(cx, sym::REMOTE, m.lit)) {
                // `Self` is replaced before it is stored: `remote = "Self"` on `struct Foo` makes
                // remote() return the path `Foo`.
                if (is_primitive_path(*path, "Self")) *path = Path::from_ident(item.ident);
                remote.set(key, std::move(*path));
            }
        } else if (key == sym::CRATE) {
            vorle_path.set_opt(key, parse_lit_into_path(cx, sym::CRATE, m.lit));
        } else {
            return false;
        }
        return true;
    }

    // The list form can set one side alone. After `rename(serialize = "a")` the deserialize holder
    // is still empty, and that name falls back to the identifier in Name::from_attrs.
    bool read_meta(const MetaList& m) {
        const Path& key = m.path;
        if (key == sym::RENAME) {
            if (auto names = get_renames(cx, sym::RENAME, m.nested)) {
                if (names->ser) ser_name.set(key, names->ser->value);
                if (names->de) de_name.set(key, names->de->value);
            }
        } else if (key == sym::RENAME_ALL) {
            rename_all.read(m);
        } else if (key == sym::BOUND) {
            bound.read(m);
        } else {
            return false;
        }
        return true;
    }

    // `default` and `untagged` are checked against the kind of item at once. The other flags are
    // stored on any item; the two identifier flags are judged later by decide_identifier, which
    // also receives the item.
    bool read_meta(const Path& key) {
        if (key == sym::TRANSPARENT) {
            transparent.set_true(key);
        } else if (key == sym::DENY_UNKNOWN_FIELDS) {
            deny_unknown_fields.set_true(key);
        } else if (key == sym::DEFAULT) {
            if (is_named_struct(item))
                default_value.set(key, Default{Default::Kind::Default, std::nullopt});
            else
                cx.error_spanned_by(field_list_or_keyword(item),
                                    "#[vorle(default)] can only be used on structs with named fields");
        } else if (key == sym::UNTAGGED) {
            if (is_enum(item))
                untagged.set_true(key);
            else
                cx.error_spanned_by(item_keyword(item), "#[vorle(untagged)] can only be used on enums");
        } else if (key == sym::FIELD_IDENTIFIER) {
            field_identifier.set_true(key);
        } else if (key == sym::VARIANT_IDENTIFIER) {
            variant_identifier.set_true(key);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

// The value holders are emptied by get() or moved away, so each can be read only once here.
// `has_flatten_` stays false in the result until someone calls mark_has_flatten().
Container Container::from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item) {
    ContainerReader r{cx, item};
    for_each_vorle_item(cx, item.attrs, [&](const syntax::NestedMeta& nested) { r.read(nested); });

    Container c;
    // For `r#type` the fallback name is `type`. Containers collect no aliases, hence the nullopt.
    c.name_ = Name::from_attrs(unraw(item.ident), std::move(r.ser_name), std::move(r.de_name), std::nullopt);
    c.transparent_ = r.transparent.get();
    c.deny_unknown_fields_ = r.deny_unknown_fields.get();
    c.default_value_ = r.default_value.get().value_or(Default{});
    c.rename_all_rules_ = r.rename_all.get();
    c.ser_bound_ = r.bound.ser.get();
    c.de_bound_ = r.bound.de.get();
    // The holders themselves are handed over, not just their values, because they still carry the
    // key tokens an error can point at.
    c.tag_ = decide_tag(cx, item, std::move(r.untagged), std::move(r.internal_tag), std::move(r.content));
    c.type_from_ = r.type_from.get();
    c.type_try_from_ = r.type_try_from.get();
    c.type_into_ = r.type_into.get();
    c.remote_ = r.remote.get();
    c.identifier_ = decide_identifier(cx, item, std::move(r.field_identifier), std::move(r.variant_identifier));
    c.custom_vorle_path_ = r.vorle_path.get();
    c.is_packed_ = repr_is_packed(item);
    return c;
}

syntax::Path Container::vorle_path() const {
    // The fallback is built anew on each call and never stored, so custom_vorle_path() keeps
    // returning nullptr when no `crate` was given.
    if (custom_vorle_path_) return *custom_vorle_path_;
    return Path::from_ident(syntax::make_ident("_vorle"));
}

}  // namespace internals::attr
