// Field types are copied into helper items (wrappers, visitors, seeds), where
// `Self` would name the helper; the model spells the item's type instead.
#include "internals/ast.hpp"

namespace internals::ast {

namespace {

using namespace syntax;

bool is_self(const Ident& id) { return !id.raw && id.text == "Self"; }

// `Item<'a, T, N>` with every new token at `span`; just `Item` without
// parameters.
Type item_type(const DeriveInput& item, Span span) {
    // Works on a copy, so the item's identifier keeps its own span.
    Ident ident = item.ident;
    ident.span = span;
    Path path = Path::from_ident(std::move(ident));
    const auto& params = item.generics.params;
    if (params.empty()) return Type::from_path(std::move(path));
    AngleBracketedArgs args{std::nullopt, Lt::at(span), {}, Gt::at(span)};
    // Puts a comma before each argument except the first, so the list ends without a trailing one.
    auto add = [&](GenericArgument arg) {
        if (!args.args.empty()) args.args.puncts.push_back(Comma::at(span));
        args.args.items.push_back(std::move(arg));
    };
    auto at_span = [&](Ident id) {
        id.span = span;
        return id;
    };
    // Lifetimes come first, as in every type-generics form.
    for (const auto& p : params)
        if (const auto* l = std::get_if<LifetimeParam>(&p.v))
            add(GenericArgument{Lifetime{span, at_span(l->lifetime.ident)}});
    // Types and constants keep their declared order. Only the names are used: `S<'a, T: Clone,
    // const N: usize>` becomes `S<'a, T, N>`, without bounds or the constant's type. A constant
    // goes in as an expression made of its single identifier.
    for (const auto& p : params) {
        if (const auto* t = std::get_if<TypeParam>(&p.v)) {
            add(GenericArgument{Type::from_ident(at_span(t->ident))});
        } else if (const auto* c = std::get_if<ConstParam>(&p.v)) {
            TokenStream name;
            name.push(at_span(c->ident));
            add(GenericArgument{ConstArg{Expr{std::move(name)}}});
        }
    }
    path.segments[0].arguments.emplace<AngleBracketedArgs>(std::move(args));
    return Type::from_path(std::move(path));
}

// Walks a type recursively and edits it in place. `type` picks the handler by kind, and the other
// methods lead back to it for the types nested in paths, bounds and return types. `changed` is set
// only where a leading `Self` is replaced, so the caller can tell whether the edit did anything.
struct Rewriter {
    const DeriveInput& item;
    bool changed = false;

    void type(Type& t) {
        if (auto* p = t.get_if<TypePath>()) return type_path(t, *p);
        if (auto* a = t.get_if<TypeArray>()) return type(*a->elem);
        if (auto* g = t.get_if<TypeGroup>()) return type(*g->elem);
        if (auto* p = t.get_if<TypeParen>()) return type(*p->elem);
        if (auto* p = t.get_if<TypePtr>()) return type(*p->elem);
        if (auto* r = t.get_if<TypeReference>()) return type(*r->elem);
        if (auto* s = t.get_if<TypeSlice>()) return type(*s->elem);
        if (auto* i = t.get_if<TypeImplTrait>()) return bounds(i->bounds);
        if (auto* o = t.get_if<TypeTraitObject>()) return bounds(o->bounds);
        if (auto* tu = t.get_if<TypeTuple>()) {
            for (auto& e : tu->elems) type(e);
        } else if (auto* f = t.get_if<TypeBareFn>()) {
            for (auto& arg : f->inputs) type(*arg.ty);
            output(f->output);
        }
        // Macros and verbatim tokens are left as written.
    }

    void type_path(Type& t, TypePath& p) {
        // In `<Self as Tr>::X` the `Self` sits in the qualified part and is replaced here. The
        // path after it then names the trait, so it is not tested for a leading `Self`; only its
        // arguments are visited.
        if (p.qself) type(*p.qself->ty);
        auto& segs = p.path.segments;
        bool leads_with_self = !p.qself && !p.path.leading_colon && !segs.empty() && is_self(segs[0].ident) &&
                               std::holds_alternative<std::monostate>(segs[0].arguments);
        if (!leads_with_self) return path_arguments(p.path);
        changed = true;
        // `p` and `segs` live inside `t`, so the span is copied out now and nothing may read them
        // once `t` has been assigned.
        Span span = segs[0].ident.span;
        if (segs.size() == 1) {
            t = item_type(item, span);
            return;
        }
        // `Self::X::Y` becomes `<Item>::X::Y`, keeping the written `::`.
        TypePath q;
        // Position 0 means that no trait is named between the angle brackets.
        q.qself = QSelf{Lt::at(span), item_type(item, span), 0, std::nullopt, Gt::at(span)};
        q.path.leading_colon = segs.puncts[0];
        // The first segment and the first `::` have been used up, so both lists drop one entry.
        // `Self::X::Y` has three segments and two separators; `X`, `Y` and one separator remain,
        // after the leading `::`.
        q.path.segments.items.assign(std::make_move_iterator(segs.items.begin() + 1),
                                     std::make_move_iterator(segs.items.end()));
        q.path.segments.puncts.assign(segs.puncts.begin() + 1, segs.puncts.end());
        // The remaining segments may mention `Self` again: `Self::X<Self>` becomes
        // `<Item>::X<Item>`.
        path_arguments(q.path);
        t = Type{std::move(q)};
    }

    void path_arguments(Path& path) {
        for (auto& seg : path.segments) arguments(seg.arguments);
    }

    // Covers both spellings of arguments, `Tr<Self>` and `Fn(Self) -> Self`. A segment without
    // arguments needs nothing.
    void arguments(PathArguments& a) {
        if (auto* angle = std::get_if<AngleBracketedArgs>(&a)) {
            angle_args(*angle);
        } else if (auto* paren = std::get_if<ParenthesizedArgs>(&a)) {
            for (auto& input : paren->inputs) type(input);
            output(paren->output);
        }
    }

    // Besides plain type arguments, this reaches the right side of `Item = Self` and the bounds in
    // `Item: Tr<Self>`, together with any generics on the associated name itself.
    void angle_args(AngleBracketedArgs& args) {
        for (auto& arg : args.args) {
            if (auto* ty = std::get_if<Type>(&arg.v)) {
                type(*ty);
            } else if (auto* assoc = std::get_if<AssocType>(&arg.v)) {
                if (assoc->generics) angle_args(*assoc->generics);
                type(assoc->ty);
            } else if (auto* c = std::get_if<Constraint>(&arg.v)) {
                if (c->generics) angle_args(*c->generics);
                bounds(c->bounds);
            }
        }
    }

    // Only the arguments of a trait's path are rewritten, so `dyn Tr<Self>` becomes `dyn
    // Tr<Item>`. Lifetime bounds are passed over.
    void bounds(Punctuated<TypeParamBound, Plus>& list) {
        for (auto& b : list)
            if (auto* trait = std::get_if<TraitBound>(&b.v)) path_arguments(trait->path);
    }

    void output(ReturnType& r) {
        if (r.ty) type(**r.ty);
    }
};

}  // namespace

// The rewriter edits in place, so it is given a copy. An empty result lets `fields_from_ast` go on
// pointing at the written type instead of storing an identical one.
std::optional<syntax::Type> replace_self(const syntax::Type& ty, const syntax::DeriveInput& item) {
    syntax::Type copy = ty;
    Rewriter rw{item};
    rw.type(copy);
    if (!rw.changed) return std::nullopt;
    return copy;
}

}  // namespace internals::ast
