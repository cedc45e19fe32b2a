/*
 * Builds the record of one field from its own attributes, the enclosing variant's `borrow` and the
 * container's default. A FieldReader collects the written items into holders; from_ast then fills
 * in what the attributes left open, namely a default for skipped fields, a deserializer for
 * borrowed Cow types and the lifetimes of implicitly borrowed types. These steps must come after
 * all reading, since they only fill empty holders, and before the holders are emptied into the
 * Field. Names keep their source form until rename_by_rules is called.
 */
#include "internals/attr.hpp"
#include "internals/attr_keys.hpp"
#include "internals/attr_lists.hpp"
#include "internals/borrow.hpp"

namespace internals::attr {

namespace sym = internals::symbol;
using syntax::Path;

namespace {

struct FieldReader {
    const ctxt::Ctxt& cx;
    const syntax::Field& field;
    // Held by reference, so the string must outlive the reader; from_ast declares it first.
    const std::string& display_name;
    NameHolders name{cx};
    BoolAttr skip_serializing = BoolAttr::none(cx, sym::SKIP_SERIALIZING);
    BoolAttr skip_deserializing = BoolAttr::none(cx, sym::SKIP_DESERIALIZING);
    Attr<syntax::ExprPath> skip_serializing_if = Attr<syntax::ExprPath>::none(cx, sym::SKIP_SERIALIZING_IF);
    Attr<Default> default_value = Attr<Default>::none(cx, sym::DEFAULT);
    WithHolders with{cx};
    BoundHolders bound{cx};
    Attr<LifetimeSet> borrowed_lifetimes = Attr<LifetimeSet>::none(cx, sym::BORROW);
    Attr<syntax::ExprPath> getter = Attr<syntax::ExprPath>::none(cx, sym::GETTER);
    BoolAttr flatten = BoolAttr::none(cx, sym::FLATTEN);

    void read(const syntax::NestedMeta& nested) {
        const syntax::Meta* meta = meta_item(cx, nested, "field");
        if (meta == nullptr) return;
        // As for containers, a key written in a shape that has no branch for it is reported as
        // unknown: `flatten = "x"` is one such case.
        if (!std::visit([&](const auto& m) { return read_meta(m); }, meta->v))
            unknown_attribute(cx, "field", meta->path());
    }

    bool read_meta(const Path& key) {
        if (key == sym::DEFAULT) {
            default_value.set(key, Default{Default::Kind::Default, std::nullopt});
        } else if (key == sym::SKIP_SERIALIZING) {
            skip_serializing.set_true(key);
        } else if (key == sym::SKIP_DESERIALIZING) {
            skip_deserializing.set_true(key);
        } else if (key == sym::SKIP) {
            // One word sets two flags, and each holder checks for repetition itself.
            // `skip_serializing, skip` records one duplicate, naming `skip_serializing` but placed
            // over `skip`, and still turns on skip_deserializing.
            skip_serializing.set_true(key);
            skip_deserializing.set_true(key);
        } else if (key == sym::BORROW) {
            // When no lifetimes can be offered, set_opt leaves the holder empty, and the field is
            // treated below as if `borrow` had not been written.
            borrowed_lifetimes.set_opt(key, borrowable_lifetimes(cx, display_name, field));
        } else if (key == sym::FLATTEN) {
            flatten.set_true(key);
        } else {
            return false;
        }
        return true;
    }

    bool read_meta(const syntax::MetaList& m) {
        if (m.path == sym::RENAME) {
            name.read_rename(m);
        } else if (m.path == sym::BOUND) {
            bound.read(m);
        } else {
            return false;
        }
        return true;
    }

    // The written set is kept even when the type lacks some of its
    // lifetimes; each missing one is reported over the field.
    void read_borrow(const syntax::MetaNameValue& m) {
        auto lifetimes = parse_lit_into_lifetimes(cx, sym::BORROW, m.lit);
        if (!lifetimes) return;
        // Without a list of available lifetimes there is nothing to compare with, so the written
        // set is stored unchecked.
        if (auto available = borrowable_lifetimes(cx, display_name, field)) {
            for (const auto& lifetime : *lifetimes)
                if (!available->contains(lifetime))
                    cx.error_spanned_by(field, "field `" + display_name + "` does not have lifetime " +
                                                   lifetime.to_string());
        }
        borrowed_lifetimes.set(m.path, std::move(*lifetimes));
    }

