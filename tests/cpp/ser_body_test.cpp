// The struct bodies of the generated `serialize`, token for token.
#include <gtest/gtest.h>

#include "ser_util.hpp"
#include "test_util.hpp"

namespace {

using test::ser_body_of;

// The length argument is spelled as a sum, not folded to a number. A braced struct starts from
// `false as usize` and a tuple struct from `0`, and each written field adds `+ 1`, so S with a and
// b comes to 0 + 1 + 1 = 2. Newtype and unit structs need no state and are one call.
TEST(SerStructBody, BracedTupleNewtypeAndUnit) {
    // The last rows are the edge cases. A renamed struct with a quote, a backslash and a non-ASCII
    // letter must come out as the same string literal. `struct S {}` and `struct S();` keep their
    // struct and tuple struct calls with a zero length, and lose the `mut` because nothing borrows
    // the state mutably before `end` takes it.
    struct Case {
        const char* item;
        // Compared as tokens, so the line breaks and indentation of the raw strings carry no
        // meaning.
        const char* body;
    } cases[] = {
        {"struct S { a: u8, b: u8 }", R"(
            let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "S", false as usize + 1 + 1));
            try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "a", &self.a));
            try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "b", &self.b));
            _vorle::ser::SerializeStruct::end(__vorle_state)
        )"},
        {"struct T(u8, u8);", R"(
            let mut __vorle_state = try!(_vorle::Serializer::serialize_tuple_struct(__serializer, "T", 0 + 1 + 1));
            try!(_vorle::ser::SerializeTupleStruct::serialize_field(&mut __vorle_state, &self.0));
            try!(_vorle::ser::SerializeTupleStruct::serialize_field(&mut __vorle_state, &self.1));
            _vorle::ser::SerializeTupleStruct::end(__vorle_state)
        )"},
        {"struct N(u8);", R"(_vorle::Serializer::serialize_newtype_struct(__serializer, "N", &self.0))"},
        {"struct U;", R"(_vorle::Serializer::serialize_unit_struct(__serializer, "U"))"},
        {R"(#[vorle(rename = "R\"\\é")] struct U;)",
         R"(_vorle::Serializer::serialize_unit_struct(__serializer, "R\"\\é"))"},
        {"struct S {}", R"(
            let __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "S", false as usize));
            _vorle::ser::SerializeStruct::end(__vorle_state)
        )"},
        {"struct S();", R"(
            let __vorle_state = try!(_vorle::Serializer::serialize_tuple_struct(__serializer, "S", 0));
            _vorle::ser::SerializeTupleStruct::end(__vorle_state)
        )"},
    };
    for (const auto& c : cases) {
        // All rows share one expectation, so the item text is what tells a failing row from the
        // others.
        SCOPED_TRACE(c.item);
        EXPECT_TOKENS(ser_body_of(c.item), c.body);
    }
}

// The leading `false as usize` or `true as usize` counts the tag entry as 0 or 1. A field skipped
// outright adds no term, while a field with a predicate adds an `if` that yields 0 or 1 at run
// time.
TEST(SerStructBody, SkippedFieldsAndTheTagEntry) {
    EXPECT_TOKENS(ser_body_of("struct S { #[vorle(skip_serializing)] a: u8 }"), R"(
        let __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "S", false as usize));
        _vorle::ser::SerializeStruct::end(__vorle_state)
    )");
    // The tag is written like a field, with the struct's name as its value, and comes before the
    // fields. It makes the length 1 and requires `mut`, although the only field is skipped.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t")] struct S { #[vorle(skip_serializing)] a: u8 })"), R"(
        let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "S", true as usize));
        try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "t", "S"));
        _vorle::ser::SerializeStruct::end(__vorle_state)
    )");
    // Positions are not renumbered after a skipped field.
    EXPECT_TOKENS(ser_body_of(R"(struct T(#[vorle(skip_serializing)] u8, #[vorle(skip_serializing_if = "P")] u8);)"),
                  R"(
        let mut __vorle_state = try!(_vorle::Serializer::serialize_tuple_struct(
            __serializer, "T", 0 + if P(&self.1) { 0 } else { 1 }));
        if !P(&self.1) { try!(_vorle::ser::SerializeTupleStruct::serialize_field(&mut __vorle_state, &self.1)); }
        _vorle::ser::SerializeTupleStruct::end(__vorle_state)
    )");
}

