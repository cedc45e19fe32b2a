// Printing of tokens, paths, types and items. Missing punctuation in nodes
// built by code (a bounds list without its `:`) is printed at the call site.
#include "syntax/print.hpp"

#include <algorithm>

#include "syntax/parse.hpp"

namespace syntax {

namespace {

// Collects the printed form of `inner` in a stream of its own and appends it as a single delimited
// token. An `inner` that prints nothing still yields its delimiters, so an empty tuple comes out
// as `()`.
template <class T>
void push_group(TokenStream& out, Delimiter d, Span span, const T& inner) {
    out.push(Group(d, tokens_of(inner), span));
}

// `tokens` inside the invisible groups they came in, outermost first.
void push_in_groups(TokenStream& out, TokenStream tokens, const std::vector<Span>& groups) {
    // The list is stored outermost first, so it is walked backwards to wrap from the inside out.
    // With groups [A, B] the first round puts the tokens in B and the second puts B in A. An empty
    // list leaves the tokens unwrapped.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        TokenStream wrapped;
        wrapped.push(Group(Delimiter::None, std::move(tokens), *it));
        tokens = std::move(wrapped);
    }
    out.extend(std::move(tokens));
}

// Leaves out `path.groups`, so that the caller can decide whether to wrap the result.
void print_segments(const Path& path, TokenStream& out) { print_all(out, path.leading_colon, path.segments); }

// Prints `<T as Trait>::Name`. `position` counts the leading segments that belong to the trait and
// go inside the angle brackets. For `<T as a::B>::C` it is 2: `a::B` is printed before `>`, then
// the separator with index 1, then `C`. Without a qself this is ordinary path printing.
void print_qpath(const std::optional<QSelf>& qself, const Path& path, TokenStream& out) {
    if (!qself) {
        to_tokens(path, out);
        return;
    }
    const auto& segs = path.segments;
    // Falls back to a default `::` where the path stores fewer separators than the trait part
    // needs.
    auto punct = [&](std::size_t i) { return i < segs.puncts.size() ? segs.puncts[i] : Colon2{}; };
    // Clamped so that a position beyond the last segment cannot index past the end.
    std::size_t pos = std::min(qself->position, segs.size());
    print_all(out, qself->lt, qself->ty);
    if (pos > 0) {
        to_tokens(qself->as_ ? *qself->as_ : make_ident("as"), out);
        // The trait part gets its own stream because the path's invisible groups enclose just
        // these segments, not the ones after `>`.
        TokenStream trait;
        to_tokens(path.leading_colon, trait);
        for (std::size_t i = 0; i < pos; ++i) {
            to_tokens(segs[i], trait);
            // The separator after the last trait segment is held back here, because it has to
            // follow the closing `>`.
            if (i + 1 < pos) to_tokens(punct(i), trait);
        }
        push_in_groups(out, std::move(trait), path.groups);
    }
    to_tokens(qself->gt, out);
    // Nothing follows `>` when the trait part used up the segments, so no separator may be printed
    // either.
    if (pos == segs.size()) return;
    // With a position of 0, as in `<T>::Name`, no segment comes before the `::`, so it is taken
    // from the path's leading colon.
    to_tokens(pos > 0 ? punct(pos - 1) : path.leading_colon.value_or(Colon2{}), out);
    for (std::size_t i = pos; i < segs.size(); ++i) {
        to_tokens(segs[i], out);
        if (i < segs.puncts.size()) to_tokens(segs.puncts[i], out);
    }
}

// Visitor for the variant in Type. std::visit needs a matching call for each alternative, so a new
// kind of type needs an overload here. It holds `out` by reference and is created just for the one
// visit.
struct TypePrinter {
    TokenStream& out;

