/*
 * Picks the generator for an enum's tagging and holds the one for the externally tagged form,
 * together with the variant identifier that the tagged forms share. The identifier step produces
 * the `VARIANTS` constant and the `__Field` type with its visitor, whose members are named by
 * declared position. The tagged generators then build match arms with the same names, so they must
 * skip the same variants.
 */
#include "de/enum.hpp"

#include "de/adjacent.hpp"
#include "de/buffered.hpp"
#include "de/identifier.hpp"
#include "de/tuple.hpp"
#include "de/variant.hpp"
#include "de/visitor.hpp"
#include "panic.hpp"
#include "syntax/quote.hpp"

namespace de {

using Tagging = internals::attr::Tagging;

fragment::Fragment deserialize_enum(const Parameters& params, const std::vector<internals::ast::Variant>& variants,
                                    const internals::attr::Container& cattrs) {
    const Tagging& tagging = cattrs.tag();
    switch (tagging.kind) {
        case Tagging::Kind::External: return deserialize_externally_tagged_enum(params, variants, cattrs);
        case Tagging::Kind::Internal: return deserialize_internally_tagged_enum(params, variants, cattrs, tagging.tag);
        case Tagging::Kind::Adjacent:
            return deserialize_adjacently_tagged_enum(params, variants, cattrs, tagging.tag, tagging.content);
        case Tagging::Kind::Untagged: return deserialize_untagged_enum(params, variants, cattrs);
    }
    // The switch has no default and each case returns, so control gets here only with a value
    // outside the listed kinds.
    unreachable();
}

VariantEnum prepare_enum_variant_enum(const std::vector<internals::ast::Variant>& variants,
                                      const internals::attr::Container& cattrs) {
    std::vector<IdentifierEntry> entries;
    std::optional<std::size_t> other;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const auto& variant = variants[i];
        if (variant.attrs.skip_deserializing()) continue;
        // `other` is a position among the entries, not among the variants, and so is taken before
        // the push. With A skipped, B plain and C marked other, the entries are B and C: `other`
        // is 1, while C's field is still field_i(2). If several variants are marked, the first
        // counts.
        if (variant.attrs.other() && !other) other = entries.size();
        // The index is the declared position, which the Serialize side writes.
        entries.push_back(IdentifierEntry{variant.attrs.name().deserialize_name(), field_i(i),
                                          variant.attrs.aliases(), static_cast<std::uint64_t>(i)});
    }
    // The identifier also gets the full variant count, skipped ones included, because the entries'
    // indices are declared positions and can exceed the number of entries.
    return VariantEnum{
        names_const("VARIANTS", entries),
        fragment::Stmts{deserialize_generated_identifier(entries, cattrs, true, other, variants.size(), nullptr)},
        accepted_names(entries),
    };
}

fragment::Fragment deserialize_externally_tagged_enum(const Parameters& params,
                                                      const std::vector<internals::ast::Variant>& variants,
                                                      const internals::attr::Container& cattrs) {
    auto delife = params.borrowed_lifetimes.de_lifetime();
    auto type_name = deserialize_name(cattrs);
    auto [variants_stmt, variant_visitor, accepted] = prepare_enum_variant_enum(variants, cattrs);

    std::vector<syntax::TokenStream> arms;
    // `variant` returns the identifier and an access to the data, which the arm binds as
    // `__variant` for the body to read. An arm for a skipped variant would name a `__Field` member
    // that does not exist.
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const auto& variant = variants[i];
        if (variant.attrs.skip_deserializing()) continue;
        auto field = field_i(i);
        fragment::Match body{deserialize_externally_tagged_variant(params, variant, cattrs)};
        arms.push_back(QUOTE("(__Field::#field, __variant) => #body", VAR(field), VAR(body)));
    }
    // With no variant to read, `__Field` is empty: the closure never runs,
    // and the result is the error of reading the identifier.
    auto match_variant =
        arms.empty()
            ? QUOTE(R"(
                _vorle::export::Result::map(
                    _vorle::de::EnumAccess::variant::<__Field>(__data),
                    |(__impossible, _)| match __impossible {})
            )")
            : QUOTE("match try!(_vorle::de::EnumAccess::variant(__data)) { #(#arms)* }", VAR(arms));

    // `Self::Value` and `__A::Error` are fixed by this signature, which lets both forms of
    // match_variant leave their result type to inference.
    auto visit_enum = QUOTE(R"(
        fn visit_enum<__A>(self, __data: __A) -> _vorle::export::Result<Self::Value, __A::Error>
        where
            __A: _vorle::de::EnumAccess<#delife>,
        {
            #match_variant
        }
    )", VAR(delife), VAR(match_variant));
    auto visitor_items = visitor_impl(params, "enum " + params.type_name(), visit_enum);
    auto visitor_value = visitor_expr(params);
    // The aliases reach a flattened enum's reader; formats get `VARIANTS` alone.
    auto dispatch =
        accepted ? QUOTE(R"(
            _vorle::Deserializer::deserialize_enum_with_aliases(
                __deserializer, #type_name, VARIANTS, #accepted, #visitor_value,)
        )", VAR(type_name), syntax::Arg("accepted", *accepted), VAR(visitor_value))
                 : QUOTE("_vorle::Deserializer::deserialize_enum(__deserializer, #type_name, VARIANTS, #visitor_value,)",
                         VAR(type_name), VAR(visitor_value));

    // The dispatch comes last without a semicolon, so its result is the value of the block. It
    // names `VARIANTS`, which therefore has to be declared in this same block.
    return fragment::Fragment::block(QUOTE(R"(
        #variant_visitor
        #visitor_items
        #variants_stmt
        #dispatch
    )", VAR(variant_visitor), VAR(visitor_items), VAR(variants_stmt), VAR(dispatch)));
}

}  // namespace de
