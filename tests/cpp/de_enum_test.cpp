// Enum Deserialize bodies: one exact sequence per representation, the
// variant identifier's numbering, and the spans of the calls made for one
// field or one variant.
#include <gtest/gtest.h>

#include <string>

#include "de/enum.hpp"
#include "de/parameters.hpp"
#include "fragment.hpp"
#include "model_util.hpp"
#include "ser_util.hpp"
#include "syntax/print.hpp"
#include "test_util.hpp"

namespace {

using syntax::Span;

// One item's output from two separate generator calls: `identifier` and `variants` come from the
// preparation step, `body` from the full generation. Because `body` is built independently,
// stripping `identifier` from its front with `after` also checks that both calls agree.
struct Generated {
    syntax::TokenStream identifier;  // `__Field` and its impls
    syntax::TokenStream variants;    // `const VARIANTS`
    syntax::TokenStream body;        // the whole body
};

// Reads `item` as a Deserialize model, then runs both generators on it. A model with errors is
// reported with a non-fatal EXPECT, since gtest's ASSERT macros need a function returning void,
// and the caller then gets three empty streams.
Generated generated(const char* item) {
    auto m = test::model_of(item, internals::Derive::Deserialize);
    EXPECT_TRUE(m.errors.empty()) << (m.errors.empty() ? "" : m.errors.front().message);
    // Stops before `m.cont` is dereferenced. A missing model without errors is not reported here;
    // it shows when a caller compares the empty streams with the tokens it expects.
    if (!m.cont || !m.errors.empty()) return {};
    auto params = de::Parameters::new_(*m.cont);
    // Refers into `m`, which lives until the return. The result holds token streams by value, so
    // it does not depend on the model afterwards.
    const auto& variants = m.cont->data.variants;
    // The whole variant list goes in, skipped variants too, because the numbers in `__fieldN` are
    // positions in that list.
    auto prepared = de::prepare_enum_variant_enum(variants, m.cont->attrs);
    return {syntax::tokens_of(prepared.variant_visitor), prepared.variants_stmt,
            syntax::tokens_of(fragment::Stmts{de::deserialize_enum(params, variants, m.cont->attrs)})};
}

// The body without its leading run of `prefix`, which it must start with.
syntax::TokenStream after(const syntax::TokenStream& body, const syntax::TokenStream& prefix) {
    // The size test comes first, so the run comparison at offset 0 is reached only when the body
    // is long enough to hold the prefix. On a mismatch the function still goes on, and the whole
    // body is printed with the failure.
    EXPECT_TRUE(body.size() >= prefix.size() && test::detail::run_at(body, 0, prefix))
        << syntax::to_string(body);
    syntax::TokenStream rest;
    // Starting at `prefix.size()` makes a body shorter than its prefix give an empty stream
    // instead of an index past the end. Pushed groups share their contents with `body`, so the
    // copy stays shallow and spans are kept.
    for (std::size_t i = prefix.size(); i < body.size(); ++i) rest.push(body[i]);
    return rest;
}

using test::contains;

// With four declared variants and B skipped, the kept ones are A, C and D at positions 0, 2 and 3.
// The gap must survive in the names and in the numeric arms, or data that identifies a variant by
// index would select the wrong one.
TEST(DeEnum, VariantIdentifierKeysIndicesByDeclaredPosition) {
    auto g = generated(R"(enum E { A, #[vorle(skip_deserializing)] B, #[vorle(rename = "c", alias = "see")] C, D })");
    // The list shown to the runtime has one primary name per kept variant: the rename `c` replaces
    // `C`, while the alias `see` stays out.
    EXPECT_TOKENS(g.variants, R"(const VARIANTS: &'static [&'static str] = &["A", "c", "D"];)");
    EXPECT_TRUE(contains(g.identifier, "enum __Field { __field0, __field2, __field3, }"));
    // Index 1 belongs to the skipped B and so falls to the `_` arm. The message still says `i <
    // 4`, the declared count and not the three kept variants, since index 3 is valid.
    EXPECT_TRUE(contains(g.identifier, R"(
        match __value {
            0u64 => _vorle::export::Ok(__Field::__field0),
            2u64 => _vorle::export::Ok(__Field::__field2),
            3u64 => _vorle::export::Ok(__Field::__field3),
            _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
                _vorle::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 4",))
        }
    )")) << syntax::to_string(g.identifier);
    // An alias gets an arm of its own that leads to the same `__field2` as the primary name `c`.
    EXPECT_TRUE(contains(g.identifier, R"("see" => _vorle::export::Ok(__Field::__field2),)"));

    // The `other` position counts the kept variants only.
    auto other = generated("#[vorle(tag = \"t\")] enum E { #[vorle(skip_deserializing)] A, B, #[vorle(other)] C }");
    // Two numberings meet here: C is at position 1 among the kept variants B and C, but at 2 in
    // the declaration. The catch-all arm must use the declared number, because the enum's members
    // are named by it.
    EXPECT_TRUE(contains(other.identifier, "_ => { _vorle::export::Ok(__Field::__field2) }"))
        << syntax::to_string(other.identifier);
}

// Pins the full body after the identifier. The rename reaches the runtime call as `"Renamed"`,
// whereas the `expecting` text and the paths keep the Rust name E.
TEST(DeEnum, ExternallyTagged) {
    auto g = generated(R"(#[vorle(rename = "Renamed")] enum E { A, #[vorle(skip_deserializing)] B, C(u8) })");
    // The match in `visit_enum` needs no fallback arm: skipping B leaves `__Field` with two
    // members, `__field0` and `__field2`, and both are handled. A unit variant is read first and
    // then built, while the newtype maps its constructor over the result.
    EXPECT_TOKENS(after(g.body, g.identifier), R"(
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<E>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = E;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "enum E")
            }
            fn visit_enum<__A>(self, __data: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::EnumAccess<'de>,
            {
                match try!(_vorle::de::EnumAccess::variant(__data)) {
                    (__Field::__field0, __variant) => {
                        try!(_vorle::de::VariantAccess::unit_variant(__variant));
                        _vorle::export::Ok(E::A)
                    }
                    (__Field::__field2, __variant) => _vorle::export::Result::map(
                        _vorle::de::VariantAccess::newtype_variant::<u8>(__variant), E::C),
                }
            }
        }
        const VARIANTS: &'static [&'static str] = &["A", "C"];
        _vorle::Deserializer::deserialize_enum(
            __deserializer,
            "Renamed",
            VARIANTS,
            __Visitor { marker: _vorle::export::PhantomData::<E>, lifetime: _vorle::export::PhantomData, },
        )
    )");

    // Aliases reach the runtime beside `VARIANTS`, for a flattened enum to
    // find its entry by.
    auto aliased = generated(R"(enum E { #[vorle(alias = "a")] A, B, #[vorle(skip_deserializing, alias = "z")] C })");
    // A contributes its alias `a` and then its own name, B just its name, and the skipped C
    // nothing, so `z` must not appear. `VARIANTS` itself keeps the primary names, and the extra
    // list goes through a different runtime method than in the case above.
    EXPECT_TRUE(contains(aliased.body, R"(
        const VARIANTS: &'static [&'static str] = &["A", "B"];
        _vorle::Deserializer::deserialize_enum_with_aliases(
            __deserializer,
            "E",
            VARIANTS,
            &["a", "A", "B"],
            __Visitor { marker: _vorle::export::PhantomData::<E>, lifetime: _vorle::export::PhantomData, },
        )
    )")) << syntax::to_string(aliased.body);

    // With nothing to read, the identifier's error is the result.
    auto none = generated("enum E { #[vorle(skip_deserializing)] A }");
    // With the one variant skipped, `__Field` has no members, so a match without arms is complete
    // and the closure can never run; `map` merely converts the type and passes the error on. No
    // arm mentions `__Field`, which is why it is spelled out as a type argument.
    EXPECT_TRUE(contains(none.body, R"(
        _vorle::export::Result::map(
            _vorle::de::EnumAccess::variant::<__Field>(__data),
            |(__impossible, _)| match __impossible {})
    )")) << syntax::to_string(none.body);
    // The constant is still declared when nothing is kept, as an empty slice.
    EXPECT_TRUE(contains(none.body, "const VARIANTS: &'static [&'static str] = &[];"));
}