    void operator()(const TypeArray& t) const {
        TokenStream inner;
        // Element, semicolon and length share one bracket group, so they are gathered by hand;
        // push_group takes a single node.
        print_all(inner, t.elem, t.semi, t.len);
        out.push(Group(Delimiter::Bracket, std::move(inner), t.bracket));
    }
    void operator()(const TypeBareFn& t) const {
        print_all(out, t.lifetimes, t.unsafe_);
        // Two dereferences: one for the optional, one for the box inside it.
        if (t.abi) print_all(out, (*t.abi)->extern_, (*t.abi)->name);
        to_tokens(t.fn_, out);
        TokenStream inner;
        to_tokens(t.inputs, inner);
        // The variadic part belongs inside the parentheses, after the inputs. No comma is added in
        // front of it, so the inputs must already end with their stored separator.
        if (t.variadic) {
            const auto& v = *t.variadic;
            to_tokens(v->attrs, inner);
            if (v->name) print_all(inner, v->name->first, v->name->second);
            print_all(inner, v->dots, v->comma);
        }
        out.push(Group(Delimiter::Parenthesis, std::move(inner), t.paren));
        to_tokens(t.output, out);
    }
    // The invisible group is printed as a group rather than flattened, which keeps the element
    // together as one unit.
    void operator()(const TypeGroup& t) const { push_group(out, Delimiter::None, t.group, t.elem); }
    void operator()(const TypeImplTrait& t) const { print_all(out, t.impl_, t.bounds); }
    void operator()(const TypeInfer& t) const { to_tokens(t.underscore, out); }
    void operator()(const TypeMacro& t) const { to_tokens(t.mac, out); }
    void operator()(const TypeNever& t) const { to_tokens(t.bang, out); }
    void operator()(const TypeParen& t) const { push_group(out, Delimiter::Parenthesis, t.paren, t.elem); }
    void operator()(const TypePath& t) const { print_qpath(t.qself, t.path, out); }
    void operator()(const TypePtr& t) const { print_all(out, t.star, t.const_, t.mut_, t.elem); }
    void operator()(const TypeReference& t) const { print_all(out, t.and_, t.lifetime, t.mut_, t.elem); }
    void operator()(const TypeSlice& t) const { push_group(out, Delimiter::Bracket, t.bracket, t.elem); }
    void operator()(const TypeTraitObject& t) const { print_all(out, t.dyn_, t.bounds); }
    // A one-element tuple differs from a parenthesized type by its trailing comma, `(T,)` against
    // `(T)`. That comma is stored in `elems` and printed from there.
    void operator()(const TypeTuple& t) const { push_group(out, Delimiter::Parenthesis, t.paren, t.elems); }
    void operator()(const TypeVerbatim& t) const { out.extend(t.tokens); }
};

}  // namespace

void to_tokens(const TokenStream& ts, TokenStream& out) { out.extend(ts); }
void to_tokens(const TokenTree& tt, TokenStream& out) { out.push(tt); }
void to_tokens(const Group& g, TokenStream& out) { out.push(g); }
void to_tokens(const Ident& id, TokenStream& out) { out.push(id); }
void to_tokens(const Punct& p, TokenStream& out) { out.push(p); }
void to_tokens(const Literal& lit, TokenStream& out) { out.push(lit); }

void to_tokens(const Expr& e, TokenStream& out) { out.extend(e.tokens); }

// A lifetime is two tokens, an apostrophe and an identifier. The Joint spacing ties them together;
// with Alone they would not read as one lifetime. Invisible groups go around the pair.
void to_tokens(const Lifetime& l, TokenStream& out) {
    TokenStream tokens;
    tokens.push(Punct{'\'', Spacing::Joint, l.apostrophe});
    tokens.push(l.ident);
    push_in_groups(out, std::move(tokens), l.groups);
}

// The type decides: without one nothing is printed, even if an arrow is set, and a type without an
// arrow gets a default `->`.
void to_tokens(const ReturnType& r, TokenStream& out) {
    if (!r.ty) return;
    print_all(out, r.arrow.value_or(RArrow{}), *r.ty);
}

void to_tokens(const AngleBracketedArgs& a, TokenStream& out) {
    print_all(out, a.colon2, a.lt, a.args, a.gt);
}

void to_tokens(const ParenthesizedArgs& a, TokenStream& out) {
    push_group(out, Delimiter::Parenthesis, a.paren, a.inputs);
    to_tokens(a.output, out);
}

// A segment that holds neither form has no arguments and prints nothing.
void to_tokens(const PathArguments& a, TokenStream& out) {
    if (const auto* angle = std::get_if<AngleBracketedArgs>(&a)) to_tokens(*angle, out);
    if (const auto* paren = std::get_if<ParenthesizedArgs>(&a)) to_tokens(*paren, out);
}

void to_tokens(const PathSegment& s, TokenStream& out) {
    print_all(out, s.ident, s.arguments);
}

void to_tokens(const Path& p, TokenStream& out) {
    // Without groups the segments go straight into `out`, which spares the temporary stream.
    if (p.groups.empty()) return print_segments(p, out);
    TokenStream tokens;
    print_segments(p, tokens);
    push_in_groups(out, std::move(tokens), p.groups);
}

void to_tokens(const ExprPath& p, TokenStream& out) { print_qpath(p.qself, p.path, out); }

void to_tokens(const Attribute& a, TokenStream& out) {
    to_tokens(a.pound, out);
    TokenStream inner;
    to_tokens(a.path, inner);
    inner.extend(a.args);
    // This invisible group lies inside the brackets, around path and arguments together, so it has
    // to be applied before the bracket group is built.
    if (a.group) {
        TokenStream grouped;
        grouped.push(Group(Delimiter::None, std::move(inner), *a.group));
        inner = std::move(grouped);
    }
    out.push(Group(Delimiter::Bracket, std::move(inner), a.bracket));
}

