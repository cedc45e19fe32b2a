// Printing of tokens and syntax nodes back to tokens. Nodes print exactly the
// tokens they were parsed from, with their spans; items, variants and fields
// print their outer attributes first, which error spans rely on.
#pragma once

#include <optional>
#include <vector>

#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace syntax {

// The overloads append to `out` and leave what it already holds, so a node is printed by calling
// them part after part. These first ones end the recursion by adding finished tokens.
void to_tokens(const TokenStream& ts, TokenStream& out);
void to_tokens(const TokenTree& tt, TokenStream& out);
void to_tokens(const Group& g, TokenStream& out);
void to_tokens(const Ident& id, TokenStream& out);
void to_tokens(const Punct& p, TokenStream& out);
void to_tokens(const Literal& lit, TokenStream& out);

// Prints an operator as one punctuation token per character, each with its own span. All but the
// last are Joint, so `::` becomes a Joint `:` followed by an Alone `:`, and a one-character
// operator is simply Alone.
template <char... C>
void to_tokens(const Op<C...>& op, TokenStream& out) {
    for (std::size_t i = 0; i < sizeof...(C); ++i)
        out.push(Punct{Op<C...>::chars[i], i + 1 < sizeof...(C) ? Spacing::Joint : Spacing::Alone, op.spans[i]});
}

// An empty optional prints nothing, which lets callers pass optional parts to print_all without
// testing them first.
template <class T>
void to_tokens(const std::optional<T>& v, TokenStream& out) {
    if (v) to_tokens(*v, out);
}

// The box is dereferenced without a test, so it must hold a node.
template <class T>
void to_tokens(const Box<T>& v, TokenStream& out) {
    to_tokens(*v, out);
}

// Items and separators interleaved as stored.
template <class T, class P>
void to_tokens(const Punctuated<T, P>& list, TokenStream& out) {
    // A separator follows its item if one is stored at the same index. `A, B` has two items and
    // one separator, so `B` ends the list; `A, B,` has two of each and keeps its trailing comma. A
    // missing separator is not made up here.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        to_tokens(list.items[i], out);
        if (i < list.puncts.size()) to_tokens(list.puncts[i], out);
    }
}

void to_tokens(const Expr& e, TokenStream& out);
void to_tokens(const Lifetime& l, TokenStream& out);
void to_tokens(const ReturnType& r, TokenStream& out);
void to_tokens(const AngleBracketedArgs& a, TokenStream& out);
void to_tokens(const ParenthesizedArgs& a, TokenStream& out);
void to_tokens(const PathArguments& a, TokenStream& out);
void to_tokens(const PathSegment& s, TokenStream& out);
void to_tokens(const Path& p, TokenStream& out);
void to_tokens(const Attribute& a, TokenStream& out);
void to_tokens(const std::vector<Attribute>& attrs, TokenStream& out);
// The overloads for bounds, generic parameters and where clauses are defined in
// src/syntax/print_generics.cpp.
void to_tokens(const BoundLifetimes& b, TokenStream& out);
void to_tokens(const TraitBound& b, TokenStream& out);
void to_tokens(const TypeParamBound& b, TokenStream& out);
void to_tokens(const Macro& m, TokenStream& out);
void to_tokens(const BareFnArg& a, TokenStream& out);
void to_tokens(const Type& t, TokenStream& out);
void to_tokens(const GenericArgument& a, TokenStream& out);
void to_tokens(const LifetimeParam& p, TokenStream& out);
void to_tokens(const TypeParam& p, TokenStream& out);
void to_tokens(const ConstParam& p, TokenStream& out);
void to_tokens(const GenericParam& p, TokenStream& out);
void to_tokens(const WherePredicate& p, TokenStream& out);
void to_tokens(const WhereClause& w, TokenStream& out);  // nothing when it has no predicates
void to_tokens(const Generics& g, TokenStream& out);     // declaration form: `<...>` only
// This and the next two print the same Generics in different forms. For `<T: A = B>` the impl form
// is `<T: A>`, the type form `<T>` and the turbofish `::<T>`. They refer to the Generics, which
// must still exist when they are printed.
void to_tokens(const ImplGenerics& g, TokenStream& out);
void to_tokens(const TypeGenerics& g, TokenStream& out);
void to_tokens(const Turbofish& g, TokenStream& out);
void to_tokens(const WhereClauseOf& w, TokenStream& out);
void to_tokens(const Visibility& v, TokenStream& out);
void to_tokens(const Field& f, TokenStream& out);
void to_tokens(const Fields& f, TokenStream& out);
void to_tokens(const Variant& v, TokenStream& out);
void to_tokens(const DeriveInput& d, TokenStream& out);
void to_tokens(const Index& i, TokenStream& out);   // an unsuffixed integer
void to_tokens(const Member& m, TokenStream& out);

// Prints each part in order: `print_all(out, a.lt, a.args, a.gt)`.
template <class... T>
void print_all(TokenStream& out, const T&... parts) {
    (to_tokens(parts, out), ...);
}

// For callers that need a node's tokens as a separate stream, such as the contents of a Group.
template <class T>
TokenStream tokens_of(const T& node) {
    TokenStream out;
    to_tokens(node, out);
    return out;
}

}  // namespace syntax
