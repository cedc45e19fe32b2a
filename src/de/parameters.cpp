/*
 * Gathers what the generators need to know about a container and prints its generics for the impl.
 * `new_` resolves the target path and the borrowed lifetimes, then infers the bounds from them.
 * The stored generics leave out the deserializer lifetime; it is put in front only when the impl
 * or type form is written to tokens, so both forms come from one stored copy.
 */
#include "de/parameters.hpp"

#include "bound.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace de {

Parameters Parameters::new_(const internals::ast::Container& cont) {
    const syntax::Path* remote = cont.attrs.remote();
    Parameters p;
    p.local_ident = cont.ident;
    p.target_path = remote ? *remote : syntax::Path::from_ident(cont.ident);
    // The `de::` is needed because the member of the same name hides the free function here. The
    // result has to be set before the next line, which reads it.
    p.borrowed_lifetimes = de::borrowed_lifetimes(cont);
    p.generics = build_generics(cont, p.borrowed_lifetimes);
    p.has_getter = cont.data.has_getter();
    return p;
}

// A path such as `a::b::Item` gives "Item". The path must have at least one segment.
std::string Parameters::type_name() const { return syntax::ident_text(target_path.segments.back().ident); }

// `variant` is null for a field that does not belong to an enum variant, and then the field's own
// attributes decide.
bool needs_deserialize_bound(const internals::attr::Field& field, const internals::attr::Variant* variant) {
    if (field.skip_deserializing() || field.deserialize_with() || field.de_bound()) return false;
    return !variant || (!variant->skip_deserializing() && !variant->deserialize_with() && !variant->de_bound());
}

// A default given as a function needs no bound. The unused parameter keeps the signature that
// `with_bound` takes, shared with `needs_deserialize_bound`.
bool requires_default(const internals::attr::Field& field, const internals::attr::Variant*) {
    return field.default_().kind == internals::attr::Default::Kind::Default;
}

syntax::Generics build_generics(const internals::ast::Container& cont, const BorrowedLifetimes& borrowed) {
    syntax::Generics generics = bound::without_defaults(*cont.generics);
    generics = bound::with_where_predicates_from_fields(cont, generics, &internals::attr::Field::de_bound);
    generics = bound::with_where_predicates_from_variants(cont, generics, &internals::attr::Variant::de_bound);
    // An explicit container bound replaces all the inference below, but the field and variant
    // predicates added above stay.
    if (const auto* predicates = cont.attrs.de_bound()) return bound::with_where_predicates(generics, *predicates);
    // Inferred bounds name the runtime through the alias, whatever `crate` says.
    auto default_ = syntax::Path::from_text("_vorle::export::Default");
    if (cont.attrs.default_().kind == internals::attr::Default::Kind::Default)
        generics = bound::with_self_bound(cont, generics, default_);
    auto delife = borrowed.de_lifetime();
    // The lifetime is `'static` instead of `'de` when a field borrows for `'static`, so the bound
    // matches the impl.
    auto deserialize = *syntax::parse_path(QUOTE("_vorle::Deserialize<#delife>", VAR(delife)));
    generics = bound::with_bound(cont, generics, needs_deserialize_bound, deserialize);
    return bound::with_bound(cont, generics, requires_default, default_);
}

namespace {

// The parameters' generics with `'de` first, when the impl declares it.
syntax::Generics with_de_lifetime(const Parameters& params, bool bounded) {
    // Works on a copy, so the stored generics stay free of `'de`.
    syntax::Generics g = params.generics;
    if (auto def = params.borrowed_lifetimes.de_lifetime_def()) {
        // Type arguments may not carry bounds. With a borrowed `'a`, the impl form starts `<'de:
        // 'a, 'a` and the type form `<'de, 'a`.
        if (!bounded) *def = syntax::LifetimeParam{{}, def->lifetime, std::nullopt, {}};
        g.params.insert_front(syntax::GenericParam{std::move(*def)});
    }
    return g;
}

}  // namespace

void to_tokens(const DeImplGenerics& g, syntax::TokenStream& out) {
    auto generics = with_de_lifetime(*g.params, true);
    to_tokens(syntax::ImplGenerics{&generics}, out);
}

void to_tokens(const DeTypeGenerics& g, syntax::TokenStream& out) {
    auto generics = with_de_lifetime(*g.params, false);
    to_tokens(syntax::TypeGenerics{&generics}, out);
}

// The first two members hold a pointer to `params`, which must therefore outlive the result. The
// plain `ty_generics` is for the target type, which has no `'de`; the `de_` forms serve the impl
// and helper types that declare it.
SplitWithDeLifetime split_with_de_lifetime(const Parameters& params) {
    auto split = syntax::split_for_impl(params.generics);
    return {DeImplGenerics{&params}, DeTypeGenerics{&params}, split.ty_generics, split.where_clause};
}

}  // namespace de
