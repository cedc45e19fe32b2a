// Enums: the dispatch on the representation, the variant identifier shared
// by the tagged representations, and externally tagged enums.
#pragma once

#include <optional>
#include <vector>

#include "de/parameters.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/attr.hpp"
#include "syntax/token.hpp"

namespace de {

fragment::Fragment deserialize_enum(const Parameters& params, const std::vector<internals::ast::Variant>& variants,
                                    const internals::attr::Container& cattrs);

struct VariantEnum {
    syntax::TokenStream variants_stmt;  // `const VARIANTS`
    fragment::Stmts variant_visitor;    // `__Field` over the kept variants
    std::optional<syntax::TokenStream> accepted;  // `accepted_names` of the kept variants
};
VariantEnum prepare_enum_variant_enum(const std::vector<internals::ast::Variant>& variants,
                                      const internals::attr::Container& cattrs);

fragment::Fragment deserialize_externally_tagged_enum(const Parameters& params,
                                                      const std::vector<internals::ast::Variant>& variants,
                                                      const internals::attr::Container& cattrs);

}  // namespace de
