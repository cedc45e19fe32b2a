// libFuzzer target for the lexer, the parsers and the printer. Besides not
// crashing, printing is lossless: what a parsed node prints parses again and
// prints the same (spacing aside). Printing is not the identity on its input
// only where the syntax has nothing to keep (`S<>`, an empty `where`).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "syntax/lex.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace {

bool same_ignoring_spacing(const syntax::TokenStream& a, const syntax::TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a[i];
        const auto& y = b[i];
        if (x.index() != y.index()) return false;
        if (const auto* gx = std::get_if<syntax::Group>(&x)) {
            const auto& gy = std::get<syntax::Group>(y);
            if (gx->delimiter != gy.delimiter || !same_ignoring_spacing(gx->inner(), gy.inner())) return false;
        } else if (const auto* px = std::get_if<syntax::Punct>(&x)) {
            if (px->ch != std::get<syntax::Punct>(y).ch) return false;
        } else if (!(x == y)) {
            return false;
        }
    }
    return true;
}

template <class T>
void check_round_trip(syntax::Result<T> (*parse)(const syntax::TokenStream&), const syntax::TokenStream& input) {
    auto parsed = parse(input);
    if (!parsed) return;
    auto printed = syntax::tokens_of(*parsed);
    if (printed.is_empty()) return;  // a where clause without predicates
    auto again = parse(printed);
    if (!again || !same_ignoring_spacing(syntax::tokens_of(*again), printed)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tokens = syntax::lex(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tokens) return 0;
    check_round_trip(syntax::parse_derive_input, *tokens);
    check_round_trip(syntax::parse_type, *tokens);
    check_round_trip(syntax::parse_path, *tokens);
    check_round_trip(syntax::parse_where_clause, *tokens);
    (void)syntax::parse_expr_path(*tokens);
    (void)syntax::parse_lifetimes(*tokens);
    return 0;
}
