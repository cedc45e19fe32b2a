// Items nested as deep as the parser reads, one per road of recursion in the
// core (types, bounds, groups, visibilities, attributes, attribute strings),
// for the checks of the stack the core needs at its nesting limit. Used by
// the unit tests and by tools/stack-use.sh.
//
// `deepest` finds the depth at which an item is just inside the limit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/lex.hpp"
#include "syntax/token.hpp"

namespace test::deep {

using syntax::Delimiter;
using syntax::Group;
using syntax::TokenStream;

inline TokenStream lexed(std::string_view text) {
    auto r = syntax::lex(text);
    return r ? *r : TokenStream{};
}

inline std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `before` and `after` around `inner`, in a group of `d`, `n` times:
// `before (before (inner) after) after`.
inline TokenStream wrapped(int n, std::string_view before, Delimiter d, std::string_view after, TokenStream inner) {
    for (int i = 0; i < n; ++i) {
        TokenStream out = lexed(before);
        out.push(Group(d, std::move(inner)));
        out.extend(lexed(after));
        inner = std::move(out);
    }
    return inner;
}

// The item around a field type: once through user functions (the wrappers
// spell the type), once for bound inference.
inline TokenStream with_field(const TokenStream& ty) {
    TokenStream body = lexed("#[vorle(with = \"m\")] pub a:");
    body.extend(ty);
    body.extend(lexed(", pub b:"));
    body.extend(ty);
    TokenStream item = lexed("pub struct S<'a, T: Tr>");
    item.push(Group(Delimiter::Brace, std::move(body)));
    return item;
}

struct Shape {
    const char* name;
    std::function<TokenStream(int)> make;  // the item at a depth
};

inline std::vector<Shape> shapes() {
    using D = Delimiter;
    return {
        {"generic arguments", [](int n) { return with_field(lexed(repeat("Vec<", n) + "T" + repeat(">", n))); }},
        {"references", [](int n) { return with_field(lexed(repeat("&'a mut ", n) + "T")); }},
        {"tuples", [](int n) { return with_field(wrapped(n, "", D::Parenthesis, "", lexed("T,"))); }},
        {"arrays", [](int n) { return with_field(wrapped(n, "", D::Bracket, "", lexed("T; 1"))); }},
        {"invisible groups", [](int n) { return with_field(wrapped(n, "", D::None, "", lexed("T"))); }},
        {"qualified paths", [](int n) { return with_field(lexed(repeat("<", n) + "T" + repeat(" as Tr>::X", n))); }},
        {"function pointers",
         [](int n) { return with_field(wrapped(n, "fn", D::Parenthesis, "-> T", lexed("T"))); }},
        {"trait objects",
         [](int n) { return with_field(lexed(repeat("Box<dyn Tr<X = ", n) + "T" + repeat(">>", n))); }},
        {"parenthesized arguments",
         [](int n) { return with_field(wrapped(n, "Box<dyn Fn", D::Parenthesis, "-> T>", lexed("T"))); }},
        {"bounds", [](int n) {
             TokenStream item = lexed("pub struct S<T: " + repeat("Tr<X: Tr<", n) + "T" + repeat(">>", n) + ">");
             item.push(Group(D::Brace, lexed("pub a: T")));
             return item;
         }},
        {"where clause", [](int n) {
             TokenStream item = lexed("pub struct S<T> where " + repeat("Vec<", n) + "T" + repeat(">", n) + ": Tr");
             item.push(Group(D::Brace, lexed("pub a: T")));
             return item;
         }},
        {"visibility groups", [](int n) {
             TokenStream item = wrapped(n, "", D::None, "", lexed("pub"));
             item.extend(lexed("struct S;"));
             return item;
         }},
        {"attribute lists", [](int n) {
             TokenStream meta = wrapped(n, "a", D::Parenthesis, "", {});
             TokenStream item = lexed("#");
             item.push(Group(D::Bracket, [&] {
                 TokenStream attr = lexed("vorle");
                 attr.push(Group(D::Parenthesis, std::move(meta)));
                 return attr;
             }()));
             item.extend(lexed("pub struct S;"));
             return item;
         }},
        {"attribute strings", [](int n) {
             // Groups in a string nest no deeper than the lexer's limit.
             int groups = n < syntax::max_lex_depth ? n : syntax::max_lex_depth;
             std::string from = repeat("(", groups) + "u8" + repeat(")", groups);
             std::string bound = repeat("Tr<", n) + "u8" + repeat(">", n);
             return lexed("#[vorle(from = \"" + from + "\", into = \"" + from + "\", bound = \"T: " + bound +
                          "\")] pub struct S<T> { pub a: T }");
         }},
    };
}

// Whether the derive refused the item for its nesting.
inline bool too_deep(const TokenStream& out) {
    for (const auto& tt : out) {
        const auto* g = std::get_if<Group>(&tt);
        if (!g) continue;
        for (const auto& inner : g->inner()) {
            const auto* lit = std::get_if<syntax::Literal>(&inner);
            if (lit && lit->value.rfind("nesting deeper than", 0) == 0) return true;
        }
    }
    return false;
}

// The largest depth up to `max` at which `derive` still reads the shape.
template <class Derive>
int deepest(const Shape& shape, Derive derive, int max) {
    int lo = 0, hi = max;  // lo is read, above hi is not
    while (lo < hi) {
        int mid = lo + (hi - lo + 1) / 2;
        if (too_deep(derive(shape.make(mid))))
            hi = mid - 1;
        else
            lo = mid;
    }
    return lo;
}

}  // namespace test::deep
