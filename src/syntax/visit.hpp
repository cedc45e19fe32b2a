// A read-only visitor over types. Override visit_field, visit_path or
// visit_macro; the *_default functions are the default walk, callable from an
// override to continue into a node. Lifetimes and expressions (array lengths,
// const arguments) are not visited.
#pragma once

#include "syntax/ast.hpp"

namespace syntax {

class Visit {
public:
    virtual ~Visit() = default;
    virtual void visit_field(const Field& f);
    virtual void visit_type(const Type& t);
    virtual void visit_path(const Path& p);
    virtual void visit_macro(const Macro& m);
};

void visit_field_default(Visit& v, const Field& f);  // visits the type only
void visit_type_default(Visit& v, const Type& t);
void visit_path_default(Visit& v, const Path& p);
void visit_path_arguments_default(Visit& v, const PathArguments& a);
void visit_bound_default(Visit& v, const TypeParamBound& b);

}  // namespace syntax
