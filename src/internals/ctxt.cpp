/*
 * Keeps the errors in an optional that is engaged while collecting and emptied by `check`;
 * recording or checking after that panics.
 */
#include "internals/ctxt.hpp"

#include <exception>

#include "panic.hpp"

namespace internals::ctxt {

Ctxt::Ctxt() : errors_(Errors{}), uncaught_at_creation_(std::uncaught_exceptions()) {}

Ctxt::~Ctxt() noexcept(false) {
    if (errors_ && std::uncaught_exceptions() == uncaught_at_creation_) panic("forgot to check for errors");
}

void Ctxt::record(syntax::Error error) const {
    if (!errors_) panic("error recorded after the collector was checked");
    errors_->push_back(std::move(error));
}

Errors Ctxt::check() {
    if (!errors_) panic("the collector was checked twice");
    Errors errors = std::move(*errors_);
    // Moving the vector out leaves the optional engaged, so only this reset satisfies the
    // destructor.
    errors_.reset();
    return errors;
}

}  // namespace internals::ctxt