// A named field whose predicate holds is reported through `skip_field`, so the serializer still
// learns its key; the tuple struct above has no key to report and gets no `else`. The predicate is
// evaluated twice, once for the length and once for the write, and the two agree only if it
// answers the same both times.
TEST(SerStructBody, PredicateReportsTheSkippedKey) {
    // With `b` equal to None the length is 0 + 1 + 0 = 1, otherwise 2. The unconditionally skipped
    // `c` leaves no trace, neither a length term nor a `skip_field` call.
    EXPECT_TOKENS(ser_body_of(R"(struct S {
        a: u8,
        #[vorle(skip_serializing_if = "Option::is_none")] b: Option<u8>,
        #[vorle(skip_serializing)] c: u8,
    })"),
                  R"(
        let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(
            __serializer, "S", false as usize + 1 + if Option::is_none(&self.b) { 0 } else { 1 }));
        try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "a", &self.a));
        if !Option::is_none(&self.b) {
            try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "b", &self.b));
        } else {
            try!(_vorle::ser::SerializeStruct::skip_field(&mut __vorle_state, "b"));
        }
        _vorle::ser::SerializeStruct::end(__vorle_state)
    )");
}

// A single flattened field switches the whole struct to a map. Its number of entries depends on
// the value of `m`, so the map is opened with None as its length, and the tag and the ordinary
// field become map entries too.
TEST(SerStructBody, FlattenWritesAMap) {
    // The flattened value is serialized into a FlatMapSerializer that borrows the open map, so it
    // has to run before `end` consumes the state. It has no key of its own, hence no `else` branch
    // when its predicate holds.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(tag = "t")] struct S {
        a: u8,
        #[vorle(flatten, skip_serializing_if = "P")] m: M,
    })"),
                  R"(
        let mut __vorle_state = try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
        try!(_vorle::ser::SerializeMap::serialize_entry(&mut __vorle_state, "t", "S"));
        try!(_vorle::ser::SerializeMap::serialize_entry(&mut __vorle_state, "a", &self.a));
        if !P(&self.m) {
            try!(_vorle::Serialize::serialize(& &self.m, _vorle::private::ser::FlatMapSerializer(&mut __vorle_state)));
        }
        _vorle::ser::SerializeMap::end(__vorle_state)
    )");
}

TEST(SerStructBody, MemberAccessForms) {
    // The braces copy the field into a temporary, because Rust rejects a reference to a packed
    // field that may be misaligned. The field's type must therefore be Copy.
    EXPECT_TOKENS(ser_body_of("#[repr(C, packed)] struct P(u32);"),
                  R"(_vorle::Serializer::serialize_newtype_struct(__serializer, "P", &{self.0}))");
    // A remote body reads from the parameter `__self` instead of `self`, and passes the declared
    // field type explicitly to `constrain`. The name written is still the mirror's, "M".
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(remote = "other::R")] struct M(u32);)"),
                  R"(_vorle::Serializer::serialize_newtype_struct(
                         __serializer, "M", _vorle::private::ser::constrain::<u32>(&__self.0)))");
    // The forms combine: `x` is copied out in braces and then constrained. `y` needs no braces,
    // since the getter takes the whole `__self` and its result is what gets borrowed.
    EXPECT_TOKENS(ser_body_of(R"(#[repr(packed)] #[vorle(remote = "R")] struct M {
        x: u32,
        #[vorle(getter = "R::y")] y: u8,
    })"),
                  R"(
        let mut __vorle_state = try!(_vorle::Serializer::serialize_struct(__serializer, "M", false as usize + 1 + 1));
        try!(_vorle::ser::SerializeStruct::serialize_field(
            &mut __vorle_state, "x", _vorle::private::ser::constrain::<u32>(&{__self.x})));
        try!(_vorle::ser::SerializeStruct::serialize_field(
            &mut __vorle_state, "y", _vorle::private::ser::constrain::<u8>(&R::y(__self))));
        _vorle::ser::SerializeStruct::end(__vorle_state)
    )");
}

