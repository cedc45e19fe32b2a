// The match of an enum's `serialize` and its arms in every representation,
// token for token.
#include <gtest/gtest.h>

#include "ser_util.hpp"
#include "test_util.hpp"

namespace {

using test::ser_body_of;

// Without a tagging attribute the variant's shape picks the serializer method: unit, newtype,
// tuple or struct variant, with the variant's index and name passed along.
TEST(SerEnum, ArmsBindEveryFieldByReference) {
    // A match without arms is accepted because `*self` is a value of an enum that has none;
    // matching on the reference `self` would not be exhaustive.
    EXPECT_TOKENS(ser_body_of("enum Never {}"), "match *self {}");
    // `C` skips its middle field, yet the pattern binds all three positions, so the last one stays
    // `__field2`. The length is a sum with a term for each written field, here 0 + 1 + 1 = 2, and
    // must agree with the serialize_field calls that follow.
    EXPECT_TOKENS(ser_body_of("enum E { A, B(u8), C(u8, #[vorle(skip_serializing)] u8, u8), D { x: u8, y: u8 } }"), R"(
        match *self {
            E::A => _vorle::Serializer::serialize_unit_variant(__serializer, "E", 0u32, "A",),
            E::B(ref __field0) => _vorle::Serializer::serialize_newtype_variant(__serializer, "E", 1u32, "B", __field0,),
            E::C(ref __field0, ref __field1, ref __field2) => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_tuple_variant(
                    __serializer, "E", 2u32, "C", 0 + 1 + 1));
                try!(_vorle::ser::SerializeTupleVariant::serialize_field(&mut __vorle_state, __field0));
                try!(_vorle::ser::SerializeTupleVariant::serialize_field(&mut __vorle_state, __field2));
                _vorle::ser::SerializeTupleVariant::end(__vorle_state)
            }
            E::D { ref x, ref y } => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_struct_variant(
                    __serializer, "E", 3u32, "D", 0 + 1 + 1,));
                try!(_vorle::ser::SerializeStructVariant::serialize_field(&mut __vorle_state, "x", x));
                try!(_vorle::ser::SerializeStructVariant::serialize_field(&mut __vorle_state, "y", y));
                _vorle::ser::SerializeStructVariant::end(__vorle_state)
            }
        }
    )");
}

// Skipped variants fail at run time, named by identifiers, never renames;
// they keep their place in the numbering.
TEST(SerEnum, SkippedVariantsFailAndKeepTheirIndex) {
    // `A` to `D` take up indexes 0 to 3, so `F` is written with 4u32. The messages say `E::B` in
    // spite of the names "Renamed" and "bee", while the call for `F` does use "Renamed". The
    // patterns follow the shape, `(..)` or `{ .. }`, and bind nothing, as the failing arms read no
    // field.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(rename = "Renamed")] enum E {
        #[vorle(skip_serializing)] A,
        #[vorle(skip_serializing, rename = "bee")] B(u8, u8),
        #[vorle(skip_serializing)] r#C { x: u8 },
        #[vorle(skip_serializing)] D(u8),
        F,
    })"),
                  R"(
        match *self {
            E::A => _vorle::export::Err(_vorle::ser::Error::custom("the enum variant E::A cannot be serialized")),
            E::B(..) => _vorle::export::Err(_vorle::ser::Error::custom("the enum variant E::B cannot be serialized")),
            E::r#C { .. } => _vorle::export::Err(_vorle::ser::Error::custom("the enum variant E::r#C cannot be serialized")),
            E::D(..) => _vorle::export::Err(_vorle::ser::Error::custom("the enum variant E::D cannot be serialized")),
            E::F => _vorle::Serializer::serialize_unit_variant(__serializer, "Renamed", 4u32, "F",),
        }
    )");
    // With `remote` the value matched is `*__self`, and the pattern uses the whole path
    // `a::Remote`. The message keeps just its last segment, and `Mirror` appears in neither.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(remote = "a::Remote")] enum Mirror { #[vorle(skip_serializing)] A })"), R"(
        match *__self {
            a::Remote::A => _vorle::export::Err(_vorle::ser::Error::custom("the enum variant Remote::A cannot be serialized")),
        }
    )");
}

