// The Deserialize bodies that need no visitor (transparent, from, try_from)
// and the deserialize-with wrappers, token for token.
#include <gtest/gtest.h>

#include <string>

#include "de/body.hpp"
#include "de/parameters.hpp"
#include "de/wrap.hpp"
#include "fragment.hpp"
#include "model_util.hpp"
#include "ser_util.hpp"
#include "syntax/print.hpp"
#include "test_util.hpp"

namespace {

using internals::Derive;

// Builds the statements of `deserialize` for one item. The body is generated only from a model
// without errors; otherwise the failed expectation is recorded and an empty stream returned.
syntax::TokenStream de_body_of(const char* item) {
    auto m = test::model_of(item, Derive::Deserialize);
    EXPECT_TRUE(m.errors.empty()) << (m.errors.empty() ? "" : m.errors.front().message);
    if (!m.cont || !m.errors.empty()) return {};
    auto params = de::Parameters::new_(*m.cont);
    return syntax::tokens_of(fragment::Stmts{de::deserialize_body(*m.cont, params)});
}

// A transparent struct deserializes its one field and rebuilds the struct around it in a closure,
// so the other fields need values too: a marker gets `PhantomData`, a named default is called as
// `make()`, and the rest use `Default`. Tuple fields are filled by position, as in `W { 0:
// __transparent }`, so one form serves both kinds of struct. `from` cannot fail and uses `map`;
// `try_from` can, so it uses `and_then` and turns its error into the deserializer's. A conversion
// also takes precedence over `field_identifier`.
TEST(DeBody, TransparentFromAndTryFrom) {
    struct Case {
        const char* item;
        const char* body;
    } cases[] = {
        {"#[vorle(transparent)] struct W(u32);", R"(
            _vorle::export::Result::map(_vorle::Deserialize::deserialize(__deserializer),
                |__transparent| W { 0: __transparent })
        )"},
        {R"(#[vorle(transparent)] struct S<T> {
                value: T,
                #[vorle(skip)] cache: u8,
                marker: PhantomData<T>,
                #[vorle(skip, default = "make")] made: u8,
                #[vorle(default)] defaulted: Option<u8>,
            })",
         R"(
            _vorle::export::Result::map(_vorle::Deserialize::deserialize(__deserializer),
                |__transparent| S {
                    value: __transparent,
                    cache: _vorle::export::Default::default(),
                    marker: _vorle::export::PhantomData,
                    made: make(),
                    defaulted: _vorle::export::Default::default()
                })
        )"},
        {R"(#[vorle(transparent)] struct S { #[vorle(deserialize_with = "f::g")] value: u8 })", R"(
            _vorle::export::Result::map(f::g(__deserializer), |__transparent| S { value: __transparent })
        )"},
        // The remote type is built directly, also when a field has a getter.
        {R"(#[vorle(transparent, remote = "o::Wrap")] struct WrapDef { #[vorle(getter = "o::get")] value: u8 })", R"(
            _vorle::export::Result::map(_vorle::Deserialize::deserialize(__deserializer),
                |__transparent| o::Wrap { value: __transparent })
        )"},
        {R"(#[vorle(from = "Raw<T>")] struct S<T> { a: T })", R"(
            _vorle::export::Result::map(<Raw<T> as _vorle::Deserialize>::deserialize(__deserializer),
                _vorle::export::From::from)
        )"},
        {R"(#[vorle(from = "String", field_identifier)] enum K { A, B })", R"(
            _vorle::export::Result::map(<String as _vorle::Deserialize>::deserialize(__deserializer),
                _vorle::export::From::from)
        )"},
        {R"(#[vorle(try_from = "u16")] struct Small(u8);)", R"(
            _vorle::export::Result::and_then(<u16 as _vorle::Deserialize>::deserialize(__deserializer),
                |v| _vorle::export::TryFrom::try_from(v).map_err(_vorle::de::Error::custom))
        )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TOKENS(de_body_of(c.item), c.body);
    }
}

