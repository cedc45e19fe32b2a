// Printing of bounds, generic parameters, where clauses and the printed
// forms of generics (declaration, impl, type, turbofish).
#include "syntax/print.hpp"

namespace syntax {

namespace {

// Impl keeps attributes and bounds, Type keeps just the names. Neither prints defaults.
enum class Form { Impl, Type };

// Defaults are left out in both forms because Rust allows them neither in an impl header nor in a
// list of arguments. The declaration form, which has them, goes through the to_tokens overloads of
// the parameters instead.
void print_param(const GenericParam& param, Form form, TokenStream& out) {
    if (const auto* l = std::get_if<LifetimeParam>(&param.v)) {
        if (form == Form::Type) return to_tokens(l->lifetime, out);
        print_all(out, l->attrs, l->lifetime);
        // A colon without bounds is dropped here, so `'a:` becomes `'a`, while the declaration
        // form keeps a stored colon.
        if (!l->bounds.empty()) print_all(out, l->colon.value_or(Colon{}), l->bounds);
    } else if (const auto* t = std::get_if<TypeParam>(&param.v)) {
        if (form == Form::Type) return to_tokens(t->ident, out);
        print_all(out, t->attrs, t->ident);
        if (!t->bounds.empty()) print_all(out, t->colon.value_or(Colon{}), t->bounds);
    } else {
        const auto& c = std::get<ConstParam>(param.v);
        if (form == Form::Type) return to_tokens(c.ident, out);
        // The type stays even in the impl form, since `const N: usize` is not complete without it.
        print_all(out, c.attrs, c.const_, c.ident, c.colon, c.ty);
    }
}

// Lifetimes first, then type and const parameters, each followed by its own
// separator; a call-site comma is added where one went missing.
void print_params(const Generics& g, Form form, TokenStream& out) {
    const auto& params = g.params;
    // No parameters means no output at all, rather than an empty `<>`.
    if (params.empty()) return;
    to_tokens(g.lt.value_or(Lt{}), out);
    // Set when the parameter just printed had no stored separator. For `<T, 'a>` the lifetime goes
    // first and has none, so a comma is added before `T`, which then brings its own: `<'a, T,>`.
    // The trailing comma is valid Rust.
    bool comma_owed = false;
    auto emit = [&](std::size_t i) {
        if (comma_owed) to_tokens(Comma{}, out);
        print_param(params[i], form, out);
        comma_owed = i >= params.puncts.size();
        if (!comma_owed) to_tokens(params.puncts[i], out);
    };
    // Two passes over the same list put lifetimes in front, as Rust expects, and keep the stored
    // order within each kind.
    for (std::size_t i = 0; i < params.size(); ++i)
        if (std::holds_alternative<LifetimeParam>(params[i].v)) emit(i);
    for (std::size_t i = 0; i < params.size(); ++i)
        if (!std::holds_alternative<LifetimeParam>(params[i].v)) emit(i);
    to_tokens(g.gt.value_or(Gt{}), out);
}

}  // namespace

void to_tokens(const BoundLifetimes& b, TokenStream& out) {
    print_all(out, b.for_, b.lt, b.lifetimes, b.gt);
}

void to_tokens(const TraitBound& b, TokenStream& out) {
    // The `?` and the `for<...>` lifetimes belong inside the parentheses, as in `(?Sized)`, so
    // everything is gathered before choosing between the two outputs.
    TokenStream inner;
    print_all(inner, b.question, b.lifetimes);
    to_tokens(b.path, inner);
    if (b.paren)
        out.push(Group(Delimiter::Parenthesis, std::move(inner), *b.paren));
    else
        out.extend(std::move(inner));
}

void to_tokens(const TypeParamBound& b, TokenStream& out) {
    // The generic lambda forwards to the overload of whichever alternative is held.
    std::visit([&](const auto& v) { to_tokens(v, out); }, b.v);
}

void to_tokens(const GenericArgument& a, TokenStream& out) {
    if (const auto* assoc = std::get_if<AssocType>(&a.v)) {
        // An associated type is bound with `=`, as in `Item = T`; the constraint below uses a
        // colon, as in `Item: Bound`.
        print_all(out, assoc->ident, assoc->generics, assoc->eq, assoc->ty);
    } else if (const auto* c = std::get_if<Constraint>(&a.v)) {
        print_all(out, c->ident, c->generics, c->colon, c->bounds);
    } else if (const auto* k = std::get_if<ConstArg>(&a.v)) {
        to_tokens(k->expr, out);
    } else if (const auto* l = std::get_if<Lifetime>(&a.v)) {
        to_tokens(*l, out);
    } else {
        to_tokens(std::get<Type>(a.v), out);
    }
}

void to_tokens(const LifetimeParam& p, TokenStream& out) {
    print_all(out, p.attrs, p.lifetime);
    // A stored colon is printed even without bounds, so a parsed `'a:` comes back unchanged.
    // Bounds without a colon get a default one.
    if (p.colon || !p.bounds.empty()) print_all(out, p.colon.value_or(Colon{}), p.bounds);
}

void to_tokens(const TypeParam& p, TokenStream& out) {
    print_all(out, p.attrs, p.ident);
    if (p.colon || !p.bounds.empty()) print_all(out, p.colon.value_or(Colon{}), p.bounds);
    // The default decides: without it a stored `=` is not printed, and with it a missing `=` is
    // supplied.
    if (p.default_) print_all(out, p.eq.value_or(Eq{}), *p.default_);
}

void to_tokens(const ConstParam& p, TokenStream& out) {
    print_all(out, p.attrs, p.const_, p.ident, p.colon, p.ty);
    if (p.default_) print_all(out, p.eq.value_or(Eq{}), *p.default_);
}

void to_tokens(const GenericParam& p, TokenStream& out) {
    std::visit([&](const auto& v) { to_tokens(v, out); }, p.v);
}

void to_tokens(const WherePredicate& p, TokenStream& out) {
    if (const auto* t = std::get_if<PredicateType>(&p.v)) {
        print_all(out, t->lifetimes, t->bounded_ty, t->colon, t->bounds);
    } else {
        const auto& l = std::get<PredicateLifetime>(p.v);
        print_all(out, l.lifetime, l.colon, l.bounds);
    }
}

void to_tokens(const WhereClause& w, TokenStream& out) {
    if (w.predicates.empty()) return;
    print_all(out, w.where_, w.predicates);
}

// Keeps the stored order and separators, unlike print_params, and includes defaults. Missing angle
// brackets are supplied, as generics built by code may lack them.
void to_tokens(const Generics& g, TokenStream& out) {
    if (g.params.empty()) return;
    print_all(out, g.lt.value_or(Lt{}), g.params, g.gt.value_or(Gt{}));
}

void to_tokens(const ImplGenerics& g, TokenStream& out) { print_params(*g.generics, Form::Impl, out); }
void to_tokens(const TypeGenerics& g, TokenStream& out) { print_params(*g.generics, Form::Type, out); }

void to_tokens(const Turbofish& g, TokenStream& out) {
    // print_params makes the same test, but by then the `::` would already be printed and left
    // standing alone.
    if (g.generics->params.empty()) return;
    to_tokens(Colon2{}, out);
    print_params(*g.generics, Form::Type, out);
}

void to_tokens(const WhereClauseOf& w, TokenStream& out) { to_tokens(w.generics->where_clause, out); }

}  // namespace syntax