    bool read_meta(const syntax::MetaNameValue& m) {
        const Path& key = m.path;
        if (key == sym::RENAME) {
            name.read_rename(m);
        } else if (key == sym::ALIAS) {
            name.read_alias(m);
        } else if (key == sym::DEFAULT) {
            // Unlike on a container, no kind of item is checked here: a default path is accepted
            // on named and unnamed fields alike.
            if (auto path = parse_lit_into_expr_path(cx, sym::DEFAULT, m.lit))
                default_value.set(key, Default{Default::Kind::Path, std::move(*path)});
        } else if (key == sym::SKIP_SERIALIZING_IF) {
            skip_serializing_if.set_opt(key, parse_lit_into_expr_path(cx, sym::SKIP_SERIALIZING_IF, m.lit));
        } else if (key == sym::SERIALIZE_WITH) {
            with.read_serialize_with(m);
        } else if (key == sym::DESERIALIZE_WITH) {
            with.read_deserialize_with(m);
        } else if (key == sym::WITH) {
            with.read_with(m);
        } else if (key == sym::BOUND) {
            bound.read(m);
        } else if (key == sym::BORROW) {
            read_borrow(m);
        } else if (key == sym::GETTER) {
            getter.set_opt(key, parse_lit_into_expr_path(cx, sym::GETTER, m.lit));
        } else {
            return false;
        }
        return true;
    }
};

syntax::ExprPath runtime_path(std::string_view text) { return syntax::ExprPath{std::nullopt, Path::from_text(text)}; }

}  // namespace

Field Field::from_ast(const ctxt::Ctxt& cx, std::size_t index, const syntax::Field& field, const Variant* variant,
                      const Default& container_default) {
    // The second field of a tuple struct gets the name "1". The same string serves in messages and
    // as the fallback for both names.
    std::string display_name = field.ident ? unraw(*field.ident) : std::to_string(index);
    FieldReader r{cx, field, display_name};
    // The field's own attributes must be read first, because the first value wins: if both the
    // field and its variant carry `borrow`, the field's set is kept and the variant's is recorded
    // as a duplicate.
    for_each_vorle_item(cx, field.attrs, [&](const syntax::NestedMeta& nested) { r.read(nested); });
    // A `borrow` written on a newtype variant reads as if written last here.
    if (variant != nullptr && variant->borrow_) r.read(syntax::NestedMeta{*variant->borrow_});

    // A field never read from the input falls back to its type's default,
    // unless the container supplies the whole value.
    if (container_default.is_none() && r.skip_deserializing.get())
        r.default_value.set_if_none(Default{Default::Kind::Default, std::nullopt});

    LifetimeSet lifetimes = r.borrowed_lifetimes.get().value_or(LifetimeSet{});
    // A non-empty set here can only come from `borrow`. With it, a `Cow<'a, str>` field gets
    // `borrow_cow_str` as its deserializer, but set_if_none leaves an explicit `with` or
    // `deserialize_with` in place. This has to happen before `r.with.de` is emptied below.
    if (!lifetimes.empty()) {
        if (is_cow(field.ty, is_str))
            r.with.de.set_if_none(runtime_path("_vorle::private::de::borrow_cow_str"));
        else if (is_cow(field.ty, is_slice_u8))
            r.with.de.set_if_none(runtime_path("_vorle::private::de::borrow_cow_bytes"));
    } else if (is_implicitly_borrowed(field.ty)) {
        // No `borrow` is needed for such types: the lifetimes found in the type go straight into
        // the set.
        collect_lifetimes(field.ty, lifetimes);
    }

    Field f;
    f.name_ = r.name.get(display_name);
    f.skip_serializing_ = r.skip_serializing.get();
    f.skip_deserializing_ = r.skip_deserializing.get();
    f.skip_serializing_if_ = r.skip_serializing_if.get();
    // A field marked `skip` with nothing else gets Kind::Default when the container has no
    // default. When the container has one, the field keeps Kind::None.
    f.default_value_ = r.default_value.get().value_or(Default{});
    f.serialize_with_ = r.with.ser.get();
    f.deserialize_with_ = r.with.de.get();
    f.ser_bound_ = r.bound.ser.get();
    f.de_bound_ = r.bound.de.get();
    f.borrowed_lifetimes_ = std::move(lifetimes);
    f.getter_ = r.getter.get();
    f.flatten_ = r.flatten.get();
    return f;
}

// Changes only the names, and from_ast does not call it, so name() and aliases() should be read
// after this pass.
void Field::rename_by_rules(const RenameRulePair& rules) {
    name_.rename_field_by_rules(rules.serialize, rules.deserialize);
}

}  // namespace internals::attr