// A skipped field has no default of its own under a container default; it
// reads the container default, made once inside the closure. A field without
// any default keeps the marker value.
TEST(DeBody, TransparentSkippedFieldsReadTheContainerDefault) {
    // `a` and `b` are read from a single `__default`, so the container default is built once
    // however many fields are skipped. The binding names its type, `S<T>`, because
    // `Default::default()` alone would not say what to make. The marker is written directly and
    // not read from the default.
    EXPECT_TOKENS(de_body_of(R"(#[vorle(transparent, default)] struct S<T> {
            #[vorle(skip)] a: u8,
            value: T,
            #[vorle(skip_deserializing)] b: u8,
            marker: PhantomData<T>,
        })"),
                  R"(
        _vorle::export::Result::map(_vorle::Deserialize::deserialize(__deserializer), |__transparent| {
            let __default: S<T> = _vorle::export::Default::default();
            S { a: __default.a, value: __transparent, b: __default.b, marker: _vorle::export::PhantomData }
        })
    )");
    // With a named default the function is called in place of `Default::default()`. The raw name
    // `r#a` must be kept on both sides, in the field being set and in the read from `__default`.
    EXPECT_TOKENS(de_body_of(R"(#[vorle(transparent, default = "make")] struct S { #[vorle(skip)] r#a: u8, b: u16 })"),
                  R"(
        _vorle::export::Result::map(_vorle::Deserialize::deserialize(__deserializer), |__transparent| {
            let __default: S = make();
            S { r#a: __default.r#a, b: __transparent }
        })
    )");
    // No skipped field: the container default is not made.
    EXPECT_TOKENS(de_body_of(R"(#[vorle(transparent, default)] struct S { value: u8 })"), R"(
        _vorle::export::Result::map(_vorle::Deserialize::deserialize(__deserializer),
            |__transparent| S { value: __transparent })
    )");
}

// If the field's type does not implement the trait, the Rust compiler should point at the field
// and not at the derive. The generated path therefore carries the span of the field's first token,
// which can be an attribute, `pub`, the name or the type. In the last case `skip` is 13, `u8` 14
// and the comma 15, which puts `pub` at 16.
TEST(DeBody, TransparentCallCarriesTheFieldSpan) {
    struct Case {
        const char* item;
        syntax::Span field_start;
    } cases[] = {
        // #=1 [..]=2 vorle=3 (..)=4 transparent=5 struct=6 W=7 {}=8 a=9
        {"#[vorle(transparent)] struct W { a: u8 }", 9},
        // ()=8 u32=9
        {"#[vorle(transparent)] struct W(u32);", 9},
        // The second field: skip's attribute starts at 9, `pub` at 16.
        {"#[vorle(transparent)] struct W(#[vorle(skip)] u8, pub u32);", 16},
    };
    const char* path = "_vorle::Deserialize::deserialize";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto found = test::spans_of_runs(de_body_of(c.item), path);
        ASSERT_EQ(found.size(), 1u);
        // The whole path shares the field's start span, so the expected list repeats that number
        // once per token.
        EXPECT_EQ(found[0], std::vector<syntax::Span>(test::toks(path).size(), c.field_start));
    }
    // The user's function keeps the attribute string's span.
    auto body = de_body_of(R"(#[vorle(transparent)] struct W { #[vorle(deserialize_with = "f")] a: u8 })");
    // With a function of the user's, the trait path is not generated at all. Counting on from `{}`
    // at 8, the attribute's `#` is 9, `deserialize_with` 13, `=` 14 and the string 15, so an
    // unknown function is reported at the string that names it.
    EXPECT_TRUE(test::spans_of_runs(body, path).empty());
    auto f = test::spans_of_runs(body, "f");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0], syntax::Span{15});
}

// Keeps the model beside the parameters made from it, because the tests go on to take field types
// and variants from that same model. The parameters stay empty when the item has errors.
struct WrapperOf {
    test::Model m;
    std::optional<de::Parameters> params;
};

// Callers must assert that `params` is set before using it, since a faulty item is reported here
// without ending the calling test.
WrapperOf params_of(const char* item) {
    WrapperOf w{test::model_of(item, Derive::Deserialize), std::nullopt};
    EXPECT_TRUE(w.m.errors.empty()) << (w.m.errors.empty() ? "" : w.m.errors.front().message);
    if (w.m.cont && w.m.errors.empty()) w.params = de::Parameters::new_(*w.m.cont);
    return w;
}

// The text must parse as an expression path, because the result is dereferenced straight away.
syntax::ExprPath path_of(const char* text) {
    auto p = syntax::parse_expr_path(test::toks(text));
    EXPECT_TRUE(bool(p));
    return *p;
}

// A deserialize function is not a type, but the visitor code needs something that implements
// `Deserialize`, so the call is wrapped in a local struct. The struct repeats the item's generics
// with `'de` in front. Rust rejects parameters that no field uses, which is why `phantom` mentions
// `S<T>` and `lifetime` mentions `'de`; `value` is a plain `u32` and would use neither.
TEST(DeWrap, FieldWrapper) {
    auto w = params_of("struct S<T> { a: T, b: u32 }");
    ASSERT_TRUE(w.params);
    const auto& b = w.m.cont->data.fields[1];
    auto wrap = de::wrap_deserialize_field_with(*w.params, *b.ty, path_of("with"));
    EXPECT_TOKENS(wrap.wrapper, R"(
        struct __DeserializeWith<'de, T> where T: _vorle::Deserialize<'de> {
            value: u32,
            phantom: _vorle::export::PhantomData<S<T> >,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de, T> _vorle::Deserialize<'de> for __DeserializeWith<'de, T> where T: _vorle::Deserialize<'de> {
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where __D: _vorle::Deserializer<'de>,
            {
                _vorle::export::Ok(__DeserializeWith {
                    value: try!(with(__deserializer)),
                    phantom: _vorle::export::PhantomData,
                    lifetime: _vorle::export::PhantomData,
                })
            }
        }
    )");
    EXPECT_TOKENS(wrap.wrapper_ty, "__DeserializeWith<'de, T>");
}

