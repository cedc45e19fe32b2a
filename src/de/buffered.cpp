/*
 * Generates the Rust bodies for the two enum forms that must see the whole input before they can
 * choose a variant. The internally tagged form separates the tag from the remaining content and
 * matches on it once. The untagged form keeps the content and tries the variants against it in
 * turn. Both take the reading of a single variant from the variant helpers and hand them the
 * deserializer expression to read from.
 */
#include "de/buffered.hpp"

#include "de/enum.hpp"
#include "de/identifier.hpp"
#include "de/variant.hpp"
#include "syntax/quote.hpp"

namespace de {

fragment::Fragment deserialize_internally_tagged_enum(const Parameters& params,
                                                      const std::vector<internals::ast::Variant>& variants,
                                                      const internals::attr::Container& cattrs, std::string_view tag) {
    // Only the externally tagged form passes on the accepted names: in
    // the others, variant names are values, not keys.
    [[maybe_unused]] auto [variants_stmt, variant_visitor, accepted] = prepare_enum_variant_enum(variants, cattrs);

    // Each arm runs at most once, so it may take the content by value.
    std::vector<syntax::TokenStream> arms;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const auto& variant = variants[i];
        if (variant.attrs.skip_deserializing()) continue;
        auto field = field_i(i);
        // `__tagged.content` is moved into the deserializer, while the match looks only at
        // `__tagged.tag`. The error type is that of the input's own deserializer, so errors from
        // the buffer can be returned unchanged.
        fragment::Match body{deserialize_internally_tagged_variant(
            params, variant, cattrs,
            QUOTE("_vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content)"))};
        arms.push_back(QUOTE("__Field::#field => #body", VAR(field), VAR(body)));
    }
    auto tag_name = syntax::Literal::string(tag);

    return fragment::Fragment::block(QUOTE(R"(
        #variant_visitor
        #variants_stmt
        let __tagged = try!(_vorle::Deserializer::deserialize_any(
            __deserializer,
            _vorle::private::de::TaggedContentVisitor::<__Field>::new(#tag_name)));
        match __tagged.tag {
            #(#arms)*
        }
    )", VAR(variant_visitor), VAR(variants_stmt), VAR(tag_name), VAR(arms)));
}

fragment::Fragment deserialize_untagged_enum(const Parameters& params,
                                             const std::vector<internals::ast::Variant>& variants,
                                             const internals::attr::Container& cattrs) {
    // Every attempt reads the same buffer from its start.
    std::vector<fragment::Expr> attempts;
    // Declaration order is the order of the attempts, and the first success returns. Of two
    // variants that accept the same input, the earlier one wins, so reordering this loop changes
    // results.
    for (const auto& variant : variants) {
        if (variant.attrs.skip_deserializing()) continue;
        attempts.push_back(fragment::Expr{deserialize_untagged_variant(
            params, variant, cattrs,
            QUOTE("_vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)"))});
    }
    // The error of a failed attempt is dropped, and this message stands for them all. With no
    // variant to try, it is the result for any input that could be buffered.
    auto fallthrough_msg =
        syntax::Literal::string("data did not match any variant of untagged enum " + params.type_name());

    return fragment::Fragment::block(QUOTE(R"(
        let __content = try!(<_vorle::private::de::Content as _vorle::Deserialize>::deserialize(__deserializer));
        #(
            if let _vorle::export::Ok(__ok) = #attempts {
                return _vorle::export::Ok(__ok);
            }
        )*
        _vorle::export::Err(_vorle::de::Error::custom(#fallthrough_msg))
    )", VAR(attempts), VAR(fallthrough_msg)));
}

}  // namespace de
