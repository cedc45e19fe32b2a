// The error collector of one expansion: every problem in the user's input is
// recorded here and processing goes on, so that one derive call reports all
// of them. Recording goes through a shared (const) reference.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "syntax/error.hpp"
#include "syntax/print.hpp"

namespace internals::ctxt {

using Errors = std::vector<syntax::Error>;

class Ctxt {
public:
    Ctxt();
    Ctxt(const Ctxt&) = delete;
    Ctxt& operator=(const Ctxt&) = delete;
    // Panics with "forgot to check for errors" when `check` never ran, unless
    // another panic is already unwinding.
    ~Ctxt() noexcept(false);

    // Spans from the first to the last token tree of the printed object.
    template <class T>
    void error_spanned_by(const T& object, const std::string& message) const {
        record(syntax::Error::spanned_by(object, message));
    }
    void syntax_error(syntax::Error error) const { record(std::move(error)); }

    // Ends collection: the errors in recording order, empty on success.
    Errors check();

private:
    void record(syntax::Error error) const;

    mutable std::optional<Errors> errors_;
    int uncaught_at_creation_;
};

}  // namespace internals::ctxt
