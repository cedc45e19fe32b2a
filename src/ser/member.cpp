/*
 * Produces the expressions by which generated code reaches a field, through the self name or
 * through the binding of a match arm, and picks the style a variant is written in. The names from
 * variant_binding must match those the arm's pattern introduces.
 */
#include "ser/member.hpp"

#include <string>

#include "panic.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace ser {

using internals::ast::Style;

syntax::TokenStream get_member(const Parameters& params, const internals::ast::Field& field,
                               const syntax::Member& member) {
    const syntax::Arg self("self", params.self_ident);
    const syntax::Type& ty = *field.ty;
    if (const auto* getter = field.attrs.getter()) {
        if (!params.is_remote) unreachable("getter is only allowed for remote impls");
        // In a remote impl self is `__self`, already a reference to the remote type, so the getter
        // receives it as it is.
        return QUOTE("_vorle::private::ser::constrain::<#ty>(&#getter(#self))", VAR(ty), syntax::Arg("getter", *getter),
                     self);
    }
    if (params.is_remote) {
        if (params.is_packed)
            return QUOTE("_vorle::private::ser::constrain::<#ty>(&{#self.#member})", VAR(ty), self, VAR(member));
        return QUOTE("_vorle::private::ser::constrain::<#ty>(&#self.#member)", VAR(ty), self, VAR(member));
    }
    if (params.is_packed) return QUOTE("&{#self.#member}", self, VAR(member));
    return QUOTE("&#self.#member", self, VAR(member));
}

syntax::Ident variant_binding(const internals::ast::Field& field) {
    if (const auto* ident = std::get_if<syntax::Ident>(&field.member.v)) return *ident;
    // Position 2 gives `__field2`.
    return syntax::make_ident("__field" + std::to_string(std::get<syntax::Index>(field.member.v).index));
}

std::optional<syntax::TokenStream> mut_if(bool is_mut) {
    if (!is_mut) return std::nullopt;
    return QUOTE("mut");
}

Style effective_style(const internals::ast::Variant& variant) {
    // The style is tested first, so fields[0] is read only for a newtype. Tuple and struct
    // variants keep their style even when every field is skipped.
    if (variant.style == Style::Newtype && variant.fields[0].attrs.skip_serializing()) return Style::Unit;
    return variant.style;
}

}  // namespace ser
