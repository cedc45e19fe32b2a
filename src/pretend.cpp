/*
 * Builds Rust `match` statements over a literal `None`, whose `Some` arms the compiler type-checks
 * but which are never entered. One set of arms destructures the container's type and so reads its
 * fields; the other builds each enum variant from placeholder bindings. Both parts share the
 * positional `__vN` names, and `pretend_used` joins them into one token stream, which stays empty
 * for a struct without fields to read.
 */
#include "pretend.hpp"

#include <string>

#include "syntax/quote.hpp"

namespace pretend {

namespace {

using internals::ast::Field;
using internals::ast::Style;

// Names come from the position, so two fields give `__v0` and `__v1` whether or not the fields
// have names. The order must match `members`, because the quoted repetitions pair the two lists
// index by index.
std::vector<syntax::Ident> placeholders(const std::vector<Field>& fields) {
    std::vector<syntax::Ident> out;
    for (std::size_t i = 0; i < fields.size(); ++i) out.push_back(syntax::make_ident("__v" + std::to_string(i)));
    return out;
}

std::vector<syntax::Member> members(const std::vector<Field>& fields) {
    std::vector<syntax::Member> out;
    for (const auto& f : fields) out.push_back(f.member);
    return out;
}

// Braced bodies always get a pattern, even an empty one; unnamed fields are
// bound by position (`{ 0 : ref __v0 }`), and a body without any adds
// nothing.
bool has_fields_to_read(Style style, const std::vector<Field>& fields) {
    // A struct style passes even with no fields, a tuple style passes only with at least one, and
    // a unit style never does.
    return style == Style::Struct || (style != Style::Unit && !fields.empty());
}

}  // namespace

syntax::TokenStream struct_pattern(const std::vector<Field>& fields, bool is_packed) {
    auto member = members(fields);
    auto placeholder = placeholders(fields);
    if (is_packed) return QUOTE("{ #(#member : #placeholder),* }", VAR(member), VAR(placeholder));
    return QUOTE("{ #(#member : ref #placeholder),* }", VAR(member), VAR(placeholder));
}

syntax::TokenStream pretend_fields_used(const internals::ast::Container& cont) {
    const auto& ident = cont.ident;
    const bool packed = cont.attrs.is_packed();
    std::vector<syntax::TokenStream> patterns;
    if (cont.data.is_enum()) {
        for (const auto& variant : cont.data.variants) {
            // A variant left out here needs no arm of its own, since the final `_` arm covers it.
            // If all are left out, the match keeps just that arm and is still valid.
            if (!has_fields_to_read(variant.style, variant.fields)) continue;
            auto pattern = struct_pattern(variant.fields, packed);
            const auto& name = variant.ident;
            patterns.push_back(QUOTE("#ident :: #name #pattern", VAR(ident), VAR(name), VAR(pattern)));
        }
    } else if (has_fields_to_read(cont.data.style, cont.data.fields)) {
        auto pattern = struct_pattern(cont.data.fields, packed);
        patterns.push_back(QUOTE("#ident #pattern", VAR(ident), VAR(pattern)));
    } else {
        return {};
    }
    // The generics give the `None` a full type, such as `None::<E<T>>`; without it the compiler
    // could not infer the parameters from the patterns alone.
    auto ty_generics = syntax::split_for_impl(*cont.generics).ty_generics;
    return QUOTE(R"(
        match _vorle::export::None::<#ident #ty_generics> {
            #(_vorle::export::Some(#patterns) => {})*
            _ => {}
        }
    )", VAR(ident), VAR(ty_generics), VAR(patterns));
}

// Structs have no variants to construct, so they yield nothing. Each variant gets its own match,
// because the tuple type inside its `Some` differs from one variant to the next.
syntax::TokenStream pretend_variants_used(const internals::ast::Container& cont) {
    if (!cont.data.is_enum()) return {};
    const auto& ident = cont.ident;
    auto turbofish = syntax::as_turbofish(syntax::split_for_impl(*cont.generics).ty_generics);
    syntax::TokenStream out;
    for (const auto& variant : cont.data.variants) {
        auto placeholder = placeholders(variant.fields);
        syntax::TokenStream construction;
        if (variant.style == Style::Struct) {
            auto member = members(variant.fields);
            construction = QUOTE("{ #(#member : #placeholder),* }", VAR(member), VAR(placeholder));
        } else if (variant.style != Style::Unit) {
            // For two fields this gives `(__v0, __v1)`. A unit variant skips both branches and
            // leaves the construction empty, so its bare path is the value.
            construction = QUOTE("( #(#placeholder),* )", VAR(placeholder));
        }
        const auto& name = variant.ident;
        // The placeholders take their types from the constructor call. The comma after each one
        // matters: a single field must give the one-element tuple `(__v0,)`, as `(__v0)` would be
        // a plain parenthesized pattern.
        out.extend(QUOTE(R"(
            match _vorle::export::None {
                _vorle::export::Some((#(#placeholder,)*)) => {
                    let _ = #ident :: #name #turbofish #construction;
                }
                _ => {}
            }
        )", VAR(placeholder), VAR(ident), VAR(name), VAR(turbofish), VAR(construction)));
    }
    return out;
}

syntax::TokenStream pretend_used(const internals::ast::Container& cont) {
    syntax::TokenStream out = pretend_fields_used(cont);
    out.extend(pretend_variants_used(cont));
    return out;
}

}  // namespace pretend
