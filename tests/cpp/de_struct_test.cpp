// The Deserialize bodies of structs and of tuple and struct variants: a few
// token sequences pinned exactly, and the spans of the runtime calls made for
// one field. What the code does is tested through the compiler in
// tests/rust/de_e2e.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "de/map.hpp"
#include "de/parameters.hpp"
#include "de/struct.hpp"
#include "de/tuple.hpp"
#include "model_util.hpp"
#include "ser_util.hpp"
#include "syntax/print.hpp"

namespace {

using syntax::Span;

// The generators take the container's fields and attributes together with the generics worked out
// from it, so both are kept in one value for the tests that call a generator directly.
struct Built {
    test::Model m;
    de::Parameters params;
};

Built build(std::string_view item) {
    auto m = test::model_of(item, internals::Derive::Deserialize);
    EXPECT_TRUE(m.cont && m.errors.empty()) << item;
    auto params = de::Parameters::new_(*m.cont);
    return Built{std::move(m), std::move(params)};
}

// Renders a fragment as the statements of a function body. The sequences expected below therefore
// begin at their first statement, with no braces around them.
syntax::TokenStream stmts(const fragment::Fragment& f) { return syntax::tokens_of(fragment::Stmts{f}); }

// The body of a struct by its declared style; for an enum, of its first
// variant as an externally tagged one.
syntax::TokenStream body_of(std::string_view item) {
    auto b = build(item);
    // An empty stream contains none of the expected tokens, so a caller fails on its comparison as
    // well as on the expectation in `build`.
    if (!b.m.cont) return {};
    const auto& cont = *b.m.cont;
    if (cont.data.is_enum()) {
        // Further variants are not generated, but they still matter: `cont.attrs` belongs to the
        // whole enum, so a flattened field in a second variant changes the body made for the
        // first. `StructDispatch` relies on this.
        const auto& v = cont.data.variants[0];
        // The null deserializer argument selects the externally tagged form, in which the body
        // reads from `__variant`. `GivenDeserializerIsReadAsItComes` passes a token stream there
        // instead and gets different calls.
        if (v.style == internals::ast::Style::Struct)
            return stmts(de::deserialize_struct(&v.ident, b.params, v.fields, cont.attrs, nullptr,
                                                de::InUntaggedEnum::No));
        return stmts(de::deserialize_tuple(&v.ident, b.params, v.fields, cont.attrs, nullptr));
    }
    // The null first argument means there is no variant: the value is built by the struct's own
    // name and the body reads from `__deserializer`.
    switch (cont.data.style) {
        case internals::ast::Style::Unit: return stmts(de::deserialize_unit_struct(b.params, cont.attrs));
        case internals::ast::Style::Struct:
            return stmts(de::deserialize_struct(nullptr, b.params, cont.data.fields, cont.attrs, nullptr,
                                                de::InUntaggedEnum::No));
        // Takes newtype structs as well as longer tuples. For `struct N(u8);` the same generator
        // dispatches to `deserialize_newtype_struct`, which is why the tests need no separate
        // branch for that style.
        default: return stmts(de::deserialize_tuple(nullptr, b.params, cont.data.fields, cont.attrs, nullptr));
    }
}

syntax::TokenStream visit_map_of(std::string_view item) {
    auto b = build(item);
    if (!b.m.cont) return {};
    const auto& cont = *b.m.cont;
    return stmts(
        de::deserialize_map(de::construct_path(b.params, nullptr), b.params, cont.data.fields, cont.attrs, nullptr));
}

using test::contains;

// The visitor value of a type without parameters.
std::string visitor(const std::string& type) {
    // Only the marker names the type; the lifetime marker is left to inference from the
    // declaration of `__Visitor`. The text has to follow the token order of the generated literal,
    // as callers splice it into longer sequences.
    return "__Visitor { marker: _vorle::export::PhantomData::<" + type +
           ">, lifetime: _vorle::export::PhantomData, }";
}

TEST(DeStructBody, UnitStructVisitorIsGeneric) {
    // The rename reaches only the name handed to the deserializer, "u", while the `expecting` text
    // keeps the Rust name `U`. The const parameter is declared in full after `struct` and `impl`
    // but used as a bare `N` in type position. The `lifetime` marker is needed because Rust
    // rejects a struct whose lifetime parameter appears in no field.
    EXPECT_TOKENS(body_of(R"(#[vorle(rename = "u")] struct U<const N: usize>;)"), R"(
        struct __Visitor<'de, const N: usize> {
            marker: _vorle::export::PhantomData<U<N> >,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de, const N: usize> _vorle::de::Visitor<'de> for __Visitor<'de, N> {
            type Value = U<N> ;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "unit struct U")
            }
            #[inline]
            fn visit_unit<__E>(self) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error,
            {
                _vorle::export::Ok(U)
            }
        }
        _vorle::Deserializer::deserialize_unit_struct(__deserializer, "u", __Visitor {
            marker: _vorle::export::PhantomData::<U<N> >,
            lifetime: _vorle::export::PhantomData,
        })
    )");
}