// The tag may stand anywhere among the keys, so the input is first split into a tag and buffered
// content, and the chosen arm then reads that content. C counts as a unit variant because its one
// field is skipped: it uses the unit visitor and fills the field with its default.
TEST(DeEnum, InternallyTagged) {
    auto g = generated(R"(#[vorle(tag = "type")] enum E { A, B(u8), C(#[vorle(skip_deserializing)] u8) })");
    // The body has no visitor of its own, just the constant, the buffering call and the match.
    // `ContentDeserializer` is given `__D::Error` so that errors from the buffered content have
    // the type the enclosing function returns.
    EXPECT_TOKENS(after(g.body, g.identifier), R"(
        const VARIANTS: &'static [&'static str] = &["A", "B", "C"];
        let __tagged = try!(_vorle::Deserializer::deserialize_any(
            __deserializer, _vorle::private::de::TaggedContentVisitor::<__Field>::new("type")));
        match __tagged.tag {
            __Field::__field0 => {
                try!(_vorle::Deserializer::deserialize_any(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                    _vorle::private::de::InternallyTaggedUnitVisitor::new("E", "A")));
                _vorle::export::Ok(E::A)
            }
            __Field::__field1 => _vorle::export::Result::map(
                <u8 as _vorle::Deserialize>::deserialize(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content)),
                E::B),
            __Field::__field2 => {
                try!(_vorle::Deserializer::deserialize_any(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                    _vorle::private::de::InternallyTaggedUnitVisitor::new("E", "C")));
                _vorle::export::Ok(E::C(_vorle::export::Default::default()))
            }
        }
    )");
}

