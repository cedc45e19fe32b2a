// Readers shared by the container, variant and field readers: the items of
// a `#[vorle(...)]` attribute, the string check, the two-sided list form
// `key(serialize = ..., deserialize = ...)`, and the parsers of attribute
// strings. Each records its problem and fails with nothing (nullopt); the
// caller then applies nothing of that item and goes on.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "internals/attr_holders.hpp"
#include "internals/borrow.hpp"
#include "internals/ctxt.hpp"
#include "internals/symbol.hpp"
#include "syntax/meta.hpp"
#include "syntax/parse.hpp"

namespace internals::attr {

using WherePredicates = std::vector<syntax::WherePredicate>;
using NestedItems = syntax::Punctuated<syntax::NestedMeta, syntax::Comma>;

// The nested items of a `#[vorle(...)]` attribute; none for any other
// attribute. A meta the parser rejects, a bare `#[vorle]` and
// `#[vorle = ...]` are recorded and fail.
std::optional<NestedItems> get_vorle_meta_items(const ctxt::Ctxt& cx, const syntax::Attribute& attr);

// Reads the items of every `vorle` attribute in written order, as one
// sequence: `#[vorle(a)] #[vorle(b)]` reads like `#[vorle(a, b)]`.
template <class F>
void for_each_vorle_item(const ctxt::Ctxt& cx, const std::vector<syntax::Attribute>& attrs, F&& read) {
    for (const auto& attr : attrs)
        if (auto items = get_vorle_meta_items(cx, attr))
            for (const auto& item : *items) read(item);
}

// The key path as printed, every space removed (`a :: b` gives `a::b`).
std::string key_text(const syntax::Path& path);

// The literal when it is a string, plain or raw; otherwise records
// "expected vorle {attr_name} attribute to be a string: `{meta_item_name} = "..."`".
std::optional<syntax::Lit> get_lit_str2(const ctxt::Ctxt& cx, symbol::Symbol attr_name, symbol::Symbol meta_item_name,
                                        const syntax::Lit& lit);
std::optional<syntax::Lit> get_lit_str(const ctxt::Ctxt& cx, symbol::Symbol attr_name, const syntax::Lit& lit);

// A borrow string as written: one or more lifetimes joined by `+`.
struct BorrowedLifetimesSyntax {
    std::vector<syntax::Lifetime> lifetimes;
};

std::optional<syntax::Path> parse_lit_into_path(const ctxt::Ctxt& cx, symbol::Symbol attr_name, const syntax::Lit& lit);
std::optional<syntax::ExprPath> parse_lit_into_expr_path(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                         const syntax::Lit& lit);
std::optional<syntax::Type> parse_lit_into_ty(const ctxt::Ctxt& cx, symbol::Symbol attr_name, const syntax::Lit& lit);
// An empty value gives a present, empty list.
std::optional<WherePredicates> parse_lit_into_where(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                    symbol::Symbol meta_item_name, const syntax::Lit& lit);
// Never empty; a repeated lifetime is recorded and the set still given.
std::optional<LifetimeSet> parse_lit_into_lifetimes(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                    const syntax::Lit& lit);

// The string's value lexed and parsed as `T`, using up every token; every
// token carries the literal's span. T: Path, ExprPath, Type, WhereClause,
// BorrowedLifetimesSyntax.
template <class T>
syntax::Result<T> parse_lit_str(const syntax::Lit& s);
template <>
syntax::Result<syntax::Path> parse_lit_str(const syntax::Lit& s);
template <>
syntax::Result<syntax::ExprPath> parse_lit_str(const syntax::Lit& s);
template <>
syntax::Result<syntax::Type> parse_lit_str(const syntax::Lit& s);
template <>
syntax::Result<syntax::WhereClause> parse_lit_str(const syntax::Lit& s);
template <>
syntax::Result<BorrowedLifetimesSyntax> parse_lit_str(const syntax::Lit& s);

// The value lexed, every token at every depth carrying the literal's span.
syntax::Result<syntax::TokenStream> spanned_tokens(const syntax::Lit& s);
syntax::TokenStream respan_token_stream(const syntax::TokenStream& stream, syntax::Span span);
syntax::TokenTree respan_token_tree(const syntax::TokenTree& token, syntax::Span span);

template <class T>
struct SerAndDe {
    std::optional<T> ser;
    std::optional<T> de;
};

// The two sides of `attr_name(serialize = ..., deserialize = ...)`, each
// value read by `parse`. Any other item records "malformed {attr_name}
// attribute, ..." over itself and fails at once, later items unread.
template <class T, class F>
std::optional<std::pair<VecAttr<T>, VecAttr<T>>> get_ser_and_de(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                               const NestedItems& items, F&& parse) {
    auto ser = VecAttr<T>::none(cx, attr_name);
    auto de = VecAttr<T>::none(cx, attr_name);
    for (const auto& item : items) {
        const auto* meta = std::get_if<syntax::Meta>(&item.v);
        const auto* nv = meta ? std::get_if<syntax::MetaNameValue>(&meta->v) : nullptr;
        if (nv && nv->path == symbol::SERIALIZE) {
            if (auto v = parse(cx, attr_name, symbol::SERIALIZE, nv->lit)) ser.insert(nv->path, std::move(*v));
        } else if (nv && nv->path == symbol::DESERIALIZE) {
            if (auto v = parse(cx, attr_name, symbol::DESERIALIZE, nv->lit)) de.insert(nv->path, std::move(*v));
        } else {
            std::string name = symbol::to_string(attr_name);
            cx.error_spanned_by(item, "malformed " + name + " attribute, expected `" + name +
                                          "(serialize = ..., deserialize = ...)`");
            return std::nullopt;
        }
    }
    return std::pair{std::move(ser), std::move(de)};
}

// `rename(...)` or `rename_all(...)`: at most one of each side.
std::optional<SerAndDe<syntax::Lit>> get_renames(const ctxt::Ctxt& cx, symbol::Symbol attr_name,
                                                 const NestedItems& items);

// `rename(...)` on variants and fields: any number of `deserialize`.
struct MultipleRenames {
    std::optional<syntax::Lit> ser;
    std::vector<syntax::Lit> de;
};
std::optional<MultipleRenames> get_multiple_renames(const ctxt::Ctxt& cx, const NestedItems& items);

// `bound(...)`: at most one of each side.
std::optional<SerAndDe<WherePredicates>> get_where_predicates(const ctxt::Ctxt& cx, const NestedItems& items);

// The meta item; a bare literal records "unexpected literal in vorle
// {level} attribute" over itself and gives nothing.
const syntax::Meta* meta_item(const ctxt::Ctxt& cx, const syntax::NestedMeta& nested, std::string_view level);

// "unknown vorle {level} attribute `{key}`" over the key path.
void unknown_attribute(const ctxt::Ctxt& cx, std::string_view level, const syntax::Path& key);

}  // namespace internals::attr
