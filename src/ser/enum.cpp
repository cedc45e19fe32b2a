/*
 * Turns an enum into one `match` expression on the dereferenced value, with an arm for each
 * variant in declaration order. An arm consists of a pattern that binds the fields and a body
 * chosen by the container's tagging; the two agree on the binding names from `variant_binding`.
 * Variants marked as skipped get an arm that returns an error instead, so the match still names
 * every declared variant.
 */
#include "ser/enum.hpp"

#include <limits>

#include "panic.hpp"
#include "ser/member.hpp"
#include "ser/variant.hpp"
#include "syntax/quote.hpp"

namespace ser {

using internals::ast::Style;
using Tagging = internals::attr::Tagging;

namespace {

// The pattern ignores the fields with `..`, so nothing is bound that would go unused. For variant
// B of enum E the error reads "the enum variant E::B cannot be serialized", using the Rust names
// and not any rename.
syntax::TokenStream skipped_arm(const Parameters& params, const internals::ast::Variant& variant) {
    const syntax::Arg this_("this", params.target_path);
    const auto& ident = variant.ident;
    auto msg = syntax::Literal::string("the enum variant " + params.type_name() + "::" + syntax::ident_text(ident) +
                                       " cannot be serialized");
    syntax::TokenStream pattern;
    switch (variant.style) {
        case Style::Unit: pattern = QUOTE("#this::#ident", this_, VAR(ident)); break;
        case Style::Newtype:
        case Style::Tuple: pattern = QUOTE("#this::#ident(..)", this_, VAR(ident)); break;
        case Style::Struct: pattern = QUOTE("#this::#ident { .. }", this_, VAR(ident)); break;
    }
    return QUOTE("#pattern => _vorle::export::Err(_vorle::ser::Error::custom(#msg)),", VAR(pattern), VAR(msg));
}

// The declared style is used here, not the effective one: the pattern has to fit the Rust type
// even when a skipped newtype field is later written as a unit.
syntax::TokenStream binding_pattern(const Parameters& params, const internals::ast::Variant& variant) {
    const syntax::Arg this_("this", params.target_path);
    const auto& ident = variant.ident;
    std::vector<syntax::Ident> bindings;
    for (const auto& field : variant.fields) bindings.push_back(variant_binding(field));
    switch (variant.style) {
        case Style::Unit: return QUOTE("#this::#ident", this_, VAR(ident));
        // The literal `__field0` is the name `variant_binding` gives to position 0, and the bodies
        // refer to it by that name.
        case Style::Newtype: return QUOTE("#this::#ident(ref __field0)", this_, VAR(ident));
        case Style::Tuple: return QUOTE("#this::#ident(#(ref #bindings),*)", this_, VAR(ident), VAR(bindings));
        // Named fields use the shorthand form, such as `{ ref a, ref b }`, so each binding carries
        // the field's own identifier.
        case Style::Struct: return QUOTE("#this::#ident { #(ref #bindings),* }", this_, VAR(ident), VAR(bindings));
    }
    unreachable();
}

fragment::Fragment variant_body(const Parameters& params, const internals::ast::Variant& variant,
                                std::uint32_t variant_index, const internals::attr::Container& cattrs) {
    // Tagging belongs to the container, so all arms use the same representation. Only the external
    // and adjacent forms take the variant index; the other two never write it.
    const Tagging& tagging = cattrs.tag();
    switch (tagging.kind) {
        case Tagging::Kind::External:
            return serialize_externally_tagged_variant(params, variant, variant_index, cattrs);
        case Tagging::Kind::Internal: return serialize_internally_tagged_variant(params, variant, cattrs, tagging.tag);
        case Tagging::Kind::Adjacent:
            return serialize_adjacently_tagged_variant(params, variant, variant_index, cattrs, tagging.tag,
                                                       tagging.content);
        case Tagging::Kind::Untagged: return serialize_untagged_variant(params, variant, cattrs);
    }
    unreachable();
}

}  // namespace

fragment::Fragment serialize_enum(const Parameters& params, const std::vector<internals::ast::Variant>& variants,
                                  const internals::attr::Container& cattrs) {
    // This check makes the narrowing cast of `i` below lossless, as the largest index is one less
    // than the size.
    if (static_cast<std::uint64_t>(variants.size()) > std::numeric_limits<std::uint32_t>::max())
        panic("assertion failed: variants.len() as u64 <= u64::from(u32::max_value())");
    std::vector<syntax::TokenStream> arms;
    arms.reserve(variants.size());
    // The index counts skipped variants too. With A, a skipped B, and C, variant C keeps index 2,
    // so skipping a variant does not shift the ones after it.
    for (std::size_t i = 0; i < variants.size(); ++i)
        arms.push_back(serialize_variant(params, variants[i], static_cast<std::uint32_t>(i), cattrs));
    // The match works on `*self` as a place, and the `ref` patterns borrow from it; binding by
    // value would try to move fields out of a reference.
    return fragment::Fragment::expr(
        QUOTE("match *#self { #(#arms)* }", syntax::Arg("self", params.self_ident), VAR(arms)));
}

syntax::TokenStream serialize_variant(const Parameters& params, const internals::ast::Variant& variant,
                                      std::uint32_t variant_index, const internals::attr::Container& cattrs) {
    // This test comes before any body is generated. The types of a skipped variant's fields
    // receive no inferred Serialize bound, so a body writing them might not compile.
    if (variant.attrs.skip_serializing()) return skipped_arm(params, variant);
    auto pattern = binding_pattern(params, variant);
    fragment::Match body{variant_body(params, variant, variant_index, cattrs)};
    return QUOTE("#pattern => #body", VAR(pattern), VAR(body));
}

}  // namespace ser