TEST(DeStructBody, TupleStruct) {
    // The number given to `invalid_length` is how many elements were read before the input ended:
    // 0 when the first is missing, 1 when the second is. The text beside it tells how many were
    // expected. Two fields are also too many for a newtype, so the dispatch goes to
    // `deserialize_tuple_struct` with the length 2.
    EXPECT_TOKENS(body_of("struct Pair(u8, String);"), R"(
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<Pair>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = Pair;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "tuple struct Pair")
            }
            #[inline]
            fn visit_seq<__A>(self, mut __seq: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where __A: _vorle::de::SeqAccess<'de>,
            {
                let __field0 = match try!(_vorle::de::SeqAccess::next_element::<u8>(&mut __seq)) {
                    _vorle::export::Some(__value) => __value,
                    _vorle::export::None => {
                        return _vorle::export::Err(_vorle::de::Error::invalid_length(0usize,
                            &"tuple struct Pair with 2 elements"));
                    }
                };
                let __field1 = match try!(_vorle::de::SeqAccess::next_element::<String>(&mut __seq)) {
                    _vorle::export::Some(__value) => __value,
                    _vorle::export::None => {
                        return _vorle::export::Err(_vorle::de::Error::invalid_length(1usize,
                            &"tuple struct Pair with 2 elements"));
                    }
                };
                _vorle::export::Ok(Pair(__field0, __field1))
            }
        }
        _vorle::Deserializer::deserialize_tuple_struct(__deserializer, "Pair", 2usize, __Visitor {
            marker: _vorle::export::PhantomData::<Pair>,
            lifetime: _vorle::export::PhantomData,
        })
    )");
}

