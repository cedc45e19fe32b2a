/*
 * Picks the way a container is read and builds the bodies that merely wrap another type's
 * deserialize call. Each test in the dispatch returns at once, so an earlier attribute hides the
 * later ones and the shape of the data is looked at last. The wrapping bodies call the inner
 * deserialize on `__deserializer` and convert its result, leaving a read error as it is.
 */
#include "de/body.hpp"

#include <vector>

#include "de/enum.hpp"
#include "de/identifier.hpp"
#include "de/struct.hpp"
#include "de/tuple.hpp"
#include "panic.hpp"
#include "syntax/parse.hpp"
#include "syntax/quote.hpp"

namespace de {

using internals::ast::Style;

namespace {

// The result refers into `fields` and must not become a copy, because the caller recognises the
// field by its address. Some field has to be marked transparent before this is called.
const internals::ast::Field& transparent_field(const std::vector<internals::ast::Field>& fields) {
    for (const auto& field : fields)
        if (field.attrs.transparent()) return field;
    unreachable();
}

}  // namespace

fragment::Fragment deserialize_body(const internals::ast::Container& cont, const Parameters& params) {
    const auto& cattrs = cont.attrs;
    if (cattrs.transparent()) return deserialize_transparent(cont, params);
    if (const auto* from = cattrs.type_from()) return deserialize_from(*from);
    if (const auto* try_from = cattrs.type_try_from()) return deserialize_try_from(*try_from);
    const auto& data = cont.data;
    // Tested before the plain enum case, since an identifier enum is also an enum and would
    // otherwise be read as an ordinary one.
    if (cattrs.identifier() != internals::attr::IdentifierKind::None) {
        // An identifier kind on a struct is rejected when the attributes are read.
        if (!data.is_enum()) unreachable();
        return deserialize_custom_identifier(params, data.variants, cattrs);
    }
    if (data.is_enum()) return deserialize_enum(params, data.variants, cattrs);
    switch (data.style) {
        case Style::Struct: return deserialize_struct(nullptr, params, data.fields, cattrs, nullptr, InUntaggedEnum::No);
        case Style::Tuple:
        case Style::Newtype: return deserialize_tuple(nullptr, params, data.fields, cattrs, nullptr);
        case Style::Unit: return deserialize_unit_struct(params, cattrs);
    }
    unreachable();
}

std::optional<syntax::TokenStream> deserialize_in_place_body(const internals::ast::Container&, const Parameters&) {
    return std::nullopt;
}

fragment::Fragment deserialize_transparent(const internals::ast::Container& cont, const Parameters& params) {
    if (cont.data.is_enum()) unreachable();
    const auto& fields = cont.data.fields;
    const auto& transparent = transparent_field(fields);

    // Either path is called with the deserializer alone, so a custom function can take the place
    // of the trait method. The field's span makes an unmet Deserialize bound point at that field.
    syntax::TokenStream path;
    if (const auto* with = transparent.attrs.deserialize_with())
        path = syntax::tokens_of(*with);
    else
        path = QUOTE_SPANNED(internals::ast::field_span(transparent), "_vorle::Deserialize::deserialize");

    // A skipped field of a container with a default has no default of its
    // own: it is taken from the container's, made once.
    const auto& container_default = cont.attrs.default_();
    // Set when some field takes its value from the container's default, so that `__default` is
    // built only if it is read.
    bool uses_container_default = false;
    std::vector<syntax::TokenStream> assigns;
    for (const auto& field : fields) {
        const auto& member = field.member;
        const auto& def = field.attrs.default_();
        syntax::TokenStream value;
        // Comes first so that the transparent field takes the value read even if it also has a
        // default.
        if (&field == &transparent) {
            value = QUOTE("__transparent");
        } else if (!def.is_none()) {
            // A field's own default wins over the container's.
            value = default_value(def);
        } else if (field.attrs.skip_deserializing() && !container_default.is_none()) {
            // For a transparent `a` and a skipped `b` under a container default, the result is `a:
            // __transparent, b: __default.b`.
            uses_container_default = true;
            value = QUOTE("__default.#member", VAR(member));
        } else {
            // The remaining fields must be PhantomData; another type here would fail to compile in
            // the generated code.
            value = QUOTE("_vorle::export::PhantomData");
        }
        assigns.push_back(QUOTE("#member: #value", VAR(member), VAR(value)));
    }

    const auto& this_ = params.target_path;
    auto construct = QUOTE("#this { #(#assigns),* }", syntax::Arg("this", this_), VAR(assigns));
    if (uses_container_default) {
        const auto ty_generics = split_with_de_lifetime(params).ty_generics;
        auto default_expr = default_value(container_default);
        // The annotation fixes the type of the default expression. The `let` sits inside the
        // closure, so the default is made only after the inner read has succeeded.
        construct = QUOTE("{ let __default: #this #ty_generics = #default_expr; #construct }", syntax::Arg("this", this_),
                          VAR(ty_generics), VAR(default_expr), VAR(construct));
    }
    return fragment::Fragment::block(QUOTE("_vorle::export::Result::map(#path(__deserializer), |__transparent| #construct)",
                                           VAR(path), VAR(construct)));
}

fragment::Fragment deserialize_from(const syntax::Type& from_type) {
    return fragment::Fragment::block(QUOTE(R"(
        _vorle::export::Result::map(
            <#from_type as _vorle::Deserialize>::deserialize(__deserializer),
            _vorle::export::From::from)
    )", VAR(from_type)));
}

// The conversion itself returns a Result, so and_then is needed where From uses map. A failed
// conversion is turned into the deserializer's error type by `custom`.
fragment::Fragment deserialize_try_from(const syntax::Type& try_from_type) {
    return fragment::Fragment::block(QUOTE(R"(
        _vorle::export::Result::and_then(
            <#try_from_type as _vorle::Deserialize>::deserialize(__deserializer),
            |v| _vorle::export::TryFrom::try_from(v).map_err(_vorle::de::Error::custom))
    )", VAR(try_from_type)));
}

}  // namespace de
