/*
 * Turns the parts of an attribute into checked values for the code that fills the holders. A
 * single value passes three stages: the literal must be a string, its decoded text is lexed with
 * the literal's span put on the tokens, and the tokens are parsed as the wanted syntax type. The
 * list forms send each side's value through a reader of this kind by way of get_ser_and_de, then
 * settle repeats. The parse_lit_into functions record their own errors in the shared Ctxt, so a
 * nullopt from them is already reported and must not be reported again.
 */
#include "internals/attr_lists.hpp"

#include <algorithm>

#include "internals/debug_str.hpp"
#include "syntax/lex.hpp"

namespace internals::attr {

using symbol::Symbol;

std::optional<NestedItems> get_vorle_meta_items(const ctxt::Ctxt& cx, const syntax::Attribute& attr) {
    // An attribute of another kind gives a present but empty list, so for_each_vorle_item loops
    // over nothing. The nullopt results below are kept for a vorle attribute whose error is
    // already recorded.
    if (!(attr.path == symbol::VORLE)) return NestedItems{};
    auto meta = syntax::parse_meta(attr);
    if (!meta) {
        cx.syntax_error(meta.error());
        return std::nullopt;
    }
    // Only the list form has items to move out; the local meta is not used again on this path.
    if (auto* list = std::get_if<syntax::MetaList>(&meta->v)) return std::move(list->nested);
    cx.error_spanned_by(*meta, "expected #[vorle(...)]");
    return std::nullopt;
}

std::string key_text(const syntax::Path& path) {
    std::string text = syntax::to_string(syntax::tokens_of(path));
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The two names differ inside a list: `rename(serialize = 1)` is reported as a rename attribute
// that expects `serialize = "..."`. The literal is handed back unchanged, so its span stays
// available for later errors.
std::optional<syntax::Lit> get_lit_str2(const ctxt::Ctxt& cx, Symbol attr_name, Symbol meta_item_name,
                                        const syntax::Lit& lit) {
    if (lit.kind == syntax::LitKind::Str) return lit;
    cx.error_spanned_by(lit, "expected vorle " + symbol::to_string(attr_name) + " attribute to be a string: `" +
                                 symbol::to_string(meta_item_name) + " = \"...\"`");
    return std::nullopt;
}

// In the plain form the key is both names, so `with = 1` is told to be `with = "..."`.
std::optional<syntax::Lit> get_lit_str(const ctxt::Ctxt& cx, Symbol attr_name, const syntax::Lit& lit) {
    return get_lit_str2(cx, attr_name, attr_name, lit);
}

// ---------------------------------------------------------------- targets

std::optional<syntax::Path> parse_lit_into_path(const ctxt::Ctxt& cx, Symbol attr_name, const syntax::Lit& lit) {
    auto s = get_lit_str(cx, attr_name, lit);
    if (!s) return std::nullopt;
    auto path = parse_lit_str<syntax::Path>(*s);
    if (path) return std::move(*path);
    // The parser's own message is dropped and the quoted text shown instead; parse_lit_into_where
    // does the opposite.
    cx.error_spanned_by(lit, "failed to parse path: " + debug_str(s->value));
    return std::nullopt;
}

std::optional<syntax::ExprPath> parse_lit_into_expr_path(const ctxt::Ctxt& cx, Symbol attr_name,
                                                         const syntax::Lit& lit) {
    auto s = get_lit_str(cx, attr_name, lit);
    if (!s) return std::nullopt;
    auto path = parse_lit_str<syntax::ExprPath>(*s);
    if (path) return std::move(*path);
    cx.error_spanned_by(lit, "failed to parse path: " + debug_str(s->value));
    return std::nullopt;
}

std::optional<syntax::Type> parse_lit_into_ty(const ctxt::Ctxt& cx, Symbol attr_name, const syntax::Lit& lit) {
    auto s = get_lit_str(cx, attr_name, lit);
    if (!s) return std::nullopt;
    auto ty = parse_lit_str<syntax::Type>(*s);
    if (ty) return std::move(*ty);
    cx.error_spanned_by(lit, "failed to parse type: " + symbol::to_string(attr_name) + " = " + debug_str(s->value));
    return std::nullopt;
}

std::optional<WherePredicates> parse_lit_into_where(const ctxt::Ctxt& cx, Symbol attr_name, Symbol meta_item_name,
                                                    const syntax::Lit& lit) {
    auto s = get_lit_str2(cx, attr_name, meta_item_name, lit);
    if (!s) return std::nullopt;
    // An empty string is still a bound that was given. Returning nullopt here would make the
    // caller apply nothing, as if the item had failed.
    if (s->value.empty()) return WherePredicates{};
    // Built from the decoded value, so escapes are resolved exactly once.
    auto where = parse_lit_str<syntax::WhereClause>(syntax::Lit::str("where " + s->value, s->span()));
    // For the value `T: Clone` the parser was given `where T: Clone`; the added keyword goes no
    // further, as only the predicates are kept.
    if (where) return std::move(where->predicates.items);
    cx.error_spanned_by(lit, where.error().message);
    return std::nullopt;
}

std::optional<LifetimeSet> parse_lit_into_lifetimes(const ctxt::Ctxt& cx, Symbol attr_name, const syntax::Lit& lit) {
    auto s = get_lit_str(cx, attr_name, lit);
    if (!s) return std::nullopt;
    if (s->value.empty()) {
        cx.error_spanned_by(lit, "at least one lifetime must be borrowed");
        return std::nullopt;
    }
    auto parsed = parse_lit_str<BorrowedLifetimesSyntax>(*s);
    if (!parsed) {
        cx.error_spanned_by(lit, "failed to parse borrowed lifetimes: " + debug_str(s->value));
        return std::nullopt;
    }
    LifetimeSet set;
    // insert reports false for a lifetime that is already in the set, so `'a + 'b + 'a` records
    // one error and still gives `'a` and `'b`.
    for (const auto& lifetime : parsed->lifetimes)
        if (!set.insert(lifetime).second)
            cx.error_spanned_by(lit, "duplicate borrowed lifetime `" + lifetime.to_string() + "`");
    return set;
}

// ---------------------------------------------------------------- lexing

namespace {

// Common path of the parse_lit_str specializations. A lexing error returns before the parser runs,
// and the caller gets both kinds of failure through the same Result.
template <class T, class Parse>
syntax::Result<T> parse_spanned(const syntax::Lit& s, Parse parse) {
    auto tokens = spanned_tokens(s);
    if (!tokens) return tokens.error();
    return parse(*tokens);
}

}  // namespace

template <>
syntax::Result<syntax::Path> parse_lit_str(const syntax::Lit& s) {
    return parse_spanned<syntax::Path>(s, [](const syntax::TokenStream& ts) { return syntax::parse_path(ts); });
}

template <>
syntax::Result<syntax::ExprPath> parse_lit_str(const syntax::Lit& s) {
    return parse_spanned<syntax::ExprPath>(s,
                                           [](const syntax::TokenStream& ts) { return syntax::parse_expr_path(ts); });
}

template <>
syntax::Result<syntax::Type> parse_lit_str(const syntax::Lit& s) {
    return parse_spanned<syntax::Type>(s, [](const syntax::TokenStream& ts) { return syntax::parse_type(ts); });
}

template <>
syntax::Result<syntax::WhereClause> parse_lit_str(const syntax::Lit& s) {
    return parse_spanned<syntax::WhereClause>(
        s, [](const syntax::TokenStream& ts) { return syntax::parse_where_clause(ts); });
}

// Wrapping the list in a type of its own is what lets this specialization be chosen by its result
// type, like the others.
template <>
syntax::Result<BorrowedLifetimesSyntax> parse_lit_str(const syntax::Lit& s) {
    return parse_spanned<BorrowedLifetimesSyntax>(
        s, [](const syntax::TokenStream& ts) -> syntax::Result<BorrowedLifetimesSyntax> {
            auto lifetimes = syntax::parse_lifetimes(ts);
            if (!lifetimes) return lifetimes.error();
            return BorrowedLifetimesSyntax{std::move(*lifetimes)};
        });
}

// Tokens lexed from the decoded text have no source position of their own. Respanning makes a
// later error about any of them point at the literal in the user's code.
syntax::Result<syntax::TokenStream> spanned_tokens(const syntax::Lit& s) {
    auto tokens = syntax::lex(s.value);
    if (!tokens) return tokens.error();
    return respan_token_stream(*tokens, s.span());
}

syntax::TokenStream respan_token_stream(const syntax::TokenStream& stream, syntax::Span span) {
    return syntax::respan(stream, span);
}

syntax::TokenTree respan_token_tree(const syntax::TokenTree& token, syntax::Span span) {
    return syntax::respan(token, span);
}

// ---------------------------------------------------------------- lists

namespace {

// Serialize side first; its failure leaves the other side unexamined.
template <class T>
std::optional<SerAndDe<T>> at_most_one_each(std::optional<std::pair<VecAttr<T>, VecAttr<T>>> sides) {
    if (!sides) return std::nullopt;
    // A failed check and an absent side are different things: `rename_all(serialize = "a")` passes
    // both checks and gives a filled ser and an empty de.
    auto ser = sides->first.at_most_one();
    if (!ser) return std::nullopt;
    auto de = sides->second.at_most_one();
    if (!de) return std::nullopt;
    return SerAndDe<T>{std::move(*ser), std::move(*de)};
}

}  // namespace

std::optional<SerAndDe<syntax::Lit>> get_renames(const ctxt::Ctxt& cx, Symbol attr_name, const NestedItems& items) {
    return at_most_one_each(get_ser_and_de<syntax::Lit>(cx, attr_name, items, get_lit_str2));
}

std::optional<MultipleRenames> get_multiple_renames(const ctxt::Ctxt& cx, const NestedItems& items) {
    auto sides = get_ser_and_de<syntax::Lit>(cx, symbol::RENAME, items, get_lit_str2);
    if (!sides) return std::nullopt;
    auto ser = sides->first.at_most_one();
    if (!ser) return std::nullopt;
    // Only serialize is limited to one. `rename(serialize = "a", deserialize = "b", deserialize =
    // "c")` gives `a` for ser and both `b` and `c` for de.
    return MultipleRenames{std::move(*ser), sides->second.get()};
}

// The element type is a whole predicate list, so a second `serialize = "..."` counts as a repeat
// and is not merged into the first.
std::optional<SerAndDe<WherePredicates>> get_where_predicates(const ctxt::Ctxt& cx, const NestedItems& items) {
    return at_most_one_each(get_ser_and_de<WherePredicates>(cx, symbol::BOUND, items, parse_lit_into_where));
}

// The returned pointer points into `nested`, so it is valid only while the list that holds the
// item is alive.
const syntax::Meta* meta_item(const ctxt::Ctxt& cx, const syntax::NestedMeta& nested, std::string_view level) {
    if (const auto* lit = std::get_if<syntax::Lit>(&nested.v)) {
        cx.error_spanned_by(*lit, "unexpected literal in vorle " + std::string(level) + " attribute");
        return nullptr;
    }
    return &std::get<syntax::Meta>(nested.v);
}

void unknown_attribute(const ctxt::Ctxt& cx, std::string_view level, const syntax::Path& key) {
    cx.error_spanned_by(key, "unknown vorle " + std::string(level) + " attribute `" + key_text(key) + "`");
}

}  // namespace internals::attr