// Under deny_unknown_fields a unit variant, declared or read as one, denies
// the keys beside the tag; the untagged form of a variant `deserialize_with`
// is kept.
TEST(DeEnum, InternallyTaggedUnitVariantsDenyingUnknownFields) {
    auto g = generated(R"(#[vorle(tag = "type", deny_unknown_fields)]
        enum E { A, C(#[vorle(skip_deserializing)] u8), #[vorle(deserialize_with = "f")] D })");
    // A is declared as a unit and C is read as one because its field is skipped; both arms get the
    // denying constructor with the same two arguments as `new`.
    EXPECT_TRUE(contains(g.body, R"(
        __Field::__field0 => {
            try!(_vorle::Deserializer::deserialize_any(
                _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                _vorle::private::de::InternallyTaggedUnitVisitor::denying_unknown_fields("E", "A")));
            _vorle::export::Ok(E::A)
        }
        __Field::__field1 => {
            try!(_vorle::Deserializer::deserialize_any(
                _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                _vorle::private::de::InternallyTaggedUnitVisitor::denying_unknown_fields("E", "C")));
            _vorle::export::Ok(E::C(_vorle::export::Default::default()))
        }
    )")) << syntax::to_string(g.body);
    // The plain constructor must be gone from the whole body, so neither arm can have kept it.
    EXPECT_FALSE(contains(g.body, "InternallyTaggedUnitVisitor::new"));
    // The same enum without `deny_unknown_fields`, as the baseline for showing that D's arm does
    // not change with the attribute.
    auto plain = generated(R"(#[vorle(tag = "type")]
        enum E { A, C(#[vorle(skip_deserializing)] u8), #[vorle(deserialize_with = "f")] D })");
    // Only the constructor differs.
    auto text = syntax::to_string(g.body);
    // Each pass starts again from the front and removes one occurrence. The loop ends because the
    // replacement `new` does not contain the text searched for.
    for (std::size_t at; (at = text.find("denying_unknown_fields")) != std::string::npos;)
        text.replace(at, std::string("denying_unknown_fields").size(), "new");
    // Printed text is compared because the substitution was made on text; spans play no part in
    // it.
    EXPECT_EQ(text, syntax::to_string(plain.body));
}

// Variants are tried in declaration order and the first success returns, so the order of the
// blocks is part of the behaviour. Skipped gets no attempt, and the final error names E rather
// than `Renamed`.
TEST(DeEnum, Untagged) {
    auto g = generated(R"(#[vorle(untagged, rename = "Renamed")] enum E {
        A,
        #[vorle(skip_deserializing)] Skipped,
        #[vorle(deserialize_with = "f")] B(u8),
        C(#[vorle(deserialize_with = "g")] u8),
    })");
    // The whole body is compared without `after`, since an untagged enum reads no variant name and
    // so has no identifier in front. Each attempt borrows `&__content`, leaving the buffer intact
    // for the next one. The function on variant B runs inside a wrapper type whose value is then
    // unpacked into `E::B`; the function on C's field is called directly, with `u8` written out to
    // fix its result type.
    EXPECT_TOKENS(g.body, R"(
        let __content = try!(<_vorle::private::de::Content as _vorle::Deserialize>::deserialize(__deserializer));
        if let _vorle::export::Ok(__ok) = match _vorle::Deserializer::deserialize_any(
            _vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content),
            _vorle::private::de::UntaggedUnitVisitor::new("E", "A")
        ) {
            _vorle::export::Ok(()) => _vorle::export::Ok(E::A),
            _vorle::export::Err(__err) => _vorle::export::Err(__err),
        } {
            return _vorle::export::Ok(__ok);
        }
        if let _vorle::export::Ok(__ok) = {
            struct __DeserializeWith<'de> {
                value: (u8),
                phantom: _vorle::export::PhantomData<E>,
                lifetime: _vorle::export::PhantomData<&'de ()>,
            }
            impl<'de> _vorle::Deserialize<'de> for __DeserializeWith<'de> {
                fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
                where
                    __D: _vorle::Deserializer<'de>,
                {
                    _vorle::export::Ok(__DeserializeWith {
                        value: try!(f(__deserializer)),
                        phantom: _vorle::export::PhantomData,
                        lifetime: _vorle::export::PhantomData,
                    })
                }
            }
            _vorle::export::Result::map(
                <__DeserializeWith<'de> as _vorle::Deserialize>::deserialize(
                    _vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content)),
                |__wrap| E::B(__wrap.value))
        } {
            return _vorle::export::Ok(__ok);
        }
        if let _vorle::export::Ok(__ok) = {
            let __value: _vorle::export::Result<u8, _> =
                g(_vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content));
            _vorle::export::Result::map(__value, E::C)
        } {
            return _vorle::export::Ok(__ok);
        }
        _vorle::export::Err(_vorle::de::Error::custom("data did not match any variant of untagged enum E"))
    )");
}

// Both key orders are covered. If the tag comes first, the content is read straight through
// `__Seed`; if the content comes first, it is buffered and replayed once the tag is known. The
// repeated pieces are kept as strings and joined into the expected text.
TEST(DeEnum, AdjacentlyTaggedDenyingUnknownKeys) {
    auto g = generated(R"(#[vorle(tag = "t", content = "c", deny_unknown_fields, rename = "Renamed")]
        enum E { A, B(u8) })");
    // One key read, spliced in five times: the first key, the key after either one, and the check
    // behind a complete pair in both orders. Its result has no case for other keys, so each match
    // on it has just the arms Tag, Content and None.
    const std::string key = R"(
        try!(_vorle::de::MapAccess::next_key_seed(
            &mut __map, _vorle::private::de::TagOrContentFieldVisitor { tag: "t", content: "c", }))
    )";
    // What follows a complete pair. The map must end here: another tag or content key is a
    // duplicate, and the finished `__ret` is returned only at None.
    const std::string remaining = "match " + key + R"( {
            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("t"))
            }
            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("c"))
            }
            _vorle::export::None => _vorle::export::Ok(__ret),
        }
    )";
    // The arms read from whatever is called `__deserializer`. In the seed that is the function's
    // parameter, in the content-first branch a local made from the buffered content, so the same
    // tokens serve both places.
    const std::string arms = R"(
        __Field::__field0 => match _vorle::Deserializer::deserialize_any(
            __deserializer, _vorle::private::de::UntaggedUnitVisitor::new("E", "A")
        ) {
            _vorle::export::Ok(()) => _vorle::export::Ok(E::A),
            _vorle::export::Err(__err) => _vorle::export::Err(__err),
        },
        __Field::__field1 => _vorle::export::Result::map(<u8 as _vorle::Deserialize>::deserialize(__deserializer), E::B),
    )";
    // A tag with no content yields A at once, while B goes through `missing_field`, which leaves
    // the outcome to the runtime. In the sequence form the tag is element 0 and the content
    // element 1, so the lengths reported, 0 and 1, are the numbers of elements found before the
    // input ended.
    const std::string expected = R"(
        const VARIANTS: &'static [&'static str] = &["A", "B"];
        struct __Seed<'de> {
            field: __Field,
            marker: _vorle::export::PhantomData<E>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::DeserializeSeed<'de> for __Seed<'de> {
            type Value = E;
            fn deserialize<__D>(self, __deserializer: __D) -> _vorle::export::Result<Self::Value, __D::Error>
            where
                __D: _vorle::Deserializer<'de>,
            {
                match self.field { )" + arms + R"( }
            }
        }
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<E>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = E;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "adjacently tagged enum E")
            }
            fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::MapAccess<'de>,
            {
                match )" + key + R"( {
                    _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                        let __field = try!(_vorle::de::MapAccess::next_value(&mut __map));
                        match )" + key + R"( {
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("t"))
                            }
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                                let __ret = try!(_vorle::de::MapAccess::next_value_seed(&mut __map,
                                    __Seed { field: __field, marker: _vorle::export::PhantomData,
                                             lifetime: _vorle::export::PhantomData, }));
                                )" + remaining + R"(
                            }
                            _vorle::export::None => match __field {
                                __Field::__field0 => _vorle::export::Ok(E::A),
                                __Field::__field1 => _vorle::private::de::missing_field("c").map(E::B),
                            }
                        }
                    }
                    _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                        let __content = try!(_vorle::de::MapAccess::next_value::<_vorle::private::de::Content>(&mut __map));
                        match )" + key + R"( {
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                                let __deserializer = _vorle::private::de::ContentDeserializer::<__A::Error>::new(__content);
                                let __ret = try!(match try!(_vorle::de::MapAccess::next_value(&mut __map)) { )" + arms + R"( });
                                )" + remaining + R"(
                            }
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("c"))
                            }
                            _vorle::export::None => {
                                _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("t"))
                            }
                        }
                    }
                    _vorle::export::None => {
                        _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("t"))
                    }
                }
            }
            fn visit_seq<__A>(self, mut __seq: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::SeqAccess<'de>,
            {
                match try!(_vorle::de::SeqAccess::next_element(&mut __seq)) {
                    _vorle::export::Some(__field) => {
                        match try!(_vorle::de::SeqAccess::next_element_seed(&mut __seq,
                            __Seed { field: __field, marker: _vorle::export::PhantomData,
                                     lifetime: _vorle::export::PhantomData, },)) {
                            _vorle::export::Some(__ret) => _vorle::export::Ok(__ret),
                            _vorle::export::None => { _vorle::export::Err(_vorle::de::Error::invalid_length(1, &self)) }
                        }
                    }
                    _vorle::export::None => { _vorle::export::Err(_vorle::de::Error::invalid_length(0, &self)) }
                }
            }
        }
        const FIELDS: &'static [&'static str] = &["t", "c"];
        _vorle::Deserializer::deserialize_struct(
            __deserializer,
            "Renamed",
            FIELDS,
            __Visitor { marker: _vorle::export::PhantomData::<E>, lifetime: _vorle::export::PhantomData, },
        )
    )";
    // `VARIANTS` stays at the front of the remainder, as `after` removes nothing but the
    // identifier.
    EXPECT_TOKENS(after(g.body, g.identifier), expected);
}

