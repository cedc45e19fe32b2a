#include "de/identifier.hpp"

#include <string>

#include "de/identifier_visitor.hpp"
#include "panic.hpp"
#include "syntax/quote.hpp"

namespace de {

using syntax::TokenStream;
using IdentifierKind = internals::attr::IdentifierKind;

// Position 2 gives `__field2`. Code that declares the variant, the slot and the match arm must
// count over the same field list, or the generated names will not meet.
syntax::Ident field_i(std::size_t i) { return syntax::make_ident("__field" + std::to_string(i)); }

// With no entries the repetition yields nothing and the constant is the empty slice `&[]`.
TokenStream names_const(std::string_view name, const std::vector<IdentifierEntry>& entries) {
    auto ident = syntax::make_ident(name);
    std::vector<syntax::Literal> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) names.push_back(syntax::Literal::string(entry.name));
    return QUOTE("const #ident: &'static [&'static str] = &[#(#names),*];", VAR(ident), VAR(names));
}

std::optional<TokenStream> accepted_names(const std::vector<IdentifierEntry>& entries) {
    bool has_alias = false;
    std::vector<syntax::Literal> names;
    for (const auto& entry : entries) {
        has_alias = has_alias || entry.aliases.size() > 1;
        for (const auto& alias : entry.aliases) names.push_back(syntax::Literal::string(alias));
    }
    if (!has_alias) return std::nullopt;
    return QUOTE("&[#(#names),*]", VAR(names));
}

fragment::Fragment deserialize_generated_identifier(const std::vector<IdentifierEntry>& entries,
                                                    const internals::attr::Container& cattrs, bool is_variant,
                                                    std::optional<std::size_t> other, std::uint64_t index_count,
                                                    const std::string* tag_key) {
    std::vector<syntax::Ident> idents;
    idents.reserve(entries.size());
    for (const auto& entry : entries) idents.push_back(entry.ident);

    // Unknown keys are kept for the flattened fields, mapped to the `other`
    // variant, rejected by the visit methods, or ignored.
    const bool collect_other_fields = !is_variant && cattrs.has_flatten();
    TokenStream extra;
    std::optional<TokenStream> fallthrough;
    if (collect_other_fields) {
        extra = QUOTE("__other(_vorle::private::de::Content<'de>),");
        fallthrough = QUOTE("_vorle::export::Ok(__Field::__other(__value))");
    } else if (other) {
        const auto& ident = entries.at(*other).ident;
        fallthrough = QUOTE("_vorle::export::Ok(__Field::#ident)", VAR(ident));
    } else if (!is_variant && !cattrs.deny_unknown_fields()) {
        extra = QUOTE("__ignore,");
        fallthrough = QUOTE("_vorle::export::Ok(__Field::__ignore)");
    }
    if (tag_key) extra.extend(QUOTE("__ignore,"));

    TokenStream lifetime;
    if (collect_other_fields) lifetime = QUOTE("<'de>");
    fragment::Stmts methods{deserialize_identifier(QUOTE("__Field"), entries, is_variant, std::move(fallthrough),
                                                   collect_other_fields, index_count, tag_key)};

    return fragment::Fragment::block(QUOTE(
        "#[allow(non_camel_case_types)]"
        "enum __Field #lifetime { #(#idents,)* #extra }"
        "struct __FieldVisitor;"
        "impl<'de> _vorle::de::Visitor<'de> for __FieldVisitor {"
        "    type Value = __Field #lifetime;"
        "    #methods"
        "}"
        "impl<'de> _vorle::Deserialize<'de> for __Field #lifetime {"
        "    #[inline]"
        "    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>"
        "    where __D: _vorle::Deserializer<'de>, {"
        "        _vorle::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)"
        "    }"
        "}",
        VAR(lifetime), VAR(idents), VAR(extra), VAR(methods)));
}

fragment::Fragment deserialize_custom_identifier(const Parameters& params,
                                                 const std::vector<internals::ast::Variant>& variants,
                                                 const internals::attr::Container& cattrs) {
    bool is_variant = false;
    switch (cattrs.identifier()) {
        case IdentifierKind::Variant: is_variant = true; break;
        case IdentifierKind::Field: is_variant = false; break;
        case IdentifierKind::None: unreachable();
    }

    auto this_ = syntax::tokens_of(params.target_path);

    // The last variant takes every name the others do not: as itself when it
    // is `other`, or reading the name as its one field.
    std::size_t ordinary = variants.size();
    std::optional<TokenStream> fallthrough;
    if (!variants.empty()) {
        const auto& last_variant = variants.back();
        const auto& last = last_variant.ident;
        if (last_variant.attrs.other()) {
            ordinary = variants.size() - 1;
            fallthrough = QUOTE("_vorle::export::Ok(#this::#last)", syntax::Arg("this", this_), VAR(last));
        } else if (last_variant.style == internals::ast::Style::Newtype) {
            ordinary = variants.size() - 1;
            fallthrough = QUOTE(
                "_vorle::export::Result::map("
                "    _vorle::Deserialize::deserialize(_vorle::private::de::IdentifierDeserializer::from(__value)),"
                "    #this::#last)",
                syntax::Arg("this", this_), VAR(last));
        }
    }

    // Skipped variants stay accepted: the enum names keys, it is not read.
    std::vector<IdentifierEntry> entries;
    entries.reserve(ordinary);
    for (std::size_t i = 0; i < ordinary; ++i) {
        const auto& attrs = variants[i].attrs;
        entries.push_back({attrs.name().deserialize_name(), variants[i].ident, attrs.aliases(), i});
    }

    TokenStream names;
    if (!fallthrough) names = names_const(is_variant ? "VARIANTS" : "FIELDS", entries);

    auto [de_impl_generics, de_ty_generics, ty_generics, where_clause] = split_with_de_lifetime(params);
    auto delife = params.borrowed_lifetimes.de_lifetime();
    fragment::Stmts methods{
        deserialize_identifier(this_, entries, is_variant, std::move(fallthrough), false, entries.size(), nullptr)};

    return fragment::Fragment::block(QUOTE(
        "#names "
        "struct __FieldVisitor #de_impl_generics #where_clause {"
        "    marker: _vorle::export::PhantomData<#this #ty_generics>,"
        "    lifetime: _vorle::export::PhantomData<&#delife ()>,"
        "}"
        "impl #de_impl_generics _vorle::de::Visitor<#delife> for __FieldVisitor #de_ty_generics #where_clause {"
        "    type Value = #this #ty_generics;"
        "    #methods"
        "}"
        "let __visitor = __FieldVisitor {"
        "    marker: _vorle::export::PhantomData::<#this #ty_generics>,"
        "    lifetime: _vorle::export::PhantomData,"
        "};"
        "_vorle::Deserializer::deserialize_identifier(__deserializer, __visitor)",
        VAR(names), VAR(de_impl_generics), VAR(where_clause), syntax::Arg("this", this_), VAR(ty_generics),
        VAR(delife), VAR(de_ty_generics), VAR(methods)));
}

}  // namespace de
