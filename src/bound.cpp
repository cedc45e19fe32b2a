/*
 * Derives the generics of a generated impl from those of the item, adding where predicates or
 * parameter bounds to a copy. Explicit predicates are gathered from field or variant attributes
 * through member function pointers. Inferred ones come from `with_bound`, which runs
 * `FindTyParams` over the accepted fields and turns what it collected into predicates. Both routes
 * end in `with_where_predicates`, and since the input is left untouched, the result of one helper
 * can be fed to the next.
 */
#include "bound.hpp"

#include <set>
#include <string>

#include "internals/internals.hpp"
#include "panic.hpp"
#include "syntax/visit.hpp"

namespace bound {

namespace {

// Changes its argument in place, so it must be given a copy and not the caller's generics.
void append(syntax::Generics& generics, const Predicates& predicates) {
    auto& where = generics.make_where_clause();
    for (const auto& p : predicates) where.predicates.push(p);
}

// Which type parameters the visited field types use, and which of those
// types are whole associated-type paths of a parameter (`T::Item`).
class FindTyParams : public syntax::Visit {
public:
    // Only type parameters are recorded; lifetimes and const parameters can never become relevant.
    explicit FindTyParams(const syntax::Generics& generics) {
        for (const auto& p : generics.params)
            if (const auto* t = std::get_if<syntax::TypeParam>(&p.v)) all_type_params.insert(t->ident.text);
    }

    std::set<std::string> all_type_params;
    // Sorted by name, not by declaration, so `with_bound` uses it for lookup only.
    std::set<std::string> relevant_type_params;
    // Pointers to the field types, not copies: the visited fields must outlive the visitor.
    std::vector<const syntax::Type*> associated_type_usage;

    void visit_field(const syntax::Field& field) override {
        const syntax::Type& ty = internals::ungroup(field.ty);
        // Looks at the field's whole type only. `T::Item` matches, but `Vec<T::Item>` starts with
        // `Vec` and does not; a qualified `<T as Trait>::Item` is left out as well.
        if (const auto* p = ty.get_if<syntax::TypePath>(); p && !p->qself && p->path.segments.size() >= 2 &&
                                                           all_type_params.count(p->path.segments[0].ident.text))
            associated_type_usage.push_back(&ty);
        // The walk goes on even after a match, so parameters used inside the path's arguments are
        // still found.
        syntax::visit_field_default(*this, field);
    }

    void visit_path(const syntax::Path& path) override {
        const auto& segs = path.segments;
        // Returning before the default walk hides the arguments, so `PhantomData<T>` puts no bound
        // on `T`. Only the last segment is compared, which covers `std::marker::PhantomData` too.
        if (!segs.empty() && segs.back().ident.text == "PhantomData") return;
        // Only a bare `T` counts as a use of the parameter; `::T`, `m::T` and `T::Item` do not.
        if (!path.leading_colon && segs.size() == 1 && all_type_params.count(segs[0].ident.text))
            relevant_type_params.insert(segs[0].ident.text);
        // Descends into the arguments, which is how the `T` of `Vec<T>` is reached.
        syntax::visit_path_default(*this, path);
    }