// `mut` on the state depends on whether anything is written: with no call that borrows it mutably,
// Rust would warn about an unused `mut`.
TEST(SerEnum, EmptyAndAllSkippedCompoundVariants) {
    // `T()` stays a tuple variant of length 0 and does not turn into a unit variant. `S` also has
    // length 0, since its one field is skipped, but its pattern still names `a`.
    EXPECT_TOKENS(ser_body_of("enum E { T(), S { #[vorle(skip_serializing)] a: u8 } }"), R"(
        match *self {
            E::T() => {
                let __vorle_state = try!(_vorle::Serializer::serialize_tuple_variant(__serializer, "E", 0u32, "T", 0));
                _vorle::ser::SerializeTupleVariant::end(__vorle_state)
            }
            E::S { ref a } => {
                let __vorle_state = try!(_vorle::Serializer::serialize_struct_variant(
                    __serializer, "E", 1u32, "S", 0,));
                _vorle::ser::SerializeStructVariant::end(__vorle_state)
            }
        }
    )");
    // The tag is written as a field of the struct, so it adds the 1 in 0 + 1 and makes the state
    // `mut` even though `a` is skipped.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t")] enum E { S { #[vorle(skip_serializing)] a: u8 } })"), R"(
        match *self {
            E::S { ref a } => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "E", 0 + 1,));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "t", "S",));
                _vorle::ser::SerializeStruct::end(__vorle_state)
            }
        }
    )");
}

// The arms bind with `ref`, so a binding is already a reference and goes to the predicate without
// a further `&`.
TEST(SerEnum, PredicatesReadTheArmBindings) {
    // The length for `T` is 0 + 1 + 1 = 2 when `P` is false and 0 + 1 + 0 = 1 when it is true. `P`
    // is called once for the length and again before the write, so both calls must agree for the
    // length to be right. A left-out tuple element is just dropped, while a struct field is
    // reported through skip_field.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(untagged)] enum E {
        T(u8, #[vorle(skip_serializing_if = "P")] u8),
        S { #[vorle(skip_serializing_if = "P")] b: u8 },
    })"),
                  R"(
        match *self {
            E::T(ref __field0, ref __field1) => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_tuple(
                    __serializer, 0 + 1 + if P(__field1) { 0 } else { 1 }));
                try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field0));
                if !P(__field1) { try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field1)); }
                _vorle::ser::SerializeTuple::end(__vorle_state)
            }
            E::S { ref b } => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(
                    __serializer, "E", 0 + if P(b) { 0 } else { 1 },));
                if !P(b) {
                    try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "b", b));
                } else {
                    try!(_vorle::ser::SerializeStruct::skip_field(&mut __vorle_state, "b"));
                }
                _vorle::ser::SerializeStruct::end(__vorle_state)
            }
        }
    )");
}

// Two sets of names are in play here: the identifiers `E` and `N`, and the serialized names "Ren"
// and "n". Mixing them up would still give valid Rust, so the fixture renames both the enum and a
// variant.
TEST(SerEnum, InternallyTaggedPassesIdentifiersAndNames) {
    // serialize_tagged_newtype takes the identifiers first, then the tag key and the serialized
    // variant name; "Ren" is not passed to it. `Skipped` has no field left to write, so it gets
    // the same one-field struct as the unit variant `U`, holding the tag alone.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t", rename = "Ren")] enum E {
        U,
        #[vorle(rename = "n")] N(u8),
        Skipped(#[vorle(skip_serializing)] u8),
    })"),
                  R"(
        match *self {
            E::U => {
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, "Ren", 1));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", "U"));
                _vorle::ser::SerializeStruct::end(__struct)
            }
            E::N(ref __field0) => _vorle::private::ser::serialize_tagged_newtype(
                __serializer, "E", "N", "t", "n", __field0,),
            E::Skipped(ref __field0) => {
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, "Ren", 1));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Skipped"));
                _vorle::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// Nothing in the output tells which variant was written: `N` hands the serializer straight to its
// field. `W` has its one field skipped and is written as a unit, like `U`.
TEST(SerEnum, UntaggedUnitAndNewtype) {
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(untagged)] enum E { U, N(u8), W(#[vorle(skip_serializing)] u8) })"), R"(
        match *self {
            E::U => _vorle::Serializer::serialize_unit(__serializer),
            E::N(ref __field0) => _vorle::Serialize::serialize(__field0, __serializer),
            E::W(ref __field0) => _vorle::Serializer::serialize_unit(__serializer),
        }
    )");
}

// The struct's length is 1 for the tag alone and 2 with content. The tag is a VariantTag with enum
// name, index and variant name rather than a plain string, and a newtype's content is the field
// itself, with no wrapper.
TEST(SerEnum, AdjacentlyTaggedUnitAndNewtype) {
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t", content = "c")] enum E { U, N(u8) })"), R"(
        match *self {
            E::U => {
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, "E", 1));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", &_vorle::private::ser::VariantTag { enum_name: "E", variant_index: 0u32, variant_name: "U", }));
                _vorle::ser::SerializeStruct::end(__struct)
            }
            E::N(ref __field0) => {
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, "E", 2));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", &_vorle::private::ser::VariantTag { enum_name: "E", variant_index: 1u32, variant_name: "N", }));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "c", __field0));
                _vorle::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// The content goes to serialize_field as one value, so several fields need a type of their own.
