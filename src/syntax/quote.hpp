// The quasi-quoting token builder. A template is Rust text in which `#name`
// interpolates a value and `#( ... ) sep *` repeats its contents once per
// element of the lists named inside, with the optional one-token separator
// between elements. A `#` followed by anything else is a plain `#`.
//
//     QUOTE("impl #impl_generics _vorle::Serialize for #ident #ty_generics { #(#arms)* }",
//           VAR(impl_generics), VAR(ident), VAR(ty_generics), VAR(arms))
//
// Spelled-out tokens carry the call-site span (QUOTE_SPANNED: the given
// span); interpolated tokens keep their own. Each QUOTE site lexes its text
// once, on first use; the parsed template is immutable afterwards.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "syntax/print.hpp"
#include "syntax/token.hpp"

namespace syntax {

namespace quote_detail {
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
}  // namespace quote_detail

// One named value for a template. Holds a reference: it lives only for the
// expansion call it is passed to.
class Arg {
public:
    template <class T>
    Arg(std::string_view name, const T& value) : name_(name), obj_(&value) {
        if constexpr (quote_detail::is_vector<T>::value) {
            len_ = [](const void* o) { return static_cast<const T*>(o)->size(); };
            emit_ = [](const void* o, std::size_t i, TokenStream& out) {
                using syntax::to_tokens;
                to_tokens((*static_cast<const T*>(o))[i], out);
            };
        } else {
            emit_ = [](const void* o, std::size_t, TokenStream& out) {
                using syntax::to_tokens;
                to_tokens(*static_cast<const T*>(o), out);
            };
        }
    }

    std::string_view name() const { return name_; }
    bool is_list() const { return len_ != nullptr; }
    std::size_t len() const { return len_(obj_); }
    void emit(std::size_t i, TokenStream& out) const { emit_(obj_, i, out); }

private:
    std::string_view name_;
    const void* obj_;
    std::size_t (*len_)(const void*) = nullptr;
    void (*emit_)(const void*, std::size_t, TokenStream&) = nullptr;
};

class Template {
public:
    explicit Template(std::string_view text);
    TokenStream expand(std::initializer_list<Arg> args, Span span = call_site) const;

    struct Node {
        enum class Kind { Token, Var, Group, Repeat };
        Kind kind = Kind::Token;
        TokenTree token;                 // Token
        std::string name;                // Var
        Delimiter delimiter{};           // Group
        std::vector<Node> children;      // Group, Repeat
        // Group: the whole group as lexed, if nothing in it is interpolated;
        // call-site expansions share it instead of building it again.
        std::optional<TokenTree> fixed;
        std::vector<TokenTree> separator;  // Repeat: zero or one token
        std::vector<std::string> vars;   // Repeat: the names used inside
    };

private:
    std::vector<Node> nodes_;
};

}  // namespace syntax

#define VORLE_TEMPLATE_(text)                            \
    ([]() -> const ::syntax::Template& {                 \
        static const ::syntax::Template template_(text); \
        return template_;                                \
    }())

#define QUOTE(text, ...) VORLE_TEMPLATE_(text).expand({__VA_ARGS__})
#define QUOTE_SPANNED(span, text, ...) VORLE_TEMPLATE_(text).expand({__VA_ARGS__}, (span))
// `VAR(x)` binds the template name `#x` to the variable x.
#define VAR(x) ::syntax::Arg(#x, (x))
