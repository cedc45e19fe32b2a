/*
 * Follows nested groups iteratively; the returned reference points into the argument's own tree.
 */
#include "internals/internals.hpp"

namespace internals {

const syntax::Type& ungroup(const syntax::Type& ty) {
    const syntax::Type* t = &ty;
    while (const auto* g = t->get_if<syntax::TypeGroup>()) t = &*g->elem;
    return *t;
}

}  // namespace internals
