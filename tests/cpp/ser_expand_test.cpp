// The impl the Serialize derive produces around its body.
#include <gtest/gtest.h>

#include "model_util.hpp"
#include "ser/precondition.hpp"
#include "ser/ser.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace {

// Runs the derive on the source text of one item. If parsing or the derive fails, it records a
// test failure and returns an empty stream, so the caller's comparison still runs.
syntax::TokenStream expand(std::string_view item) {
    auto input = syntax::parse_derive_input(test::toks(item));
    // EXPECT and a separate return, because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(bool(input));
    if (!input) return {};
    auto out = ser::expand_derive_serialize(*input);
    if (const auto* errors = std::get_if<internals::ctxt::Errors>(&out)) {
        ADD_FAILURE() << errors->front().message;
        return {};
    }
    return std::get<syntax::TokenStream>(out);
}

// An error is returned from the enclosing function as it is, without a conversion. `unused_macros`
// is allowed because some bodies, such as that of a unit struct, never use the macro.
constexpr const char* try_macro = R"(
    #[allow(unused_macros)]
    macro_rules! try {
        ($__expr:expr) => {
            match $__expr {
                _vorle::export::Ok(__val) => __val,
                _vorle::export::Err(__err) => { return _vorle::export::Err(__err); }
            }
        }
    }
)";

// The order matters to Rust: a `macro_rules` macro is visible only to the code after it, so it
// precedes the impl. The `const _` block keeps the alias and the macro out of the user's scope.
std::string wrapped(const std::string& alias, const std::string& impl) {
    return "#[doc(hidden)] #[allow(non_upper_case_globals, unused_attributes, unused_qualifications)] const _: () = {" +
           alias + try_macro + impl + "};";
}

const std::string extern_crate = "#[allow(rust_2018_idioms, clippy::useless_attribute)] extern crate vorle as _vorle;";

TEST(SerExpand, TraitImpl) {
    EXPECT_TOKENS(expand("struct Unit;"), wrapped(extern_crate, R"(
        #[automatically_derived]
        impl _vorle::Serialize for Unit {
            fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
            where __S: _vorle::Serializer,
            {
                _vorle::Serializer::serialize_unit_struct(__serializer, "Unit")
            }
        }
    )"));
}

// Only the header and the signature name the `crate` path; the body and the
// inferred bound go through the alias.
TEST(SerExpand, CratePathInTheHeaderOnly) {
    // The default `= u8` is dropped from `impl<T>`, where Rust does not allow defaults.
    EXPECT_TOKENS(expand(R"(#[vorle(crate = "rt::v")] struct N<T = u8>(T);)"), wrapped("use rt::v as _vorle;", R"(
        #[automatically_derived]
        impl<T> rt::v::Serialize for N<T> where T: _vorle::Serialize {
            fn serialize<__S>(&self, __serializer: __S) -> rt::v::export::Result<__S::Ok, __S::Error>
            where __S: rt::v::Serializer,
            {
                _vorle::Serializer::serialize_newtype_struct(__serializer, "N", &self.0)
            }
        }
    )"));
}

// Rust forbids implementing a foreign trait for a foreign type, so a remote derive gives the
// mirror an inherent function that takes the remote value as `__self`. The match on None does
// nothing at run time; it mentions the mirror's constructor and field, which nothing else would
// use.
TEST(SerExpand, RemoteInherentImpl) {
    EXPECT_TOKENS(expand(R"(#[vorle(remote = "a::R")] pub struct M<T> { x: T })"), wrapped(extern_crate, R"(
        impl<T> M<T> where T: _vorle::Serialize {
            pub fn serialize<__S>(__self: &a::R<T> , __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
            where __S: _vorle::Serializer,
            {
                match _vorle::export::None::<M<T> > { _vorle::export::Some(M { x : ref __v0 }) => {} _ => {} }
                let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "M", false as usize + 1));
                try!(_vorle::ser::SerializeStruct::serialize_field(
                    &mut __vorle_state, "x", _vorle::private::ser::constrain::<T>(&__self.x)));
                _vorle::ser::SerializeStruct::end(__vorle_state)
            }
        }
    )"));
}

// A newtype struct always writes its field, so its type is bounded even when
// the field says it is skipped; a serialize function still spares it.
TEST(SerExpand, NewtypeFieldIsBoundedWhateverItsSkipFlags) {
    // An empty `where` means no bound is inferred. T2 differs from the first row by a second
    // field, which makes it a tuple struct, where a skipped field is really left out.
    struct Case {
        const char* item;
        const char* where;
    } cases[] = {
        {"struct N<T>(#[vorle(skip_serializing)] T);", "where T: _vorle::Serialize"},
        {"struct N<T>(#[vorle(skip)] T);", "where T: _vorle::Serialize"},
        {R"(struct N<T>(#[vorle(skip_serializing, serialize_with = "f")] T);)", ""},
        {R"(struct N<T>(#[vorle(skip_serializing, bound = "T: X")] T);)", "where T: X"},
        {"struct T2<T>(#[vorle(skip_serializing)] T, u8);", ""},
        {"enum E<T> { N(#[vorle(skip_serializing)] T) }", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto m = test::model_of(c.item);
        // ASSERT, since `m.cont` is dereferenced next.
        ASSERT_TRUE(m.cont && m.errors.empty());
        auto g = ser::build_generics(*m.cont);
        EXPECT_TOKENS(syntax::tokens_of(syntax::WhereClauseOf{&g}), c.where);
    }
}

}  // namespace
