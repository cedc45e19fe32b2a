// Attributes read as meta trees: `path`, `path(nested, ...)`, `path = lit`.
#pragma once

#include <variant>

#include "syntax/ast.hpp"
#include "syntax/error.hpp"
#include "syntax/lit.hpp"

namespace syntax {

struct NestedMeta;

struct MetaList {
    Path path;
    Span paren = call_site;
    Punctuated<NestedMeta, Comma> nested;
};

struct MetaNameValue {
    Path path;
    Eq eq;
    Lit lit;
};

struct Meta {
    std::variant<Path, MetaList, MetaNameValue> v;
    const Path& path() const;
};

struct NestedMeta {
    std::variant<Meta, Lit> v;
};

void to_tokens(const MetaList& m, TokenStream& out);
void to_tokens(const MetaNameValue& m, TokenStream& out);
void to_tokens(const Meta& m, TokenStream& out);
void to_tokens(const NestedMeta& m, TokenStream& out);

// Meta paths have no generic arguments; their segments may be keywords
// (`crate`, `type`) or raw identifiers. A literal or path wrapped in an
// invisible group, as macros pass them, is looked through.
Result<Meta> parse_meta(const Attribute& attr);

}  // namespace syntax
