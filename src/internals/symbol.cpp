/*
 * Compares through the path's sole identifier; a raw `r#tag` never equals `tag`.
 */
#include "internals/symbol.hpp"

namespace internals::symbol {

bool operator==(const syntax::Path& path, Symbol word) {
    const syntax::Ident* ident = path.get_ident();
    return ident != nullptr && !ident->raw && ident->text == word.text;
}

}  // namespace internals::symbol