// Rust items inside a function cannot use its generics, so the local struct declares them again,
// and PhantomData makes use of parameters that no field mentions. The unit variant with its own
// function also takes this road, so its length is 2, not 1.
TEST(SerEnum, AdjacentlyTaggedContentIsALocalStruct) {
    // The skipped `b` travels in `data` too, and unpacking the tuple brings back the names the arm
    // had bound. As `b` is then not read, the `let` needs its `allow`. The tuple holds references,
    // which can be copied, so it can be taken apart through `&self`. The inner struct is named
    // after the variant, "v", and the outer one after the enum, "E".
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t", content = "c")] enum E<T> {
        #[vorle(rename = "v")] V { a: T, #[vorle(skip_serializing)] b: u8 },
    })"),
                  R"(
        match *self {
            E::V { ref a, ref b } => {
                struct __AdjacentlyTagged<'__a, T: '__a> where T: _vorle::Serialize {
                    data: (&'__a T, &'__a u8,),
                    phantom: _vorle::export::PhantomData<E<T> >,
                }
                impl<'__a, T: '__a> _vorle::Serialize for __AdjacentlyTagged<'__a, T> where T: _vorle::Serialize {
                    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                    where __S: _vorle::Serializer,
                    {
                        #[allow(unused_variables)]
                        let (a, b,) = self.data;
                        let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "v", 0 + 1,));
                        try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "a", a));
                        _vorle::ser::SerializeStruct::end(__vorle_state)
                    }
                }
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, "E", 2));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", &_vorle::private::ser::VariantTag { enum_name: "E", variant_index: 0u32, variant_name: "v", }));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "c",
                    &__AdjacentlyTagged { data: (a, b,), phantom: _vorle::export::PhantomData::<E<T> >, }));
                _vorle::ser::SerializeStruct::end(__struct)
            }
        }
    )");
    // A unit variant with its own function borrows nothing.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t", content = "c")] enum E { #[vorle(serialize_with = "f")] U })"), R"(
        match *self {
            E::U => {
                struct __AdjacentlyTagged {
                    data: (),
                    phantom: _vorle::export::PhantomData<E>,
                }
                impl _vorle::Serialize for __AdjacentlyTagged {
                    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                    where __S: _vorle::Serializer,
                    {
                        #[allow(unused_variables)]
                        let () = self.data;
                        _vorle::Serialize::serialize({
                            struct __SerializeWith {
                                values: (),
                                phantom: _vorle::export::PhantomData<E>,
                            }
                            impl _vorle::Serialize for __SerializeWith {
                                fn serialize<__S>(&self, __s: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                                where __S: _vorle::Serializer,
                                { f(__s) }
                            }
                            &__SerializeWith { values: (), phantom: _vorle::export::PhantomData::<E>, }
                        }, __serializer)
                    }
                }
                let mut __struct = try!(_vorle::Serializer::serialize_struct(__serializer, "E", 2));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", &_vorle::private::ser::VariantTag { enum_name: "E", variant_index: 0u32, variant_name: "U", }));
                try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "c",
                    &__AdjacentlyTagged { data: (), phantom: _vorle::export::PhantomData::<E>, }));
                _vorle::ser::SerializeStruct::end(__struct)
            }
        }
    )");
}

// The tag is the variant as a unit variant of the enum: its serialize name
// and the container's, and its position with skipped variants counted, in
// each of the three forms.
TEST(SerEnum, AdjacentlyTaggedTagIsTheUnitVariant) {
    // The skipped `S` comes first so that an index counted over the written variants alone would
    // be off by one: `U` must get 1, not 0.
    auto body = ser_body_of(R"(#[vorle(tag = "t", content = "c", rename = "Ren")] enum E {
        #[vorle(skip_serializing)] S,
        #[vorle(rename = "u")] U,
        N(u8),
        T(u8, u8),
    })");
    // Builds the source text of one tag write for the search. The `)` before the closing quote of
    // the raw string ends the literal and is not part of the text. The index carries its `u32`
    // suffix, because the suffix belongs to the literal's token.
    auto tag = [](const char* index, const char* name) {
        return std::string(R"(try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t",
            &_vorle::private::ser::VariantTag { enum_name: "Ren", variant_index: )") +
               index + ", variant_name: \"" + name + "\", }));";
    };
    // `U`, `N` and `T` stand for the unit, newtype and local struct forms of the content.
    EXPECT_EQ(test::spans_of_runs(body, tag("1u32", "u")).size(), 1u);
    EXPECT_EQ(test::spans_of_runs(body, tag("2u32", "N")).size(), 1u);
    EXPECT_EQ(test::spans_of_runs(body, tag("3u32", "T")).size(), 1u);
    // Together with the three single matches above, a total of three shows that the arm of `S`
    // writes no tag.
    EXPECT_EQ(test::spans_of_runs(body, "_vorle::private::ser::VariantTag").size(), 3u);
}

