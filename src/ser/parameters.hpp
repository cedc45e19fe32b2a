// What every Serialize generator needs to know about the value it writes.
#pragma once

#include <string>

#include "internals/ast.hpp"
#include "syntax/ast.hpp"

namespace ser {

struct Parameters {
    // `self`, or `__self` in the inherent impl of a `remote` mirror.
    syntax::Ident self_ident;
    // The `remote` path, else the container's identifier.
    syntax::Path target_path;
    // The impl generics after bound inference.
    syntax::Generics generics;
    bool is_remote = false;
    bool is_packed = false;

    static Parameters new_(const internals::ast::Container& cont);

    // The identifier of the last segment of `target_path`, never a rename.
    std::string type_name() const;
};

}  // namespace ser
