// Keys read the same way at more than one level, each with the holders it
// fills: `rename_all` (container, variant), `bound` (every level), the
// names of variants and fields (`rename`, `rename(...)`, `alias`) and their
// user functions (`with`, `serialize_with`, `deserialize_with`).
#pragma once

#include <string>

#include "internals/attr.hpp"
#include "internals/attr_holders.hpp"
#include "internals/attr_lists.hpp"

namespace internals::attr {

struct RenameAllHolders {
    const ctxt::Ctxt& cx;
    Attr<case_::RenameRule> ser = Attr<case_::RenameRule>::none(cx, symbol::RENAME_ALL);
    Attr<case_::RenameRule> de = Attr<case_::RenameRule>::none(cx, symbol::RENAME_ALL);

    // `rename_all = "r"`: both rules, serialize first.
    void read(const syntax::MetaNameValue& m);
    // `rename_all(serialize = "r1", deserialize = "r2")`: an unknown rule
    // leaves the other side applied.
    void read(const syntax::MetaList& m);
    RenameRulePair get();
};

struct BoundHolders {
    const ctxt::Ctxt& cx;
    Attr<WherePredicates> ser = Attr<WherePredicates>::none(cx, symbol::BOUND);
    Attr<WherePredicates> de = Attr<WherePredicates>::none(cx, symbol::BOUND);

    void read(const syntax::MetaNameValue& m);  // `bound = "..."`: both sides
    void read(const syntax::MetaList& m);       // `bound(serialize = ..., deserialize = ...)`
};

// The names of a variant or a field. Every deserialize rename is also an alias; only the first one that comes
// becomes the deserialize name.
struct NameHolders {
    const ctxt::Ctxt& cx;
    Attr<std::string> ser = Attr<std::string>::none(cx, symbol::RENAME);
    Attr<std::string> de = Attr<std::string>::none(cx, symbol::RENAME);
    VecAttr<std::string> aliases = VecAttr<std::string>::none(cx, symbol::RENAME);

    void read_rename(const syntax::MetaNameValue& m);  // `rename = "n"`
    void read_rename(const syntax::MetaList& m);       // `rename(serialize = ..., deserialize = ..., ...)`
    void read_alias(const syntax::MetaNameValue& m);   // `alias = "a"`
    Name get(std::string source_name);
};

struct WithHolders {
    const ctxt::Ctxt& cx;
    Attr<syntax::ExprPath> ser = Attr<syntax::ExprPath>::none(cx, symbol::SERIALIZE_WITH);
    Attr<syntax::ExprPath> de = Attr<syntax::ExprPath>::none(cx, symbol::DESERIALIZE_WITH);

    void read_with(const syntax::MetaNameValue& m);  // `with = "m"`: `m::serialize`, `m::deserialize`
    void read_serialize_with(const syntax::MetaNameValue& m);
    void read_deserialize_with(const syntax::MetaNameValue& m);
};

}  // namespace internals::attr