TEST(DeStructBody, TupleVariantCountsSkippedFieldsInItsLengthOnly) {
    // Two counters run here. Variables are numbered by declared index, so the skipped field still
    // owns `__field1`. Sequence positions count only the fields that are read: `__field0` is
    // position 0, `__field2` is 1 and `__field3` is 2. That is why a missing `__field3` reports
    // length 2 and the text says 3 elements.
    auto body = body_of("enum E { V(u8, #[vorle(skip_deserializing)] u8, #[vorle(default)] u16, u32) }");
    // Three read fields; the default one still takes a position.
    EXPECT_TRUE(contains(body, R"(
        let __field1 = _vorle::export::Default::default();
        let __field2 = match try!(_vorle::de::SeqAccess::next_element::<u16>(&mut __seq)) {
            _vorle::export::Some(__value) => __value,
            _vorle::export::None => { _vorle::export::Default::default() }
        };
        let __field3 = match try!(_vorle::de::SeqAccess::next_element::<u32>(&mut __seq)) {
            _vorle::export::Some(__value) => __value,
            _vorle::export::None => {
                return _vorle::export::Err(_vorle::de::Error::invalid_length(2usize,
                    &"tuple variant E::V with 3 elements"));
            }
        };
        _vorle::export::Ok(E::V(__field0, __field1, __field2, __field3))
    )")) << syntax::to_string(body);
    // The length passed on is the declared one, 4, with the skipped field included, unlike the 3
    // in the message above.
    EXPECT_TRUE(contains(body, "_vorle::de::VariantAccess::tuple_variant(__variant, 4usize, " + visitor("E") + ")"));
    EXPECT_FALSE(contains(body, "visit_newtype_struct"));
}

TEST(DeStructBody, SequenceLengthTexts) {
    // An empty `text` marks the case in which no field is read. The other items may appear twice
    // because one body holds two messages: the plain `expecting` text and the longer one with the
    // element count. The count is singular for 1, and raw identifiers keep their `r#` in both.
    struct Case {
        const char* item;
        const char* text;
    } cases[] = {
        {"struct N(u8);", R"("tuple struct N with 1 element")"},
        {"struct r#Raw(u8, u8);", R"("tuple struct r#Raw with 2 elements")"},
        {"enum E { r#V { a: u8 } }", R"("struct variant E::r#V with 1 element")"},
        {"enum E { r#V { a: u8 } }", R"("struct variant E::r#V")"},
        {"struct r#Raw(u8, u8);", R"("tuple struct r#Raw")"},
        {"struct Z(#[vorle(skip_deserializing)] u8, #[vorle(skip_deserializing)] u8);", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto body = body_of(c.item);
        if (*c.text) {
            EXPECT_TRUE(contains(body, c.text)) << syntax::to_string(body);
        } else {
            // With nothing to read, the sequence argument is bound to `_`, since a named and
            // mutable `__seq` would go unused. Both fields come from their defaults and the
            // constructor still receives two arguments.
            EXPECT_TRUE(contains(body, "fn visit_seq<__A>(self, _: __A)")) << syntax::to_string(body);
            EXPECT_TRUE(contains(body, "_vorle::export::Ok(Z(__field0, __field1))"));
        }
    }
}

TEST(DeStructBody, NewtypeStructReadsOrDrainsItsField) {
    struct Case {
        const char* item;
        const char* body;
    } cases[] = {
        {"struct N(u8);", "let __field0: u8 = try!(<u8 as _vorle::Deserialize>::deserialize(__e));"},
        {R"(struct N(#[vorle(deserialize_with = "f")] u8);)", "let __field0: u8 = try!(f(__e));"},
        // Not read: the inner value is drained and the field gets its default,
        // as in `visit_seq`.
        {"struct N<T>(#[vorle(skip_deserializing)] T);", R"(
            try!(<_vorle::de::IgnoredAny as _vorle::Deserialize>::deserialize(__e));
            let __field0: T = _vorle::export::Default::default();
        )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The method is generated on its own here, so the pinned text has no visitor around it.
        // The `'de` in its bound would come from the enclosing impl.
        auto b = build(c.item);
        const auto& cont = *b.m.cont;
        auto path = de::construct_path(b.params, nullptr);
        // The signature and the final constructor are the same in all the cases, and only the
        // middle differs. Each middle hands `__e` over by value exactly once, so the inner value
        // is consumed even when the field is skipped. The declared type on `__field0` fixes what
        // `f` or `Default::default()` has to return.
        EXPECT_TOKENS(de::deserialize_newtype_struct(path, b.params, cont.data.fields[0], cont.attrs), std::string(R"(
            #[inline]
            fn visit_newtype_struct<__E>(self, __e: __E) -> _vorle::export::Result<Self::Value, __E::Error>
            where __E: _vorle::Deserializer<'de>,
            {
        )") + c.body + "_vorle::export::Ok(N(__field0)) }");
    }
    // The dispatch call of a newtype passes the name and the visitor but no length, unlike
    // `deserialize_tuple_struct`.
    auto body = body_of("struct N(u8);");
    EXPECT_TRUE(contains(body, R"(_vorle::Deserializer::deserialize_newtype_struct(__deserializer, "N", )" + visitor("N") + ")"));
}

TEST(DeStructBody, GettersBuildTheMirrorAndConvertWithTypeArguments) {
    // One getter is enough to switch the whole struct to conversion: `b` has none, yet it is still
    // set through the mirror. A getter means that a field is reached by a function, so the remote
    // type is not built by a literal of its own.
    const char* remote = R"(
        #[vorle(remote = "other::W")]
        struct WDef<T> { #[vorle(getter = "other::W::get")] a: T, b: u8 }
    )";
    auto body = body_of(remote);
    // The visitor's value is the remote type, not the mirror, so what the mirror literal gives has
    // to be converted before it is returned.
    EXPECT_TRUE(contains(body, "type Value = other::W<T> ;"));
    // The target of `Into` is written with its type arguments, `other::W<T>`, while the mirror
    // literal is plain `WDef`, whose arguments Rust infers from the field values.
    EXPECT_TRUE(contains(body, "_vorle::export::Ok(_vorle::export::Into::<other::W<T> >::into(WDef { a: __field0, b: __field1 }))"))
        << syntax::to_string(body);
    auto tuple = body_of(R"(#[vorle(remote = "other::P")] struct PDef<T>(#[vorle(getter = "other::P::get")] T, u8);)");
    EXPECT_TRUE(contains(tuple, "_vorle::export::Ok(_vorle::export::Into::<other::P<T> >::into(PDef(__field0, __field1)))"))
        << syntax::to_string(tuple);
    auto newtype = body_of(R"(#[vorle(remote = "other::N")] struct NDef<T>(#[vorle(getter = "other::N::get")] T);)");
    EXPECT_TRUE(contains(newtype, "_vorle::export::Ok(_vorle::export::Into::<other::N<T> >::into(NDef(__field0)))"));
}

TEST(DeStructBody, StructDispatch) {
    struct Case {
        const char* item;
        const char* dispatch;
        bool visit_seq;
        bool fields;
    } cases[] = {
        {R"(#[vorle(rename = "p")] struct P { x: i32 })",
         R"(_vorle::Deserializer::deserialize_struct(__deserializer, "p", FIELDS, #visitor))", true, true},
        // Aliases reach the runtime beside `FIELDS`, each field's with its name, for
        // a flattened struct to pick its keys by.
        {R"(struct P { #[vorle(alias = "b", alias = "a")] x: i32, #[vorle(skip_deserializing, alias = "s")] s: u8,
                       y: i32 })",
         R"(_vorle::Deserializer::deserialize_struct_with_aliases(
             __deserializer, "P", FIELDS, &["a", "b", "x", "y"], #visitor))", true, true},
        // An alias that is the field's own name is none.
        {R"(struct P { #[vorle(alias = "x")] x: i32 })",
         R"(_vorle::Deserializer::deserialize_struct(__deserializer, "P", FIELDS, #visitor))", true, true},
        {"struct P { #[vorle(flatten)] m: M }", "_vorle::Deserializer::deserialize_map(__deserializer, #visitor)",
         false, false},
        {R"(struct P { #[vorle(alias = "n")] a: u8, #[vorle(flatten)] m: M })",
         "_vorle::Deserializer::deserialize_map(__deserializer, #visitor)", false, false},
        {R"(enum E { V { #[vorle(alias = "b")] a: u8 } })",
         "_vorle::de::VariantAccess::struct_variant(__variant, FIELDS, #visitor)", true, true},
        // The container's flag: a flattened field in another variant.
        {"enum E { V { a: u8 }, W { #[vorle(flatten)] m: M } }",
         "_vorle::de::VariantAccess::newtype_variant_seed(__variant, #visitor)", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto body = body_of(c.item);
        std::string dispatch = c.dispatch;
        dispatch.replace(dispatch.find("#visitor"), 8, visitor(c.item[0] == 'e' ? "E" : "P"));
        EXPECT_TRUE(contains(body, dispatch)) << syntax::to_string(body);
        EXPECT_EQ(contains(body, "fn visit_seq"), c.visit_seq);
        EXPECT_EQ(contains(body, "const FIELDS"), c.fields);
        EXPECT_TRUE(contains(body, "fn visit_map<__A>(self, mut __map: __A)"));
    }
    auto seed = body_of("enum E { V { a: &'static str }, W { #[vorle(flatten)] m: M } }");
    EXPECT_TRUE(contains(seed, R"(
        impl _vorle::de::DeserializeSeed<'static> for __Visitor {
            type Value = E;
            fn deserialize<__D>(self, __deserializer: __D) -> _vorle::export::Result<Self::Value, __D::Error>
            where __D: _vorle::Deserializer<'static>,
            {
                _vorle::Deserializer::deserialize_map(__deserializer, self)
            }
        }
    )")) << syntax::to_string(seed);
}

TEST(DeStructBody, FieldsListsTheReadNamesOnly) {
    // The alias of `x` is the same word as the skipped field `z`, so a "z" in the list would show
    // that either an alias or a skipped field had leaked in. `y` is listed by its deserialize
    // name.
    auto body = body_of(R"(struct P { #[vorle(alias = "z")] x: i32, #[vorle(skip_deserializing)] z: u8,
                                      #[vorle(rename(deserialize = "why"))] y: i32 })");
    EXPECT_TRUE(contains(body, R"(const FIELDS: &'static [&'static str] = &["x", "why"];)"))
        << syntax::to_string(body);
    // `y` is second in `FIELDS` but keeps `__field2`, its declared index. The skipped `z` has no
    // variable here: its default stands directly in the literal.
    EXPECT_TRUE(contains(body, "P { x: __field0, z: _vorle::export::Default::default(), y: __field2 }"));
}

// Under deny_unknown_fields an internally tagged struct reads its tag key as
// `__ignore` and passes over its value; `FIELDS` stays the fields'.
TEST(DeStructBody, TagKeyPassedOverUnderDenyUnknownFields) {
    const char* ignore_arm = R"(
        _ => {
            let _ = try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
        }
    )";
    auto body = body_of(R"(#[vorle(tag = "type", deny_unknown_fields)] struct P { a: u8 })");
    EXPECT_TRUE(contains(body, "enum __Field { __field0, __ignore, }")) << syntax::to_string(body);
    EXPECT_TRUE(contains(body, R"("type" => _vorle::export::Ok(__Field::__ignore),)"));
    EXPECT_TRUE(contains(body, R"(b"type" => _vorle::export::Ok(__Field::__ignore),)"));
    EXPECT_TRUE(contains(body, R"(const FIELDS: &'static [&'static str] = &["a"];)"));
    const char* field_arm = R"(
        __Field::__field0 => {
            if _vorle::export::Option::is_some(&__field0) {
                return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("a"));
            }
            __field0 = _vorle::export::Some(try!(_vorle::de::MapAccess::next_value::<u8>(&mut __map)));
        }
    )";
    EXPECT_TRUE(contains(body, std::string("match __key {") + field_arm + ignore_arm + "}"));

    // With no field read, `__Field` has `__ignore` and needs the loop.
    auto empty = body_of(R"(#[vorle(tag = "type", deny_unknown_fields)] struct P {})");
    EXPECT_TRUE(contains(empty, "enum __Field { __ignore, }")) << syntax::to_string(empty);
    EXPECT_FALSE(contains(empty, "__impossible"));
    EXPECT_TRUE(contains(empty, std::string(R"(
        while let _vorle::export::Some(__key) = try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
            match __key {
    )") + ignore_arm + "} } _vorle::export::Ok(P {})"));

    // The tag does not reach the flattened fields, so neither the leftover check.
    auto flat = body_of(R"(#[vorle(tag = "type", deny_unknown_fields)] struct P { a: u8, #[vorle(flatten)] m: M })");
    EXPECT_TRUE(contains(flat, "enum __Field<'de> { __field0, __other(_vorle::private::de::Content<'de>), __ignore, }"))
        << syntax::to_string(flat);
    EXPECT_TRUE(contains(flat, std::string("match __key {") + field_arm + R"(
        __Field::__other(__name) => {
            __collect.push(_vorle::export::Some((__name, try!(_vorle::de::MapAccess::next_value(&mut __map)))));
        }
    )" + ignore_arm + "}"));
    EXPECT_TRUE(contains(flat, R"(format_args!("unknown field `{}`", &__key))"));
}

// Without deny_unknown_fields the tag key is an unknown key like any other,
// and a struct variant never sees its enum's tag: the bodies are those of
// the same items without the tag.
TEST(DeStructBody, TagKeyChangesNothingElse) {
    struct Case {
        const char* tagged;
        const char* plain;
    } cases[] = {
        {R"(#[vorle(tag = "type")] struct P { a: u8 })", "struct P { a: u8 }"},
        {R"(#[vorle(tag = "type")] struct P {})", "struct P {}"},
        {R"(#[vorle(tag = "type")] struct P { a: u8, #[vorle(flatten)] m: M })",
         "struct P { a: u8, #[vorle(flatten)] m: M }"},
        {R"(#[vorle(tag = "t", deny_unknown_fields)] enum E { V { a: u8 } })",
         "#[vorle(deny_unknown_fields)] enum E { V { a: u8 } }"},
        {R"(#[vorle(tag = "t", deny_unknown_fields)] enum E { V {}, W { #[vorle(flatten)] m: M } })",
         "#[vorle(deny_unknown_fields)] enum E { V {}, W { #[vorle(flatten)] m: M } }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagged);
        EXPECT_EQ(syntax::to_string(body_of(c.tagged)), syntax::to_string(body_of(c.plain)));
    }
}

TEST(DeStructBody, GivenDeserializerIsReadAsItComes) {
    auto b = build("enum E { V { a: u8 } }");
    const auto& cont = *b.m.cont;
    const auto& v = cont.data.variants[0];
    // These tokens are the expression to read from. Passing them replaces the `VariantAccess`
    // call, although the variant is the same as in the externally tagged form.
    auto content = test::toks("__deserializer");
    for (auto untagged : {de::InUntaggedEnum::Yes, de::InUntaggedEnum::No}) {
        // `deserialize_any` lets the input choose which visitor method runs, so the methods
        // present decide what is accepted. In an untagged enum `visit_seq` is left out and the
        // variant is not read from a sequence; otherwise both shapes remain.
        auto body = stmts(de::deserialize_struct(&v.ident, b.params, v.fields, cont.attrs, &content, untagged));
        EXPECT_TRUE(contains(body, "_vorle::Deserializer::deserialize_any(__deserializer, " + visitor("E") + ")"));
        EXPECT_EQ(contains(body, "fn visit_seq"), untagged == de::InUntaggedEnum::No);
    }
    // The fields of the struct variant are reused because only the dispatch matters here. A tuple
    // asks for `deserialize_tuple` with its length, 1, rather than for `deserialize_any`.
    auto tuple = stmts(de::deserialize_tuple(&v.ident, b.params, v.fields, cont.attrs, &content));
    EXPECT_TRUE(contains(tuple, "_vorle::Deserializer::deserialize_tuple(__deserializer, 1usize, " + visitor("E") + ")"));
}

TEST(DeMissing, FirstRuleThatApplies) {
    // The cases show the order of the rules. A default on the field wins over one on the
    // container, which in turn wins over the errors. Without a default, a field with its own
    // function returns the error directly, and any other field goes through the `missing_field`
    // helper. Errors use the name expected in the input, so `r#type` renamed to "A" is reported as
    // "A".
    struct Case {
        const char* item;
        const char* missing;
    } cases[] = {
        {"struct S { a: u8 }", R"(try!(_vorle::private::de::missing_field("a")))"},
        {R"(struct S { #[vorle(rename = "A")] r#type: u8 })", R"(try!(_vorle::private::de::missing_field("A")))"},
        {R"(struct S { #[vorle(deserialize_with = "f")] a: u8 })",
         R"(return _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("a")))"},
        {"#[vorle(default)] struct S { a: u8 }", "__default.a"},
        {R"(#[vorle(default)] struct S { #[vorle(default = "make_a")] a: u8 })", "make_a()"},
        {R"(#[vorle(default = "d")] struct S { #[vorle(default)] a: u8 })", "_vorle::export::Default::default()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto b = build(c.item);
        const auto& cont = *b.m.cont;
        // The result has to fit as the value of a `match` arm. The form with `return` does too, as
        // it never yields a value.
        EXPECT_TOKENS(syntax::tokens_of(fragment::Expr{de::expr_is_missing(cont.data.fields[0], cont.attrs)}),
                      c.missing);
    }
}

TEST(DeMissing, EffectiveStyle) {
    // Only a single-field variant can change style, and only when that field is skipped for
    // deserializing: `A` then has nothing to read and counts as a unit. `skip_serializing` on `B`
    // has no effect in this direction.
    auto b = build("enum E { A(#[vorle(skip_deserializing)] u8), B(#[vorle(skip_serializing)] u8), C(u8, u8), D }");
    const auto& vs = b.m.cont->data.variants;
    EXPECT_EQ(de::effective_style(vs[0]), internals::ast::Style::Unit);
    EXPECT_EQ(de::effective_style(vs[1]), internals::ast::Style::Newtype);
    EXPECT_EQ(de::effective_style(vs[2]), internals::ast::Style::Tuple);
    EXPECT_EQ(de::effective_style(vs[3]), internals::ast::Style::Unit);
}

TEST(DeMapBody, PlainFieldsAndIgnoredKeys) {
    // Each read field starts as `None`, which serves two checks: a key seen twice finds `Some` and
    // is a duplicate, and one never seen is still `None` after the loop. The later `let __field0`
    // shadows the option with the plain value. `b` has no variable and no arm. The `_` arm still
    // reads the value of an ignored key, so that keys and values stay in step.
    EXPECT_TOKENS(visit_map_of("struct S { a: u8, #[vorle(skip_deserializing)] b: String }"), R"(
        let mut __field0: _vorle::export::Option<u8> = _vorle::export::None;
        while let _vorle::export::Some(__key) = try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
            match __key {
                __Field::__field0 => {
                    if _vorle::export::Option::is_some(&__field0) {
                        return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("a"));
                    }
                    __field0 = _vorle::export::Some(try!(_vorle::de::MapAccess::next_value::<u8>(&mut __map)));
                }
                _ => {
                    let _ = try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
                }
            }
        }
        let __field0 = match __field0 {
            _vorle::export::Some(__field0) => __field0,
            _vorle::export::None => try!(_vorle::private::de::missing_field("a")),
        };
        _vorle::export::Ok(S { a: __field0, b: _vorle::export::Default::default() })
    )");
}

TEST(DeMapBody, DefaultAfterTheLoopAndBlockMissingValue) {
    // `deny_unknown_fields` removes the `_` arm. `next_value` takes a type, not a function, so `f`
    // is wrapped in a local type that implements `Deserialize`, and the value is then taken out of
    // the wrapper. The container default is computed once, after the loop, so an input that fails
    // while being read never calls `d`. It has to precede the field matches, which take
    // `__default.a` from it.
    EXPECT_TOKENS(visit_map_of(R"(#[vorle(default = "d", deny_unknown_fields)]
                                  struct S { #[vorle(deserialize_with = "f")] a: u8 })"),
                  R"(
        let mut __field0: _vorle::export::Option<u8> = _vorle::export::None;
        while let _vorle::export::Some(__key) = try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
            match __key {
                __Field::__field0 => {
                    if _vorle::export::Option::is_some(&__field0) {
                        return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("a"));
                    }
                    __field0 = _vorle::export::Some({
                        struct __DeserializeWith<'de> {
                            value: u8,
                            phantom: _vorle::export::PhantomData<S>,
                            lifetime: _vorle::export::PhantomData<&'de ()>,
                        }
                        impl<'de> _vorle::Deserialize<'de> for __DeserializeWith<'de> {
                            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
                            where __D: _vorle::Deserializer<'de>,
                            {
                                _vorle::export::Ok(__DeserializeWith {
                                    value: try!(f(__deserializer)),
                                    phantom: _vorle::export::PhantomData,
                                    lifetime: _vorle::export::PhantomData,
                                })
                            }
                        }
                        match _vorle::de::MapAccess::next_value::<__DeserializeWith<'de> >(&mut __map) {
                            _vorle::export::Ok(__wrapper) => __wrapper.value,
                            _vorle::export::Err(__err) => { return _vorle::export::Err(__err); }
                        }
                    });
                }
            }
        }
        let __default: Self::Value = d();
        let __field0 = match __field0 {
            _vorle::export::Some(__field0) => __field0,
            _vorle::export::None => __default.a,
        };
        _vorle::export::Ok(S { a: __field0 })
    )");
}

TEST(DeMapBody, EmptyIdentifierFormOnlyWithoutCatchAll) {
    // An empty `match` compiles only for a type without values, so this form fits only when
    // `__Field` has no variants at all. The key is still asked for: an empty map gives `None` and
    // passes, while any key has to fail in `__Field`, which has nothing to turn it into.
    const char* empty = R"(
        _vorle::export::Option::map(try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)),
                                    |__impossible| match __impossible {});
    )";
    EXPECT_TOKENS(visit_map_of("#[vorle(deny_unknown_fields)] struct S {}"),
                  std::string(empty) + "_vorle::export::Ok(S {})");
    EXPECT_TOKENS(visit_map_of("#[vorle(deny_unknown_fields)] struct S { #[vorle(skip_deserializing)] a: u8 }"),
                  std::string(empty) + "_vorle::export::Ok(S { a: _vorle::export::Default::default() })");
    // A flattened field that is not read still gives `__Field` its
    // `__other`: the loop collects, and the leftover check rejects.
    auto body = visit_map_of(R"(#[vorle(deny_unknown_fields)]
        struct S { #[vorle(flatten, skip_deserializing)] m: M })");
    // `__Field` has a variant here, so the empty `match` would not compile and the ordinary loop
    // is needed.
    EXPECT_FALSE(contains(body, "__impossible"));
    EXPECT_TRUE(contains(body, R"(
        __Field::__other(__name) => {
            __collect.push(_vorle::export::Some((__name, try!(_vorle::de::MapAccess::next_value(&mut __map)))));
        }
    )")) << syntax::to_string(body);
    EXPECT_TRUE(contains(body, R"(format_args!("unknown field `{}`", &__key))"));
}

TEST(DeMapBody, FlattenedFields) {
    EXPECT_TOKENS(visit_map_of(R"(#[vorle(deny_unknown_fields)]
        struct S { a: u8, #[vorle(flatten)] m: M, #[vorle(flatten, deserialize_with = "g")] n: N })"),
                  R"(
        let mut __field0: _vorle::export::Option<u8> = _vorle::export::None;
        let mut __collect = _vorle::private::de::FlatBuffer::new();
        while let _vorle::export::Some(__key) = try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
            match __key {
                __Field::__field0 => {
                    if _vorle::export::Option::is_some(&__field0) {
                        return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("a"));
                    }
                    __field0 = _vorle::export::Some(try!(_vorle::de::MapAccess::next_value::<u8>(&mut __map)));
                }
                __Field::__other(__name) => {
                    __collect.push(_vorle::export::Some((__name, try!(_vorle::de::MapAccess::next_value(&mut __map)))));
                }
            }
        }
        let __field0 = match __field0 {
            _vorle::export::Some(__field0) => __field0,
            _vorle::export::None => try!(_vorle::private::de::missing_field("a")),
        };
        let __field1: M = try!(_vorle::de::Deserialize::deserialize(
            _vorle::private::de::FlatMapDeserializer(&mut __collect, _vorle::export::PhantomData)));
        let __field2: N = try!(g(
            _vorle::private::de::FlatMapDeserializer(&mut __collect, _vorle::export::PhantomData)));
        if let _vorle::export::Some(_vorle::export::Some((__key, _))) =
            __collect.into_iter().filter(_vorle::export::Option::is_some).next()
        {
            if let _vorle::export::Some(__key) = __key.as_str() {
                return _vorle::export::Err(_vorle::de::Error::custom(format_args!("unknown field `{}`", &__key)));
            } else {
                return _vorle::export::Err(_vorle::de::Error::custom(format_args!("unexpected map key")));
            }
        }
        _vorle::export::Ok(S { a: __field0, m: __field1, n: __field2 })
    )");
}

// Every token of the runtime path of a call made for one field carries the
// span where the field starts (its first attribute, visibility or name).
TEST(DeStructSpans, FieldCallsCarryTheFieldStart) {
    // Spans are token numbers counted from 1, a bracket pair taking one number, and 0 is the call
    // site. In `struct S { a: u8, pub b: u16 }` field `b` therefore starts at 8, at `pub`, not at
    // its name. A case that changes an item has to recount them.
    struct Case {
        const char* item;
        const char* path;
        std::vector<Span> field_starts;  // one per occurrence, in order
    } cases[] = {
        // struct=1 S=2 {}=3 a=4 :=5 u8=6 ,=7 pub=8
        {"struct S { a: u8, pub b: u16 }", "_vorle::de::SeqAccess::next_element::<", {4, 8}},
        // The last is the ignored value's.
        {"struct S { a: u8, pub b: u16 }", "_vorle::de::MapAccess::next_value::<", {4, 8, 0}},
        {"struct S { a: u8, pub b: u16 }", "_vorle::private::de::missing_field", {4, 8}},
        // #=4 for the attribute of `a`; a short sequence's default is the
        // call site's, the missing key's the field's.
        {"struct S { #[vorle(default)] a: u8 }", "_vorle::export::Default::default", {0, 4}},
        {"struct S { #[vorle(flatten)] m: M }", "_vorle::de::Deserialize::deserialize", {4}},
        // struct=1 N=2 ()=3 u8=4
        {"struct N(u8);", "as _vorle::Deserialize>::deserialize", {4}},
        {"struct T(u8, u16);", "_vorle::de::SeqAccess::next_element::<", {4, 6}},
        // A wrapper is not the field's type: its read is the call site's.
        // struct=1 T=2 ()=3 #=4 []=5 vorle=6 ()=7 deserialize_with=8 ==9 "f"=10 u8=11 ,=12 u8=13
        {R"(struct T(#[vorle(deserialize_with = "f")] u8, u8);)", "_vorle::de::SeqAccess::next_element::<", {0, 13}},
        {R"(struct S { #[vorle(deserialize_with = "f")] a: u8 })", "_vorle::de::MapAccess::next_value::<", {0, 0}},
        // enum=1 E=2 {}=3 V=4 ()=5 u8=6
        {"enum E { V(u8, u8) }", "_vorle::de::SeqAccess::next_element::<", {6, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.path);
        auto runs = test::spans_of_runs(body_of(c.item), c.path);
        // The count has to match before the loop indexes `field_starts`. As an `ASSERT`, it leaves
        // the whole test, so later cases do not run after a mismatch.
        ASSERT_EQ(runs.size(), c.field_starts.size());
        // A single expected number is repeated to the length of the run, so one token with another
        // span makes the case fail.
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], std::vector<Span>(runs[i].size(), c.field_starts[i]));
    }
}

TEST(DeStructSpans, ClosingAngleAndDefaultsInSequencesAreTheFieldsOrCallSite) {
    // The `>` closing the field's type is the field's; the rest of the read
    // is the call site's, and so is a default that fills a short sequence.
    auto body = body_of("struct T(u8, #[vorle(default)] u16);");
    // The run starts at the closing angle, so index 0 is `>` and index 1 the parenthesis after it.
    // The fields start at 4, the `u8`, and at 6, the `#` of the second field's attribute.
    auto closes = test::spans_of_runs(body, ">(&mut __seq)");
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0][0], 4u);
    EXPECT_EQ(closes[0][1], syntax::call_site);
    EXPECT_EQ(closes[1][0], 6u);
    auto defaults = test::spans_of_runs(body, "_vorle::export::Default::default()");
    // Only the second field has a default, and a tuple struct has no `visit_map` that would add
    // another.
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0], std::vector<Span>(defaults[0].size(), syntax::call_site));
    // The parentheses of the missing-field default are the call site's too.
    auto missing = test::spans_of_runs(visit_map_of("struct S { #[vorle(default)] a: u8 }"),
                                       "_vorle::export::Default::default()");
    // There is one occurrence because only the map body is generated; the full body of the same
    // struct has a second one in `visit_seq`, as the table above shows with {0, 4}. The path
    // begins at the field's start, 4, and the run ends with the parentheses.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].back(), syntax::call_site);
    EXPECT_EQ(missing[0].front(), 4u);
}

}  // namespace