// A transparent field is reached like any other: copied out of a packed
// struct, through the getter of a remote mirror.
TEST(SerStructBody, TransparentReachesTheFieldThroughItsAccessForm) {
    // Transparent makes no struct call at all: the one field left after the skipped `b` gets the
    // serializer directly, and the name "W" is never written.
    EXPECT_TOKENS(ser_body_of("#[vorle(transparent)] struct W { a: u8, #[vorle(skip)] b: PhantomData<u8> }"),
                  "_vorle::Serialize::serialize(&self.a, __serializer)");
    EXPECT_TOKENS(ser_body_of("#[repr(packed)] #[vorle(transparent)] struct W(u32);"),
                  "_vorle::Serialize::serialize(&{self.0}, __serializer)");
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(transparent, remote = "R")] struct W { #[vorle(getter = "R::get")] a: u8 })"),
                  "_vorle::Serialize::serialize(_vorle::private::ser::constrain::<u8>(&R::get(__self)), __serializer)");
    // The field's function can be called directly here because the serializer itself is at hand,
    // so no `__SerializeWith` wrapper is built.
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(transparent)] struct W(#[vorle(serialize_with = "f")] u8);)"),
                  "f(&self.0, __serializer)");
}

// The conversion replaces the whole body, so the field `a` is never mentioned. `into` consumes its
// argument while the struct is only borrowed, which is why it is cloned first.
TEST(SerStructBody, IntoClonesAndConverts) {
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(into = "String")] struct S { a: u8 })"), R"(
        _vorle::Serialize::serialize(
            &_vorle::export::Into::<String>::into(_vorle::export::Clone::clone(self)), __serializer)
    )");
    EXPECT_TOKENS(ser_body_of(R"(#[vorle(into = "String", remote = "R")] struct S { a: u8 })"), R"(
        _vorle::Serialize::serialize(
            &_vorle::export::Into::<String>::into(_vorle::export::Clone::clone(__self)), __serializer)
    )");
}

// The serializer calls accept a value to serialize, not a function, so `f` is placed in the
// Serialize impl of a local struct that holds the field reference. The struct sits in a block
// expression, which lets several fields use the same name without a clash.
TEST(SerStructBody, SerializeWithWrapsTheFieldReference) {
    EXPECT_TOKENS(ser_body_of(R"(struct N(#[vorle(serialize_with = "f")] u8);)"), R"(
        _vorle::Serializer::serialize_newtype_struct(__serializer, "N", {
            struct __SerializeWith<'__a> {
                values: (&'__a u8,),
                phantom: _vorle::export::PhantomData<N>,
            }
            impl<'__a> _vorle::Serialize for __SerializeWith<'__a> {
                fn serialize<__S>(&self, __s: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                where __S: _vorle::Serializer,
                { f(self.values.0, __s) }
            }
            &__SerializeWith { values: (&self.0,), phantom: _vorle::export::PhantomData::<N>, }
        })
    )");
    // The predicate sees the plain reference, the write gets the wrapper.
    auto body = ser_body_of(R"(struct S<'x, T> {
        #[vorle(serialize_with = "f", skip_serializing_if = "p")] a: &'x T,
    })");
    EXPECT_TRUE(test::spans_of_runs(body, "if !p(&self.a)").size() == 1) << syntax::to_string(body);
    EXPECT_TRUE(test::spans_of_runs(body, "if p(&self.a) { 0 } else { 1 }").size() == 1);
    // `'__a` is the lifetime of the borrowed fields. The struct's own `'x` and `T` must outlive
    // it, or the type `&'__a &'x T` would not be well formed.
    EXPECT_TRUE(test::spans_of_runs(body, "struct __SerializeWith<'__a, 'x: '__a, T: '__a>").size() == 1);
    EXPECT_TRUE(test::spans_of_runs(body, "values: (&self.a,)").size() == 1);
}

}  // namespace
