/*
 * Walks a type and everything nested in it, depth first and in a fixed order. The virtual methods
 * of `Visit` forward to the free default functions, and those call back into the virtual methods
 * for each nested type, path or macro. An override therefore sees nodes at every depth the walk
 * reaches. An override that does not call the matching default function ends the walk at that
 * node.
 */
#include "syntax/visit.hpp"

namespace syntax {

void Visit::visit_field(const Field& f) { visit_field_default(*this, f); }
void Visit::visit_type(const Type& t) { visit_type_default(*this, t); }
void Visit::visit_path(const Path& p) { visit_path_default(*this, p); }
// A macro is a leaf: the walk does not look into its tokens.
void Visit::visit_macro(const Macro&) {}

void visit_field_default(Visit& v, const Field& f) { v.visit_type(f.ty); }

namespace {

void visit_bounds(Visit& v, const Punctuated<TypeParamBound, Plus>& bounds) {
    // `Visit` has no hook for bounds, so this calls the default directly; an override first sees a
    // trait bound through `visit_path`.
    for (const auto& b : bounds) visit_bound_default(v, b);
}

void visit_return(Visit& v, const ReturnType& r) {
    if (r.ty) v.visit_type(**r.ty);
}

void visit_angle_args(Visit& v, const AngleBracketedArgs& args) {
    for (const auto& arg : args.args) {
        // Arguments of other kinds than the three tested here are passed over.
        if (const auto* ty = std::get_if<Type>(&arg.v)) {
            v.visit_type(*ty);
        } else if (const auto* assoc = std::get_if<AssocType>(&arg.v)) {
            // The generics of the associated type come before its value: `Item<A> = B` visits `A`,
            // then `B`.
            if (assoc->generics) visit_angle_args(v, *assoc->generics);
            v.visit_type(assoc->ty);
        } else if (const auto* c = std::get_if<Constraint>(&arg.v)) {
            if (c->generics) visit_angle_args(v, *c->generics);
            visit_bounds(v, c->bounds);
        }
    }
}

// One overload for each kind of type and no catch-all, so a kind added to `Type` needs an overload
// here too. Nested types go through `v.visit_type`, not straight to the default, so that overrides
// are not bypassed.
struct TypeWalker {
    Visit& v;

    void operator()(const TypeArray& t) const { v.visit_type(*t.elem); }
    void operator()(const TypeBareFn& t) const {
        for (const auto& arg : t.inputs) v.visit_type(*arg.ty);
        visit_return(v, t.output);
    }
    void operator()(const TypeGroup& t) const { v.visit_type(*t.elem); }
    void operator()(const TypeImplTrait& t) const { visit_bounds(v, t.bounds); }
    void operator()(const TypeInfer&) const {}
    void operator()(const TypeMacro& t) const { v.visit_macro(t.mac); }
    void operator()(const TypeNever&) const {}
    void operator()(const TypeParen& t) const { v.visit_type(*t.elem); }
    void operator()(const TypePath& t) const {
        // For a qualified path the self type is visited before the path.
        if (t.qself) v.visit_type(*t.qself->ty);
        v.visit_path(t.path);
    }
    void operator()(const TypePtr& t) const { v.visit_type(*t.elem); }
    void operator()(const TypeReference& t) const { v.visit_type(*t.elem); }
    void operator()(const TypeSlice& t) const { v.visit_type(*t.elem); }
    void operator()(const TypeTraitObject& t) const { visit_bounds(v, t.bounds); }
    void operator()(const TypeTuple& t) const {
        for (const auto& e : t.elems) v.visit_type(e);
    }
    void operator()(const TypeVerbatim&) const {}
};

}  // namespace

void visit_type_default(Visit& v, const Type& t) { std::visit(TypeWalker{v}, t.v); }

void visit_path_default(Visit& v, const Path& p) {
    // Only the arguments of the segments are followed, so `a::B<C>` leads to `C`. To see the names
    // `a` and `B`, override `visit_path`.
    for (const auto& seg : p.segments) visit_path_arguments_default(v, seg.arguments);
}

void visit_path_arguments_default(Visit& v, const PathArguments& a) {
    if (const auto* angle = std::get_if<AngleBracketedArgs>(&a)) {
        visit_angle_args(v, *angle);
    } else if (const auto* paren = std::get_if<ParenthesizedArgs>(&a)) {
        // `Fn(A) -> B` visits `A`, then `B`.
        for (const auto& input : paren->inputs) v.visit_type(input);
        visit_return(v, paren->output);
    }
}

void visit_bound_default(Visit& v, const TypeParamBound& b) {
    // Bounds that are not trait bounds have no path to visit and are skipped.
    if (const auto* trait = std::get_if<TraitBound>(&b.v)) v.visit_path(trait->path);
}

}  // namespace syntax
