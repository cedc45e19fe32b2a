// Models built from Rust text for the front-end tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "internals/ast.hpp"
#include "syntax/parse.hpp"
#include "test_util.hpp"

namespace test {

// The parsed item stays where it is: the model points into it.
struct Model {
    std::unique_ptr<syntax::DeriveInput> item;
    std::optional<internals::ast::Container> cont;
    internals::ctxt::Errors errors;

    std::vector<std::string> messages() const { return test::messages(errors); }
};

inline Model model_of(const syntax::TokenStream& tokens, internals::Derive derive = internals::Derive::Serialize) {
    Model m;
    auto parsed = syntax::parse_derive_input(tokens);
    if (!parsed) {
        ADD_FAILURE() << "fixture does not parse: " << parsed.error().message;
        return m;
    }
    m.item = std::make_unique<syntax::DeriveInput>(std::move(*parsed));
    internals::ctxt::Ctxt cx;
    m.cont = internals::ast::Container::from_ast(cx, *m.item, derive);
    m.errors = cx.check();
    return m;
}

// Every token numbered from 1, so that spans tell input tokens apart.
inline Model model_of(std::string_view text, internals::Derive derive = internals::Derive::Serialize) {
    return model_of(numbered(text), derive);
}

}  // namespace test