// Without `deny_unknown_fields`, every place that reads a key skips the
// others: the first key, the key after either one, and the rest of the map
// after a complete pair, in both orders.
TEST(DeEnum, AdjacentlyTaggedSkipsOtherKeysWhereverAKeyIsRead) {
    auto g = generated(R"(#[vorle(tag = "t", content = "c")] enum E { A })");
    // Each reading loop declares `__rk` once, so the count is the number of places that read a
    // key: one for the first key, two for the second, and two for the rest of the map. A place
    // that failed to skip other keys would lower it.
    EXPECT_EQ(test::spans_of_runs(g.body, "let mut __rk").size(), 5u);
    // The value of an unrelated key is read and dropped before `continue`, so the next pass starts
    // at a key again.
    EXPECT_TRUE(contains(g.body, R"(
        _vorle::private::de::TagContentOtherField::Other => {
            try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
            continue;
        },
    )"));
    // The two-way key visitor belongs to the denying form and must not be mixed in here.
    EXPECT_FALSE(contains(g.body, "TagOrContentFieldVisitor"));
}

// The tag without content: a unit-like newtype gets its field's absent
// value, a newtype whose field has its own function needs the content.
TEST(DeEnum, AdjacentlyTaggedMissingContent) {
    // The match lists just the variants that can do without content. When that covers all kept
    // variants there is no `_` arm, as in the first two cases; when some need content, `_` reports
    // it missing, as for B in the third; when none qualifies, or none is kept, the match gives way
    // to the bare error.
    struct Case {
        // Goes between the braces of the enum built in the loop.
        const char* variants;
        // The tokens expected right after `None =>`, where the map ended following the tag.
        const char* missing;
    } cases[] = {
        {"A", "match __field { __Field::__field0 => _vorle::export::Ok(E::A), }"},
        {"A(#[vorle(skip_deserializing)] u8)",
         "match __field { __Field::__field0 => _vorle::export::Ok(E::A(_vorle::export::Default::default())), }"},
        {"A(#[vorle(skip_deserializing, default = \"d\")] u8), B(#[vorle(deserialize_with = \"f\")] u8)", R"(
            match __field {
                __Field::__field0 => _vorle::export::Ok(E::A(d())),
                _ => _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("c"))
            }
        )"},
        {"#[vorle(deserialize_with = \"f\")] A(u8), B(u8, u8), C { x: u8 }, D(#[vorle(borrow)] Cow<'a, str>)",
         R"(_vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("c")))"},
        {"#[vorle(skip_deserializing)] A", R"(_vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("c")))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variants);
        // `'a` is declared for each case because the fourth one borrows a `Cow<'a, str>`.
        std::string item = std::string("#[vorle(tag = \"t\", content = \"c\")] enum E<'a> { ") + c.variants + " }";
        auto g = generated(item.c_str());
        // The arm's pattern is part of the search, which ties the expected value to the end of the
        // map. The arms for an absent tag report `t`, so an error naming `c` cannot be confused
        // with them.
        auto expected = std::string("_vorle::export::None => ") + c.missing;
        EXPECT_TRUE(contains(g.body, expected.c_str())) << syntax::to_string(g.body);
    }
}

// The spans of a run of `n` tokens that all carry `s`.
std::vector<Span> all(std::size_t n, Span s) { return std::vector<Span>(n, s); }

// Calls made for one field carry its span on every spelled-out token (the
// type keeps its own); the missing-content call carries the variant's.
TEST(DeEnum, FieldAndVariantSpans) {
    // Spans are numbered from 1 in reading order, a group before its contents. A field or variant
    // is represented by its first token, which is the `#` when it has an attribute: in the case
    // with `alias`, the variant's `#` is 15 and the name A is 22, and 15 is expected.
    struct Case {
        const char* item;
        // The run may include the type only where the type's own span equals the field's. With the
        // `rename` attribute the field starts at 6 but `u8` is 13, so that run stops at `<`.
        const char* run;
        std::vector<Span> spans;  // of each occurrence, every token the same
    } cases[] = {
        // enum=1 E=2 {}=3 A=4 ()=5 u8=6
        {"enum E { A(u8) }", "_vorle::de::VariantAccess::newtype_variant::<u8>", {6}},
        // .. ()=5 #=6: the attribute starts the field
        {"enum E { A(#[vorle(rename = \"x\")] u8) }", "_vorle::de::VariantAccess::newtype_variant::<", {6}},
        // #=1 [..]=2 vorle=3 (..)=4 untagged=5 enum=6 E=7 {}=8 A=9 ()=10 u8=11
        {"#[vorle(untagged)] enum E { A(u8) }", "<u8 as _vorle::Deserialize>::deserialize", {11}},
        // #=1 [..]=2 vorle=3 (..)=4 tag=5 ==6 "t"=7 enum=8 E=9 {}=10 A=11 ()=12 u8=13
        {"#[vorle(tag = \"t\")] enum E { A(u8) }", "<u8 as _vorle::Deserialize>::deserialize", {13}},
        // .. ,=8 content=9 ==10 "c"=11 enum=12 E=13 {}=14 A=15 ()=16 u8=17; read in the seed
        // and after buffered content
        {"#[vorle(tag = \"t\", content = \"c\")] enum E { A(u8) }", "<u8 as _vorle::Deserialize>::deserialize", {17, 17}},
        {"#[vorle(tag = \"t\", content = \"c\")] enum E { A(u8) }", "_vorle::private::de::missing_field", {15}},
        {"#[vorle(tag = \"t\", content = \"c\")] enum E { #[vorle(alias = \"a\")] A(u8) }",
         "_vorle::private::de::missing_field", {15}},
        // A skipped field's default is the field's.
        {"enum E { A(#[vorle(skip_deserializing)] u8) }", "_vorle::export::Default::default", {6}},
    };
    for (const auto& c : cases) {
        // Both parts are needed to identify a case, as one item is listed with two different runs.
        SCOPED_TRACE(std::string(c.item) + "  /  " + c.run);
        auto found = test::spans_of_runs(generated(c.item).body, c.run);
        // Fatal, because the loop below indexes `c.spans` by occurrence. It also catches a call
        // generated too often or too rarely: `{17, 17}` demands exactly two.
        ASSERT_EQ(found.size(), c.spans.size());
        // Counts top-level tokens, which equals the number of spans since none of the runs
        // contains a group. `_vorle::private::de::missing_field` has ten, each `::` being two, so
        // its expected list is ten times 15.
        auto len = test::toks(c.run).size();
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], all(len, c.spans[i]));
    }
}

}  // namespace
