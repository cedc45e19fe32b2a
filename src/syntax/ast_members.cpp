// The copies, moves and destructors of the syntax tree's sum types, defined
// once here: inline, every source that copies or drops a node would compile
// the variants' visitation over every alternative again. Copy assignment
// copies, then moves; move assignment moves into a temporary, destroys and
// rebuilds in place (the value moved from may be part of this one). The
// variants' own assignments compile every pair of alternatives: for no gain
// here, they took 40% of this file's compile time.
#include "syntax/ast.hpp"

#include <new>

namespace syntax {

#define VORLE_OUT_OF_LINE_MEMBERS_(T)               \
    T::T(const T& other) = default;                 \
    T::T(T&& other) noexcept = default;             \
    T& T::operator=(const T& other) {               \
        if (this != &other) *this = T(other);       \
        return *this;                               \
    }                                               \
    T& T::operator=(T&& other) noexcept {           \
        if (this != &other) {                       \
            T moved(std::move(other));              \
            this->~T();                             \
            ::new (this) T(std::move(moved));       \
        }                                           \
        return *this;                               \
    }                                               \
    T::~T() = default;

TypeParamBound::TypeParamBound() = default;
GenericArgument::GenericArgument() = default;
GenericParam::GenericParam() = default;
PathSegment::PathSegment() = default;

VORLE_OUT_OF_LINE_MEMBERS_(TypeParamBound)
VORLE_OUT_OF_LINE_MEMBERS_(Type)
VORLE_OUT_OF_LINE_MEMBERS_(GenericArgument)
VORLE_OUT_OF_LINE_MEMBERS_(GenericParam)
VORLE_OUT_OF_LINE_MEMBERS_(WherePredicate)
VORLE_OUT_OF_LINE_MEMBERS_(PathSegment)

#undef VORLE_OUT_OF_LINE_MEMBERS_

PathSegment::PathSegment(Ident ident) : ident(std::move(ident)) {}
PathSegment::PathSegment(Ident ident, PathArguments arguments) : ident(std::move(ident)), arguments(std::move(arguments)) {}

}  // namespace syntax
