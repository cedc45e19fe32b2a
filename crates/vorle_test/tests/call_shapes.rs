//! The remaining forms in which derived code calls the runtime, each in the
//! smallest impl that holds it.

// Derived code's shapes, copied as they are.
#![allow(clippy::identity_op, clippy::redundant_static_lifetimes, clippy::single_match, clippy::needless_borrow)]

extern crate vorle as _vorle;

#[macro_use]
mod common;

use std::collections::BTreeMap;
use std::fmt;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_ser_tokens, assert_ser_tokens_error, Token};

/// A mirror's pretend-use code: it names the runtime's option variants, with
/// and without a turbofish, and is never run.
#[allow(dead_code)]
struct Mirror<T> {
    a: T,
}

#[allow(dead_code)]
enum MirrorEnum {
    A,
    B(u8, u16),
    C { x: u8 },
}

#[allow(unreachable_code, unused_variables)]
fn pretend_used<T>() {
    match _vorle::export::None::<Mirror<T>> {
        _vorle::export::Some(Mirror { a: ref __v0 }) => {}
        _ => {}
    }
    match _vorle::export::None {
        _vorle::export::Some(()) => {
            let _ = MirrorEnum::A;
        }
        _ => {}
    }
    match _vorle::export::None {
        _vorle::export::Some((__v0, __v1)) => {
            let _ = MirrorEnum::B(__v0, __v1);
        }
        _ => {}
    }
    match _vorle::export::None {
        _vorle::export::Some((__v0,)) => {
            let _ = MirrorEnum::C { x: __v0 };
        }
        _ => {}
    }
}

/// A remote type, its getter, and a user serialize function.
mod remote {
    pub struct Dur {
        pub secs: u8,
        nanos: u16,
    }

    impl Dur {
        pub fn new(secs: u8, nanos: u16) -> Dur {
            Dur { secs, nanos }
        }
    }

    pub fn nanos(d: &Dur) -> &u16 {
        &d.nanos
    }

    pub fn as_text<S: vorle::Serializer>(v: &u8, s: S) -> Result<S::Ok, S::Error> {
        vorle::Serialize::serialize(&v.to_string(), s)
    }
}

/// The mirror's inherent function: fields through `constrain`, one by a
/// getter, one through a `serialize_with` wrapper.
struct DurDef;

impl DurDef {
    fn serialize<__S>(__self: &remote::Dur, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        pretend_used::<u8>();
        let mut __vorle_state = r#try!(_vorle::Serializer::serialize_struct(__serializer, "Dur", false as usize + 1 + 1));
        r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "secs", {
            struct __SerializeWith<'__a> {
                values: (&'__a u8,),
                phantom: _vorle::export::PhantomData<remote::Dur>,
            }
            impl<'__a> _vorle::Serialize for __SerializeWith<'__a> {
                fn serialize<__S>(&self, __s: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                where
                    __S: _vorle::Serializer,
                {
                    remote::as_text(self.values.0, __s)
                }
            }
            &__SerializeWith {
                values: (_vorle::private::ser::constrain::<u8>(&__self.secs),),
                phantom: _vorle::export::PhantomData::<remote::Dur>,
            }
        }));
        r#try!(_vorle::ser::SerializeStruct::serialize_field(
            &mut __vorle_state,
            "nanos",
            _vorle::private::ser::constrain::<u16>(&remote::nanos(__self))
        ));
        _vorle::ser::SerializeStruct::end(__vorle_state)
    }
}

struct ViaDef<'a>(&'a remote::Dur);

impl vorle::Serialize for ViaDef<'_> {
    fn serialize<S: vorle::Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        DurDef::serialize(self.0, serializer)
    }
}

#[test]
fn remote_fields_getters_and_serialize_with() {
    assert_ser_tokens(
        &ViaDef(&remote::Dur::new(3, 9)),
        &[
            Token::Struct { name: "Dur", len: 2 },
            Token::Field("secs"),
            Token::Str("3"),
            Token::Field("nanos"),
            Token::U16(9),
            Token::StructEnd,
        ],
    );
}

/// Converted through `u8` both ways, and a variant the conversion reaches.
#[derive(Clone, Debug, PartialEq, vorle::Serialize, vorle::Deserialize)]
#[vorle(into = "u8", from = "u8")]
enum Level {
    Low,
    #[allow(dead_code)]
    Hidden(u8),
}

impl From<Level> for u8 {
    fn from(level: Level) -> u8 {
        match level {
            Level::Low => 0,
            Level::Hidden(v) => v,
        }
    }
}

impl From<u8> for Level {
    fn from(v: u8) -> Level {
        if v == 0 { Level::Low } else { Level::Hidden(v) }
    }
}