    // A type written as a macro invocation names no parameter.
    void visit_macro(const syntax::Macro&) override {}
};

}  // namespace

syntax::Generics without_defaults(const syntax::Generics& generics) {
    syntax::Generics out = generics;
    for (auto& p : out.params) {
        if (auto* t = std::get_if<syntax::TypeParam>(&p.v)) {
            // The equals sign and the default go together: `T: Clone = u8` becomes `T: Clone`.
            // Rust does not allow parameter defaults on an impl.
            t->eq.reset();
            t->default_.reset();
        }
    }
    return out;
}

syntax::Generics with_where_predicates(const syntax::Generics& generics, const Predicates& predicates) {
    syntax::Generics out = generics;
    append(out, predicates);
    return out;
}

syntax::Generics with_where_predicates_from_fields(const internals::ast::Container& cont,
                                                   const syntax::Generics& generics, FieldBounds from_field) {
    Predicates predicates;
    // A null result means the field has no such attribute and adds nothing. Equal predicates from
    // several fields are all kept.
    for (const auto* field : cont.data.all_fields())
        if (const Predicates* p = (field->attrs.*from_field)()) predicates.insert(predicates.end(), p->begin(), p->end());
    return with_where_predicates(generics, predicates);
}

syntax::Generics with_where_predicates_from_variants(const internals::ast::Container& cont,
                                                     const syntax::Generics& generics,
                                                     VariantBounds from_variant) {
    if (!cont.data.is_enum()) return generics;
    Predicates predicates;
    for (const auto& variant : cont.data.variants)
        if (const Predicates* p = (variant.attrs.*from_variant)()) predicates.insert(predicates.end(), p->begin(), p->end());
    return with_where_predicates(generics, predicates);
}

syntax::Generics with_bound(const internals::ast::Container& cont, const syntax::Generics& generics,
                            Filter filter, const syntax::Path& bound) {
    FindTyParams visitor(generics);
    if (cont.data.is_enum()) {
        // The filter also gets the variant's attributes, so a variant can decide for all its
        // fields.
        for (const auto& variant : cont.data.variants)
            for (const auto& field : variant.fields)
                if (filter(field.attrs, &variant.attrs)) visitor.visit_field(*field.syntax);
    } else {
        for (const auto& field : cont.data.fields)
            if (filter(field.attrs, nullptr)) visitor.visit_field(*field.syntax);
    }

    Predicates predicates;
    // Goes through the parameters, not the sorted set, to keep declaration order: with both used,
    // `<B, A>` gives the predicate for `B` first.
    for (const auto& p : generics.params) {
        const auto* t = std::get_if<syntax::TypeParam>(&p.v);
        if (t && visitor.relevant_type_params.count(t->ident.text))
            predicates.push_back(syntax::WherePredicate::bound(syntax::Type::from_ident(t->ident), bound));
    }
    // Not deduplicated: two fields of type `T::Item` give the same predicate twice.
    for (const syntax::Type* ty : visitor.associated_type_usage)
        predicates.push_back(syntax::WherePredicate::bound(*ty, bound));
    return with_where_predicates(generics, predicates);
}

syntax::Generics with_self_bound(const internals::ast::Container& cont, const syntax::Generics& generics,
                                 const syntax::Path& bound) {
    return with_where_predicates(generics, {syntax::WherePredicate::bound(type_of_item(cont), bound)});
}

syntax::Type type_of_item(const internals::ast::Container& cont) {
    syntax::AngleBracketedArgs args;
    // Takes over names only, so `struct S<'a, T: Clone>` yields `S<'a, T>` without the bound.
    for (const auto& p : cont.generics->params) {
        if (const auto* l = std::get_if<syntax::LifetimeParam>(&p.v))
            args.args.push(syntax::GenericArgument{l->lifetime});
        else if (const auto* t = std::get_if<syntax::TypeParam>(&p.v))
            args.args.push(syntax::GenericArgument{syntax::Type::from_ident(t->ident)});
        else
            panic("Vorle does not support const generics yet");
    }
    syntax::Path path = syntax::Path::from_ident(cont.ident);
    path.segments[0].arguments.emplace<syntax::AngleBracketedArgs>(std::move(args));
    return syntax::Type::from_path(std::move(path));
}

syntax::Generics with_lifetime_bound(const syntax::Generics& generics, std::string_view lifetime) {
    const syntax::Lifetime bound = syntax::Lifetime::from_text(lifetime);
    syntax::Generics out = generics;
    for (auto& p : out.params) {
        if (auto* l = std::get_if<syntax::LifetimeParam>(&p.v)) {
            // A colon is added only where the parameter had no bounds: `T` becomes `T: '__a`, and
            // `T: Clone` becomes `T: Clone + '__a`.
            if (!l->colon) l->colon = syntax::Colon{};
            l->bounds.push(bound);
        } else if (auto* t = std::get_if<syntax::TypeParam>(&p.v)) {
            if (!t->colon) t->colon = syntax::Colon{};
            t->bounds.push(syntax::TypeParamBound{bound});
        }
    }
    // Inserted after the loop so that the new lifetime is not bounded by itself, and in front
    // because Rust wants lifetimes before type parameters. `<'a, T>` ends up as `<'__a, 'a: '__a,
    // T: '__a>`.
    out.params.insert_front(syntax::GenericParam{syntax::LifetimeParam{{}, bound, std::nullopt, {}}});
    return out;
}

}  // namespace bound
