// What the front end shares between its modules: the derive being expanded
// and the look-through of invisible groups around types.
#pragma once

#include "syntax/ast.hpp"

namespace internals {

enum class Derive { Serialize, Deserialize };

// The type inside any nesting of invisible-delimiter groups (as macro
// substitution makes around `$t:ty`); any other type, parentheses included,
// as it is.
const syntax::Type& ungroup(const syntax::Type& ty);

}  // namespace internals