// A flattened field makes the number of entries unknown, so the variant is written as a map with
// `None` for its length. This is decided for each variant: `W` has no such field and stays a
// struct variant.
TEST(SerEnum, FlattenedVariantsWriteMaps) {
    // The local struct turns the map into one value that serialize_newtype_variant can take. `a`
    // becomes an entry, while `m` is serialized through a FlatMapSerializer that borrows the same
    // state, not as an entry called "m". The skipped `s` is carried in `data` but not written.
    EXPECT_TOKENS(ser_body_of(R"(enum E {
        V { a: u8, #[vorle(flatten)] m: M, #[vorle(skip_serializing)] s: u8 },
        W { x: u8 },
    })"),
                  R"(
        match *self {
            E::V { ref a, ref m, ref s } => {
                struct __EnumFlatten<'__a> {
                    data: (&'__a u8, &'__a M, &'__a u8,),
                    phantom: _vorle::export::PhantomData<E>,
                }
                impl<'__a> _vorle::Serialize for __EnumFlatten<'__a> {
                    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                    where __S: _vorle::Serializer,
                    {
                        #[allow(unused_variables)]
                        let (a, m, s,) = self.data;
                        let mut __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
                        try!(_vorle::ser::SerializeMap::serialize_entry(&mut __vorle_state, "a", a));
                        try!(_vorle::Serialize::serialize(&m, _vorle::private::ser::FlatMapSerializer(&mut __vorle_state)));
                        _vorle::ser::SerializeMap::end(__vorle_state)
                    }
                }
                _vorle::Serializer::serialize_newtype_variant(__serializer, "E", 0u32, "V",
                    &__EnumFlatten { data: (a, m, s,), phantom: _vorle::export::PhantomData::<E>, })
            }
            E::W { ref x } => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_struct_variant(
                    __serializer, "E", 1u32, "W", 0 + 1,));
                try!(_vorle::ser::SerializeStructVariant::serialize_field(&mut __vorle_state, "x", x));
                _vorle::ser::SerializeStructVariant::end(__vorle_state)
            }
        }
    )");
    // Here the tag is the first entry of the map itself, so no local struct is needed. `flatten`
    // selects the map form even though the field is skipped and adds nothing.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t")] enum E { V { #[vorle(flatten, skip_serializing)] m: M } })"), R"(
        match *self {
            E::V { ref m } => {
                let mut __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
                try!(_vorle::ser::SerializeMap::serialize_entry(&mut __vorle_state, "t", "V",));
                _vorle::ser::SerializeMap::end(__vorle_state)
            }
        }
    )");
}

// The arms wrap the variant's fields in a local struct whose serialize calls the given function.
// The cases differ in what that struct borrows: nothing, named fields with a lifetime of their
// own, or positions.
TEST(SerEnum, SerializeWithOnVariants) {
    auto body = ser_body_of(R"(enum E<'x, T> {
        #[vorle(serialize_with = "f")] U,
        #[vorle(serialize_with = "g")] S { a: &'x T, b: u8 },
        #[vorle(serialize_with = "h")] T(u8, u8, u8),
    })");
    // Counts how often a run of tokens occurs, so the checks below also fail on a duplicate, which
    // a plain search would let through.
    auto count = [&](const char* text) { return test::spans_of_runs(body, text).size(); };
    // The whole body is printed here because a wrong count does not show what was emitted instead.
    EXPECT_EQ(count("__serializer, \"E\", 0u32, \"U\","), 1u) << syntax::to_string(body);
    // `U` has no fields, so its wrapper declares the enum's parameters without the extra lifetime
    // `'__a`.
    EXPECT_EQ(count("struct __SerializeWith<'x, T>"), 1u);
    // With no fields to pass, the function receives the serializer alone.
    EXPECT_EQ(count("f(__s)"), 1u);
    // One wrapper each for `S` and `T`. The bounds on `'x` and `T` say that what lies behind the
    // borrows outlives `'__a`, as a type like `&'__a &'x T` requires.
    EXPECT_EQ(count("struct __SerializeWith<'__a, 'x: '__a, T: '__a>"), 2u);
    // `a` is a reference already, and the `ref` binding adds another around it: `&'x T` becomes
    // `&'__a &'x T`.
    EXPECT_EQ(count("values: (&'__a &'x T, &'__a u8,),"), 1u);
    EXPECT_EQ(count("values: (a, b,)"), 1u);
    // The fields are passed by position in declaration order, with the serializer last, so `g`
    // must take its parameters in that order.
    EXPECT_EQ(count("g(self.values.0, self.values.1, __s)"), 1u);
    // Tuple fields have no names, so the wrapper is filled from the bindings `__field0` to
    // `__field2`.
    EXPECT_EQ(count("values: (__field0, __field1, __field2,)"), 1u);
}

}  // namespace
