// Expressions are not parsed: discriminants, const arguments and defaults
// are kept as the balanced tokens that make them up.
#include "syntax/grammar.hpp"

namespace syntax {

Expr parse_expr_tokens(Cursor& c, bool stop_at_gt) {
    Expr e;
    // Open angle brackets of a turbofish (`f::<A, B>()`) or of a qualified
    // path at the start (`<T as Tr<A, B>>::C`), whose commas do not end the
    // expression.
    std::size_t angle = 0;
    bool start = true;
    auto take = [&](std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) e.tokens.push(c.bump());
        start = false;
    };
    while (!c.eof()) {
        if (angle == 0 && (c.peek_punct(',') || (stop_at_gt && c.peek_punct('>')))) break;
        if (c.peek_op("->")) {
            take(2);
        } else if (c.peek_op("::") && c.peek_punct('<', 2)) {
            ++angle;
            take(3);
        } else {
            if (c.peek_punct('<') && (start || angle > 0)) ++angle;
            if (c.peek_punct('>') && angle > 0) --angle;
            take(1);
        }
    }
    if (e.tokens.is_empty()) c.fail("expression");
    return e;
}

}  // namespace syntax
