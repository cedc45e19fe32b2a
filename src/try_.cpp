/*
 * Builds the tokens of a `macro_rules!` macro that yields the value of an Ok and returns an Err
 * from the enclosing function without converting it.
 */
#include "try_.hpp"

#include "syntax/quote.hpp"

namespace try_ {

syntax::TokenStream replacement() {
    return QUOTE(R"(
        #[allow(unused_macros)]
        macro_rules! try {
            ($__expr:expr) => {
                match $__expr {
                    _vorle::export::Ok(__val) => __val,
                    _vorle::export::Err(__err) => {
                        return _vorle::export::Err(__err);
                    }
                }
            }
        }
    )");
}

}  // namespace try_
