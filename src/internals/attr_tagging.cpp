/*
 * Decides how an enum is represented and whether it is an identifier enum, from which keys were
 * set. Both deciders first take each holder's value with its key tokens, then go through the
 * combinations. Valid ones return directly; a clash records the same message on each key involved
 * and yields the default result, so the caller can carry on with the error held in the Ctxt.
 */
#include "internals/attr_tagging.hpp"

namespace internals::attr {

const syntax::Ident& item_keyword(const syntax::DeriveInput& item) {
    if (const auto* s = std::get_if<syntax::DataStruct>(&item.data)) return s->struct_;
    if (const auto* e = std::get_if<syntax::DataEnum>(&item.data)) return e->enum_;
    return std::get<syntax::DataUnion>(item.data).union_;
}

namespace {

void check_no_tuple_variants(const ctxt::Ctxt& cx, const syntax::DeriveInput& item) {
    const auto* data = std::get_if<syntax::DataEnum>(&item.data);
    if (data == nullptr) return;
    for (const auto& variant : data->variants) {
        // `A(T)` passes with one field, while `B()` with none and `C(T, U)` with two are refused.
        // Struct-like and unit variants are not looked at.
        if (variant.fields.kind == syntax::Fields::Kind::Unnamed && variant.fields.fields.size() != 1) {
            cx.error_spanned_by(variant, "#[vorle(tag = \"...\")] cannot be used with tuple variants");
            return;
        }
    }
}

}  // namespace

Tagging decide_tag(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, BoolAttr untagged, Attr<std::string> tag,
                   Attr<std::string> content) {
    auto u = untagged.get_with_tokens();
    auto t = tag.get_with_tokens();
    auto c = content.get_with_tokens();
    using Kind = Tagging::Kind;
    // The three keys give eight combinations. Four are valid and return first: no key, untagged,
    // tag, and tag with content. The other four end in the error chain.
    if (!u && !t && !c) return Tagging{};
    if (u && !t && !c) return Tagging{Kind::Untagged, {}, {}};
    if (!u && t && !c) {
        // A reported tuple variant does not change the outcome; the enum is still Internal.
        check_no_tuple_variants(cx, item);
        return Tagging{Kind::Internal, std::move(t->second), {}};
    }
    if (!u && t && c) return Tagging{Kind::Adjacent, std::move(t->second), std::move(c->second)};
    if (u && t && !c) {
        const char* msg = "enum cannot be both untagged and internally tagged";
        cx.error_spanned_by(*u, msg);
        cx.error_spanned_by(t->first, msg);
    } else if (!u && !t && c) {
        cx.error_spanned_by(c->first, "#[vorle(tag = \"...\", content = \"...\")] must be used together");
    } else if (u && !t && c) {
        const char* msg = "untagged enum cannot have #[vorle(content = \"...\")]";
        cx.error_spanned_by(*u, msg);
        cx.error_spanned_by(c->first, msg);
    } else {
        // What remains here is all three keys set, so each one gets the message.
        const char* msg = "untagged enum cannot have #[vorle(tag = \"...\", content = \"...\")]";
        cx.error_spanned_by(*u, msg);
        cx.error_spanned_by(t->first, msg);
        cx.error_spanned_by(c->first, msg);
    }
    return Tagging{};
}

IdentifierKind decide_identifier(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, BoolAttr field_identifier,
                                 BoolAttr variant_identifier) {
    auto f = field_identifier.get_with_tokens();
    auto v = variant_identifier.get_with_tokens();
    if (!f && !v) return IdentifierKind::None;
    if (f && v) {
        const char* msg = "#[vorle(field_identifier)] and #[vorle(variant_identifier)] cannot both be set";
        cx.error_spanned_by(*f, msg);
        cx.error_spanned_by(*v, msg);
        return IdentifierKind::None;
    }
    // Exactly one of the two is set from here on, so testing `f` alone picks the kind and the
    // message.
    if (std::holds_alternative<syntax::DataEnum>(item.data)) return f ? IdentifierKind::Field : IdentifierKind::Variant;
    cx.error_spanned_by(item_keyword(item), f ? "#[vorle(field_identifier)] can only be used on an enum"
                                              : "#[vorle(variant_identifier)] can only be used on an enum");
    return IdentifierKind::None;
}

}  // namespace internals::attr
