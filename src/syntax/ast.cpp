/*
 * Builds small syntax tree nodes from names and text, compares lifetimes by name, and hands out
 * views of generics. A path made from text or from one identifier can be wrapped as a type, which
 * in turn can become the left side of a where predicate. Text is split here without being checked,
 * so no function reports an error.
 */
#include "syntax/ast.hpp"

namespace syntax {

Lifetime Lifetime::from_text(std::string_view text, Span span) {
    if (!text.empty() && text.front() == '\'') text.remove_prefix(1);
    return Lifetime{span, make_ident(text, span)};
}

bool operator==(const Lifetime& a, const Lifetime& b) { return a.ident.text == b.ident.text; }
bool operator<(const Lifetime& a, const Lifetime& b) { return a.ident.text < b.ident.text; }

Path Path::from_ident(Ident ident) {
    Path path;
    path.segments.items.push_back(PathSegment{std::move(ident), {}});
    return path;
}

Path Path::from_text(std::string_view text, Span span) {
    Path path;
    if (text.substr(0, 2) == "::") {
        path.leading_colon = Colon2::at(span);
        text.remove_prefix(2);
    }
    // For "::a::b" the prefix is already cut, and the loop adds a, a separator, then b. A segment
    // follows each separator, so puncts ends one shorter than items.
    for (;;) {
        std::size_t sep = text.find("::");
        path.segments.items.push_back(PathSegment{make_ident(text.substr(0, sep), span), {}});
        if (sep == std::string_view::npos) return path;
        path.segments.puncts.push_back(Colon2::at(span));
        text.remove_prefix(sep + 2);
    }
}

// Raw or not, `r#a` and `a` name the same thing.
bool Path::is_ident(std::string_view name) const {
    const Ident* id = get_ident();
    return id && id->text == name;
}

const Ident* Path::get_ident() const {
    // `a<>` is refused too, since empty angle brackets are not monostate.
    if (leading_colon || segments.size() != 1 || !std::holds_alternative<std::monostate>(segments[0].arguments))
        return nullptr;
    return &segments[0].ident;
}

Type Type::from_path(Path path) { return Type{TypePath{std::nullopt, std::move(path)}}; }

Type Type::from_ident(Ident ident) { return from_path(Path::from_ident(std::move(ident))); }

WherePredicate WherePredicate::bound(Type ty, Path bound) {
    TraitBound trait;
    trait.path = std::move(bound);
    PredicateType pred{std::nullopt, std::move(ty), Colon{}, {}};
    pred.bounds.items.push_back(TypeParamBound{std::move(trait)});
    return WherePredicate{std::move(pred)};
}

WhereClause& Generics::make_where_clause() {
    if (!where_clause) where_clause = WhereClause{make_ident("where"), {}};
    return *where_clause;
}

// The views only point at g, so it must outlive them.
SplitGenerics split_for_impl(const Generics& g) { return SplitGenerics{{&g}, {&g}, {&g}}; }

}  // namespace syntax
