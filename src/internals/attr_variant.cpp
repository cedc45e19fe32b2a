/*
 * Reads the attributes of one enum variant into a Variant. from_ast builds a reader, feeds it the
 * items one by one, and takes the values out of the holders only after the last item. The form of
 * an item (bare key, list, or key with a value) picks the read_meta overload; an item that no
 * overload claims is tried as `borrow` and otherwise reported as unknown.
 */
#include "internals/attr.hpp"
#include "internals/attr_keys.hpp"
#include "internals/attr_lists.hpp"

namespace internals::attr {

namespace sym = internals::symbol;
using syntax::Path;

namespace {

struct VariantReader {
    // Must stay the first member: the holders' default initializers below use it, and members are
    // initialized in declaration order.
    const ctxt::Ctxt& cx;
    const syntax::Variant& variant;
    NameHolders name{cx};
    BoolAttr skip_deserializing = BoolAttr::none(cx, sym::SKIP_DESERIALIZING);
    BoolAttr skip_serializing = BoolAttr::none(cx, sym::SKIP_SERIALIZING);
    BoolAttr other = BoolAttr::none(cx, sym::OTHER);
    RenameAllHolders rename_all{cx};
    BoundHolders bound{cx};
    WithHolders with{cx};
    Attr<syntax::Meta> borrow = Attr<syntax::Meta>::none(cx, sym::BORROW);

    void read(const syntax::NestedMeta& nested) {
        const syntax::Meta* meta = meta_item(cx, nested, "variant");
        if (meta == nullptr) return;
        // A known key in the wrong form is also unclaimed: `skip = "x"` reaches the name-value
        // overload, which returns false, and ends as an unknown attribute.
        if (std::visit([&](const auto& m) { return read_meta(m); }, meta->v)) return;
        // Tested outside the overloads because the key is accepted here in any form, and the whole
        // meta is kept.
        if (meta->path() == sym::BORROW)
            read_borrow(*meta);
        else
            unknown_attribute(cx, "variant", meta->path());
    }

    // Kept as written for the single field, which reads it last.
    void read_borrow(const syntax::Meta& meta) {
        const auto& fields = variant.fields;
        // `V(T)` passes. `V { a: T }` also has one field but is refused, because the field is
        // named.
        if (fields.kind == syntax::Fields::Kind::Unnamed && fields.fields.size() == 1)
            borrow.set(meta.path(), meta);
        else
            cx.error_spanned_by(variant, "#[vorle(borrow)] may only be used on newtype variants");
    }

    bool read_meta(const Path& key) {
        // `skip` fills both holders with its own path, so combined with `skip_serializing` it sets
        // that holder twice.
        if (key == sym::SKIP) {
            skip_serializing.set_true(key);
            skip_deserializing.set_true(key);
        } else if (key == sym::SKIP_DESERIALIZING) {
            skip_deserializing.set_true(key);
        } else if (key == sym::SKIP_SERIALIZING) {
            skip_serializing.set_true(key);
        } else if (key == sym::OTHER) {
            other.set_true(key);
        } else {
            return false;
        }
        return true;
    }

    bool read_meta(const syntax::MetaList& m) {
        if (m.path == sym::RENAME) {
            name.read_rename(m);
        } else if (m.path == sym::RENAME_ALL) {
            rename_all.read(m);
        } else if (m.path == sym::BOUND) {
            bound.read(m);
        } else {
            return false;
        }
        return true;
    }

    // `rename`, `rename_all` and `bound` are also read in list form; the remaining keys here have
    // only this form.
    bool read_meta(const syntax::MetaNameValue& m) {
        const Path& key = m.path;
        if (key == sym::RENAME) {
            name.read_rename(m);
        } else if (key == sym::ALIAS) {
            name.read_alias(m);
        } else if (key == sym::RENAME_ALL) {
            rename_all.read(m);
        } else if (key == sym::BOUND) {
            bound.read(m);
        } else if (key == sym::WITH) {
            with.read_with(m);
        } else if (key == sym::SERIALIZE_WITH) {
            with.read_serialize_with(m);
        } else if (key == sym::DESERIALIZE_WITH) {
            with.read_deserialize_with(m);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

Variant Variant::from_ast(const ctxt::Ctxt& cx, const syntax::Variant& variant) {
    VariantReader r{cx, variant};
    for_each_vorle_item(cx, variant.attrs, [&](const syntax::NestedMeta& nested) { r.read(nested); });

    Variant v;
    // This is the name before any rename rule; rename_by_rules has to be called afterwards to
    // apply one.
    v.name_ = r.name.get(unraw(variant.ident));
    v.rename_all_rules_ = r.rename_all.get();
    v.ser_bound_ = r.bound.ser.get();
    v.de_bound_ = r.bound.de.get();
    v.skip_deserializing_ = r.skip_deserializing.get();
    v.skip_serializing_ = r.skip_serializing.get();
    v.other_ = r.other.get();
    v.serialize_with_ = r.with.ser.get();
    v.deserialize_with_ = r.with.de.get();
    // Built in place: assigning would compile the meta variant's assignments.
    if (auto borrow = r.borrow.get()) v.borrow_.emplace(std::move(*borrow));
    return v;
}

// The rules come from the caller; the variant's own rename_all_rules_ plays no part here. A side
// named explicitly keeps its name.
void Variant::rename_by_rules(const RenameRulePair& rules) {
    name_.rename_variant_by_rules(rules.serialize, rules.deserialize);
}

}  // namespace internals::attr
