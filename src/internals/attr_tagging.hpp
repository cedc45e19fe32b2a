// The enum representation and the identifier kind, decided from the
// container's holders after all its items are read. Errors span the keys at
// fault, as first written.
#pragma once

#include <string>

#include "internals/attr.hpp"
#include "internals/attr_holders.hpp"
#include "internals/ctxt.hpp"
#include "syntax/ast.hpp"

namespace internals::attr {

// The `struct`, `enum` or `union` keyword of the item.
const syntax::Ident& item_keyword(const syntax::DeriveInput& item);

// Consumes the holders. An internally tagged enum also gets its first tuple
// variant with other than one field reported.
Tagging decide_tag(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, BoolAttr untagged, Attr<std::string> tag,
                   Attr<std::string> content);

IdentifierKind decide_identifier(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, BoolAttr field_identifier,
                                 BoolAttr variant_identifier);

}  // namespace internals::attr