/// The same enum written variant by variant, with `Hidden` marked `skip_serializing`.
struct Plain(Level);

impl _vorle::Serialize for Plain {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        match self.0 {
            Level::Low => _vorle::Serializer::serialize_unit_variant(__serializer, "Level", 0u32, "Low",),
            Level::Hidden(..) => _vorle::export::Err(_vorle::ser::Error::custom(
                "the enum variant Level::Hidden cannot be serialized",
            )),
        }
    }
}

#[test]
fn into_from_and_skipped_variants() {
    assert_ser_tokens(&Level::Hidden(4), &[Token::U8(4)]);
    assert_de_tokens(&Level::Low, &[Token::U8(0)]);
    assert_ser_tokens(&Plain(Level::Low), &[Token::UnitVariant { name: "Level", index: 0, variant: "Low" }]);
    assert_ser_tokens_error(&Plain(Level::Hidden(1)), &[], "the enum variant Level::Hidden cannot be serialized");
}

#[derive(Debug, PartialEq, vorle::Deserialize)]
#[vorle(try_from = "u16")]
struct Small(u8);

struct TooBig(u16);

impl fmt::Display for TooBig {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "{} does not fit", self.0)
    }
}

impl TryFrom<u16> for Small {
    type Error = TooBig;
    fn try_from(v: u16) -> Result<Small, TooBig> {
        u8::try_from(v).map(Small).map_err(|_| TooBig(v))
    }
}

#[test]
fn try_from_reports_the_conversion_error() {
    assert_de_tokens(&Small(7), &[Token::U16(7)]);
    assert_de_tokens_error::<Small>(&[Token::U16(300)], "300 does not fit");
}

/// Externally tagged, the variant with a flattened field is a newtype
/// variant holding a map.
#[derive(Debug, PartialEq, vorle::Serialize, vorle::Deserialize)]
enum Flat {
    V {
        a: u8,
        #[vorle(flatten)]
        rest: BTreeMap<String, u8>,
    },
}

#[test]
fn a_flattened_struct_variant_is_a_newtype_variant_holding_a_map() {
    let value = Flat::V { a: 1, rest: BTreeMap::from([("k".to_owned(), 2)]) };
    let variant = Token::NewtypeVariant { name: "Flat", index: 0, variant: "V" };
    let entries = [Token::Str("a"), Token::U8(1), Token::Str("k"), Token::U8(2)];
    let as_map = [&[variant, Token::Map { len: None }][..], &entries, &[Token::MapEnd]].concat();
    assert_ser_tokens(&value, &as_map);
    assert_de_tokens(&value, &as_map);
    // The format may present the variant as a struct variant instead.
    let struct_variant = Token::StructVariant { name: "Flat", index: 0, variant: "V", len: 2 };
    let as_struct_variant = [&[struct_variant][..], &entries, &[Token::StructVariantEnd]].concat();
    assert_de_tokens(&value, &as_struct_variant);
}

/// Reading it always fails in the identifier.
#[derive(Debug, vorle::Deserialize)]
enum Void {}

#[test]
fn an_enum_without_variants() {
    assert_de_tokens_error::<Void>(
        &[Token::UnitVariant { name: "Void", index: 0, variant: "X" }],
        "unknown variant `X`, there are no variants",
    );
    assert_de_tokens_error::<Void>(
        &[Token::Enum { name: "Void" }, Token::U32(0), Token::Unit],
        "invalid value: integer `0`, expected variant index 0 <= i < 0",
    );
}

#[derive(Debug, PartialEq, vorle::Deserialize)]
struct Unit;

#[derive(Debug, PartialEq, vorle::Deserialize)]
struct N(u8);

#[test]
fn unit_and_newtype_structs() {
    assert_de_tokens(&Unit, &[Token::UnitStruct { name: "Unit" }]);
    assert_de_tokens(&Unit, &[Token::Unit]);
    assert_de_tokens(&N(1), &[Token::NewtypeStruct { name: "N" }, Token::U8(1)]);
    assert_de_tokens(&N(1), &[Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd]);
    assert_de_tokens_error::<N>(&[Token::Seq { len: Some(0) }, Token::SeqEnd], "invalid length 0, expected tuple struct N with 1 element");
}

/// The field borrows `'static`: the impl is for `'static` input only.
#[derive(Debug, PartialEq, vorle::Deserialize)]
#[vorle(transparent)]
struct P {
    s: &'static str,
}

#[test]
fn static_impls_read_static_input() {
    static TOKENS: [Token<'static>; 1] = [Token::BorrowedStr("s")];
    assert_de_tokens(&P { s: "s" }, &TOKENS);
}
