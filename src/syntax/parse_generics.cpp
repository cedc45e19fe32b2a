// Lifetimes, generic parameters and where clauses.
#include "syntax/grammar.hpp"

namespace syntax {

namespace {

// Serves both `<'a: 'b>` and `for<'a>`; the attributes are read by the caller because they come
// before the token that tells the kinds of parameter apart.
LifetimeParam parse_lifetime_param(Cursor& c, std::vector<Attribute> attrs) {
    LifetimeParam param;
    param.attrs = std::move(attrs);
    param.lifetime = parse_lifetime(c);
    param.colon = accept_op<Colon>(c);
    if (param.colon) param.bounds = parse_lifetime_bounds(c);
    return param;
}

ConstParam parse_const_param(Cursor& c, std::vector<Attribute> attrs) {
    Ident const_ = parse_keyword(c, "const");
    Ident ident = parse_ident(c);
    Colon colon = parse_op<Colon>(c);
    Type ty = parse_type(c);
    std::optional<Eq> eq = accept_op<Eq>(c);
    std::optional<Expr> default_;
    // `true` makes the default end at a `>` outside its own angle brackets: in `<const N: usize =
    // 3>` the expression is `3`, and the `>` is left to close the list.
    if (eq) default_ = parse_expr_tokens(c, true);
    return ConstParam{std::move(attrs), std::move(const_), std::move(ident), colon, std::move(ty), eq, std::move(default_)};
}

TypeParam parse_type_param(Cursor& c, std::vector<Attribute> attrs) {
    TypeParam param;
    param.attrs = std::move(attrs);
    param.ident = parse_ident(c);
    param.colon = accept_op<Colon>(c);
    if (param.colon) param.bounds = parse_bound_list(c);
    param.eq = accept_op<Eq>(c);
    if (param.eq) param.default_ = parse_type(c);
    return param;
}

// A type parameter is the fallback, so a token that starts none of the three kinds fails in
// parse_ident.
GenericParam parse_generic_param(Cursor& c) {
    std::vector<Attribute> attrs = parse_outer_attrs(c);
    if (c.peek_lifetime()) return {parse_lifetime_param(c, std::move(attrs))};
    if (c.peek_keyword("const")) return {parse_const_param(c, std::move(attrs))};
    return {parse_type_param(c, std::move(attrs))};
}

WherePredicate parse_where_predicate(Cursor& c) {
    if (c.peek_lifetime()) {
        Lifetime lifetime = parse_lifetime(c);
        Colon colon = parse_op<Colon>(c);
        return {PredicateLifetime{std::move(lifetime), colon, parse_lifetime_bounds(c)}};
    }
    std::optional<BoundLifetimes> lifetimes;
    // The `for<'a>` must be taken before parse_type, which would otherwise read it as the start of
    // a function pointer or trait object.
    if (peek_bound_lifetimes(c)) lifetimes = parse_bound_lifetimes(c);
    Type ty = parse_type(c);
    Colon colon = parse_op<Colon>(c);
    return {PredicateType{std::move(lifetimes), std::move(ty), colon, parse_bound_list(c)}};
}

}  // namespace

Lifetime parse_lifetime(Cursor& c) {
    if (!c.peek_lifetime()) c.fail("lifetime");
    if (const Group* g = c.peek_group()) {
        DepthGuard guard(c);
        Span span = g->span;
        Lifetime lifetime = parse_inside(c, parse_lifetime);
        // Spans run outermost first: each level puts its own in front as the recursion unwinds.
        // For group A around group B, the inner call returns [B] and the outer one makes it [A,
        // B].
        lifetime.groups.insert(lifetime.groups.begin(), span);
        return lifetime;
    }
    Lifetime lifetime;
    lifetime.apostrophe = span_of(c.bump());
    // Any identifier is accepted, since `'static` is an apostrophe followed by a keyword.
    lifetime.ident = parse_any_ident(c);
    return lifetime;
}

Punctuated<Lifetime, Plus> parse_lifetime_bounds(Cursor& c) {
    Punctuated<Lifetime, Plus> bounds;
    // The test runs again after each `+`, so an empty list and a trailing `+` are both accepted;
    // `'a + 'b` gives two items and one punct.
    while (c.peek_lifetime()) {
        bounds.items.push_back(parse_lifetime(c));
        if (!peek_op<Plus>(c)) break;
        bounds.puncts.push_back(parse_op<Plus>(c));
    }
    return bounds;
}

bool peek_bound_lifetimes(const Cursor& c) { return c.peek_keyword("for") && c.peek_punct('<', 1); }

BoundLifetimes parse_bound_lifetimes(Cursor& c) {
    BoundLifetimes b;
    b.for_ = parse_keyword(c, "for");
    b.lt = parse_op<Lt>(c);
    b.lifetimes =
        parse_punctuated<Comma>(c, at_gt, [](Cursor& in) { return parse_lifetime_param(in, parse_outer_attrs(in)); });
    b.gt = parse_op<Gt>(c);
    return b;
}

// Without a `<` nothing is consumed and the result is empty. The where clause is not read here:
// the item parsers fill it in, as its place depends on the kind of item.
Generics parse_generics(Cursor& c) {
    Generics g;
    if (!peek_op<Lt>(c)) return g;
    g.lt = parse_op<Lt>(c);
    g.params = parse_punctuated<Comma>(c, at_gt, parse_generic_param);
    g.gt = parse_op<Gt>(c);
    return g;
}

WhereClause parse_where_clause(Cursor& c) {
    WhereClause w;
    w.where_ = parse_keyword(c, "where");
    // These tokens can follow a where clause in an item, so `where {` has no predicates and `where
    // T: A, {` ends after its comma. If no comma follows a predicate, the loop stops and the
    // caller judges the next token.
    while (!c.eof() && !c.peek_group(Delimiter::Brace) && !c.peek_punct(';')) {
        w.predicates.items.push_back(parse_where_predicate(c));
        if (!peek_op<Comma>(c)) break;
        w.predicates.puncts.push_back(parse_op<Comma>(c));
    }
    return w;
}

Result<WhereClause> parse_where_clause(const TokenStream& ts) {
    return run_parser(ts, call_site, [](Cursor& c) { return parse_where_clause(c); });
}

Result<std::vector<Lifetime>> parse_lifetimes(const TokenStream& ts) {
    return run_parser(ts, call_site, [](Cursor& c) {
        std::vector<Lifetime> out;
        // A lifetime is required here and after each `+`, so empty input and `'a +` are errors,
        // unlike in parse_lifetime_bounds.
        out.push_back(parse_lifetime(c));
        while (accept_op<Plus>(c)) out.push_back(parse_lifetime(c));
        return out;
    });
}

}  // namespace syntax
