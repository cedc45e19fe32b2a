/*
 * Makes errors that span a run of tokens and renders them as a `compile_error!` call.
 */
#include "syntax/error.hpp"

namespace syntax {

Error Error::spanned(const TokenStream& tokens, std::string message) {
    Span start = tokens.is_empty() ? call_site : span_of(tokens.front());
    Span end = tokens.size() < 2 ? start : span_of(tokens.back());
    return Error{std::move(message), start, end};
}

TokenStream Error::to_compile_error() const {
    TokenStream body;
    body.push(Literal::string(message, end));
    TokenStream out;
    out.push(make_ident("compile_error", start));
    out.push(make_punct('!', Spacing::Alone, start));
    // With braces, the call can stand as an item without a semicolon after it.
    out.push(Group(Delimiter::Brace, std::move(body), end));
    return out;
}

}  // namespace syntax