// The borrowed lifetimes of the item decide what happens to `'de`. A `&'static str` field can only
// come from input that lives as long, so `'static` takes the place of `'de` and the wrapper has no
// lifetime parameter. This holds for the whole item, even though the wrapped field is the `u8`.
// Ordinary borrows keep `'de` and require it to outlive each of them, as in `'de: 'a + 'b`.
TEST(DeWrap, StaticAndBorrowedLifetimes) {
    auto st = params_of("struct S { s: &'static str, n: u8 }");
    ASSERT_TRUE(st.params);
    auto wrap = de::wrap_deserialize_field_with(*st.params, *st.m.cont->data.fields[1].ty, path_of("with"));
    EXPECT_TOKENS(wrap.wrapper, R"(
        struct __DeserializeWith {
            value: u8,
            phantom: _vorle::export::PhantomData<S>,
            lifetime: _vorle::export::PhantomData<&'static ()>,
        }
        impl _vorle::Deserialize<'static> for __DeserializeWith {
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where __D: _vorle::Deserializer<'static>,
            {
                _vorle::export::Ok(__DeserializeWith {
                    value: try!(with(__deserializer)),
                    phantom: _vorle::export::PhantomData,
                    lifetime: _vorle::export::PhantomData,
                })
            }
        }
    )");
    EXPECT_TOKENS(wrap.wrapper_ty, "__DeserializeWith");

    auto bo = params_of("struct S<'a, 'b> { a: &'a str, b: &'b str }");
    ASSERT_TRUE(bo.params);
    auto ty = test::toks("&'a str");
    auto w2 = de::wrap_deserialize_with(*bo.params, ty, path_of("with"));
    // Just the struct header is looked for, as the rest has been compared in full already. Both
    // sides go through the same printer, so spacing cannot make them differ.
    auto split = syntax::to_string(w2.wrapper);
    EXPECT_NE(split.find(syntax::to_string(test::toks("struct __DeserializeWith<'de: 'a + 'b, 'a, 'b>"))),
              std::string::npos)
        << split;
    EXPECT_TOKENS(w2.wrapper_ty, "__DeserializeWith<'de, 'a, 'b>");
}

// A variant's function returns all field values at once, and the closure spreads them over the
// variant. No fields give `()`, and `__wrap` goes unused. One field gives `(u8)`, which in Rust is
// just `u8` in parentheses, so it is read as `__wrap.value`. Two or more make a real tuple, read
// as `.0` and `.1`. Skipped fields are not left out: the `u16` in T is part of the tuple. The
// closure keeps the variant's own style, down to `Empty {}` and `Nothing()`.
TEST(DeWrap, VariantUnwrapClosures) {
    auto w = params_of(R"(enum E {
        U,
        N(u8),
        T(u8, #[vorle(skip)] u16),
        One { a: u8 },
        Two { a: u8, b: u16 },
        Empty {},
        Nothing(),
    })");
    ASSERT_TRUE(w.params);
    struct Case {
        std::size_t variant;
        const char* value_ty;
        const char* unwrap;
    } cases[] = {
        {0, "()", "|__wrap| E::U"},
        {1, "(u8)", "|__wrap| E::N(__wrap.value)"},
        {2, "(u8, u16)", "|__wrap| E::T(__wrap.value.0, __wrap.value.1)"},
        {3, "(u8)", "|__wrap| E::One { a: __wrap.value }"},
        {4, "(u8, u16)", "|__wrap| E::Two { a: __wrap.value.0, b: __wrap.value.1 }"},
        {5, "()", "|__wrap| E::Empty {}"},
        {6, "()", "|__wrap| E::Nothing()"},
    };
    for (const auto& c : cases) {
        const auto& variant = w.m.cont->data.variants[c.variant];
        SCOPED_TRACE(syntax::ident_text(variant.ident));
        auto wrap = de::wrap_deserialize_variant_with(*w.params, variant, path_of("with"));
        EXPECT_TOKENS(wrap.unwrap_fn, c.unwrap);
        // The wrapper's type depends on the enum's generics and not on the variant. The enum has
        // none, so `'de` is the only parameter throughout.
        EXPECT_TOKENS(wrap.wrapper_ty, "__DeserializeWith<'de>");
        // The field name in front and the comma behind pin down the whole type, so `(u8)` cannot
        // match the start of a longer one.
        auto value = "value: " + std::string(c.value_ty) + ",";
        EXPECT_NE(syntax::to_string(wrap.wrapper).find(syntax::to_string(test::toks(value.c_str()))),
                  std::string::npos);
    }
}

}  // namespace