void to_tokens(const std::vector<Attribute>& attrs, TokenStream& out) {
    for (const auto& a : attrs) to_tokens(a, out);
}

void to_tokens(const Macro& m, TokenStream& out) {
    print_all(out, m.path, m.bang);
    // The stored delimiter is reused, so `m!{}` does not turn into `m!()`.
    out.push(Group(m.delimiter, m.tokens, m.delim_span));
}

void to_tokens(const BareFnArg& a, TokenStream& out) {
    to_tokens(a.attrs, out);
    if (a.name) print_all(out, a.name->first, a.name->second);
    to_tokens(a.ty, out);
}

void to_tokens(const Type& t, TokenStream& out) { std::visit(TypePrinter{out}, t.v); }

void to_tokens(const Visibility& v, TokenStream& out) {
    switch (v.kind) {
        case Visibility::Kind::Inherited: return;
        case Visibility::Kind::Public: to_tokens(v.pub_, out); return;
        case Visibility::Kind::Restricted: {
            to_tokens(v.pub_, out);
            TokenStream inner;
            print_all(inner, v.in_, v.path);
            out.push(Group(Delimiter::Parenthesis, std::move(inner), v.paren));
            return;
        }
        // Recurses into the wrapped visibility. If there is none, an empty invisible group is
        // still printed.
        case Visibility::Kind::Group: {
            TokenStream inner;
            if (v.inner) to_tokens(*v.inner, inner);
            out.push(Group(Delimiter::None, std::move(inner), v.group));
            return;
        }
    }
}

void to_tokens(const Field& f, TokenStream& out) {
    print_all(out, f.attrs, f.vis);
    // Tuple fields have no name and therefore print no colon either. A named field without a
    // stored colon gets a default one.
    if (f.ident) print_all(out, *f.ident, f.colon.value_or(Colon{}));
    to_tokens(f.ty, out);
}

// Unit fields print no delimiters at all, whereas a named list without fields still prints `{}`.
void to_tokens(const Fields& f, TokenStream& out) {
    switch (f.kind) {
        case Fields::Kind::Named: push_group(out, Delimiter::Brace, f.delim_span, f.fields); return;
        case Fields::Kind::Unnamed: push_group(out, Delimiter::Parenthesis, f.delim_span, f.fields); return;
        case Fields::Kind::Unit: return;
    }
}

void to_tokens(const Variant& v, TokenStream& out) {
    print_all(out, v.attrs, v.ident, v.fields);
    // The pair holds the `=` and its expression, which follow the fields, as in `A = 1`.
    if (v.discriminant) print_all(out, v.discriminant->first, v.discriminant->second);
}

// Generics print just their `<...>` part, so the where clause is placed separately, at the spot
// each kind of item requires.
void to_tokens(const DeriveInput& d, TokenStream& out) {
    print_all(out, d.attrs, d.vis);
    const auto& where = d.generics.where_clause;
    if (const auto* s = std::get_if<DataStruct>(&d.data)) {
        print_all(out, s->struct_, d.ident, d.generics);
        // A tuple struct's where clause follows its fields.
        bool tuple = s->fields.kind == Fields::Kind::Unnamed;
        // Exactly one of the two where calls runs: `struct S<T> where T: X { a: T }` takes this
        // one, `struct S<T>(T) where T: X;` the one after the fields.
        if (!tuple) to_tokens(where, out);
        to_tokens(s->fields, out);
        if (tuple) to_tokens(where, out);
        to_tokens(s->semi, out);
    } else if (const auto* e = std::get_if<DataEnum>(&d.data)) {
        print_all(out, e->enum_, d.ident, d.generics, where);
        push_group(out, Delimiter::Brace, e->brace, e->variants);
    } else {
        // Whatever is neither struct nor enum is taken as a union; std::get throws if the variant
        // holds something else.
        const auto& u = std::get<DataUnion>(d.data);
        print_all(out, u.union_, d.ident, d.generics, where, u.fields);
    }
}

// The literal must have no suffix, because Rust accepts `x.0` as a field access but not `x.0u32`.
void to_tokens(const Index& i, TokenStream& out) { out.push(Literal::unsuffixed(i.index, i.span)); }

void to_tokens(const Member& m, TokenStream& out) {
    if (const auto* id = std::get_if<Ident>(&m.v))
        to_tokens(*id, out);
    else
        to_tokens(std::get<Index>(m.v), out);
}

}  // namespace syntax
