//! Enums: every representation with every variant style, skipped variants
//! and names.
#![deny(warnings)]

#[macro_use]
mod common;

use vorle::{Serialize, Serializer};
use vorle_test::{assert_ser_tokens_error, Token};

#[derive(Serialize)]
struct Inner {
    x: u8,
}

/// A variant's serialize function: writes the field as an `Inner`.
fn via_inner<S: Serializer>(x: &u8, s: S) -> Result<S::Ok, S::Error> {
    Inner { x: *x }.serialize(s)
}

/// The same variants in each representation; tuple variants separately,
/// since an internally tagged enum cannot have them.
macro_rules! every_style {
    ($(#[$attr:meta])* enum $name:ident { $($tuple:tt)* }) => {
        #[derive(Serialize)]
        $(#[$attr])*
        #[allow(dead_code)] // skipped fields are never read
        enum $name {
            Unit,
            Newtype(Inner),
            SkippedField(#[vorle(skip_serializing)] u8),
            Struct { a: u8, #[vorle(skip_serializing)] b: u8 },
            #[vorle(serialize_with = "via_inner")]
            With(u8),
            $($tuple)*
        }
    };
}

every_style!(enum External { Tuple(u8, u16) });
every_style!(#[vorle(tag = "t")] enum Internal {});
every_style!(#[vorle(tag = "t", content = "c")] enum Adjacent { Tuple(u8, u16) });
every_style!(#[vorle(untagged)] enum Untagged { Tuple(u8, u16) });

macro_rules! inner {
    ($len:expr, $x:expr) => {
        [Token::Struct { name: "Inner", len: $len }, Token::Field("x"), Token::U8($x), Token::StructEnd]
    };
}

/// Concatenates token arrays.
macro_rules! tokens {
    ($($part:expr),* $(,)?) => {{
        let mut all = Vec::new();
        $(all.extend_from_slice(&$part);)*
        all
    }};
}

fn check(value: &impl Serialize, tokens: Vec<Token<'static>>) {
    vorle_test::assert_ser_tokens(value, &tokens);
}

#[test]
fn externally_tagged() {
    let e = |index, variant| Token::NewtypeVariant { name: "External", index, variant };
    check(&External::Unit, vec![Token::UnitVariant { name: "External", index: 0, variant: "Unit" }]);
    check(&External::Newtype(Inner { x: 1 }), tokens![[e(1, "Newtype")], inner!(1, 1)]);
    check(&External::SkippedField(1), vec![Token::UnitVariant { name: "External", index: 2, variant: "SkippedField" }]);
    check(
        &External::Struct { a: 1, b: 2 },
        vec![
            Token::StructVariant { name: "External", index: 3, variant: "Struct", len: 1 },
            Token::Field("a"),
            Token::U8(1),
            Token::StructVariantEnd,
        ],
    );
    check(&External::With(5), tokens![[e(4, "With")], inner!(1, 5)]);
    check(
        &External::Tuple(1, 2),
        vec![
            Token::TupleVariant { name: "External", index: 5, variant: "Tuple", len: 2 },
            Token::U8(1),
            Token::U16(2),
            Token::TupleVariantEnd,
        ],
    );
}

#[test]
fn internally_tagged() {
    let tag = |v| [Token::Field("t"), Token::Str(v)];
    let unit = |v| tokens![[Token::Struct { name: "Internal", len: 1 }], tag(v), [Token::StructEnd]];
    // The runtime puts the tag before the fields of the newtype's struct.
    let tagged_inner = |v, x| {
        tokens![[Token::Struct { name: "Inner", len: 2 }], tag(v), [Token::Field("x"), Token::U8(x), Token::StructEnd]]
    };
    check(&Internal::Unit, unit("Unit"));
    check(&Internal::Newtype(Inner { x: 1 }), tagged_inner("Newtype", 1));
    check(&Internal::SkippedField(1), unit("SkippedField"));
    check(
        &Internal::Struct { a: 1, b: 2 },
        tokens![[Token::Struct { name: "Internal", len: 2 }], tag("Struct"), [Token::Field("a"), Token::U8(1), Token::StructEnd]],
    );
    check(&Internal::With(5), tagged_inner("With", 5));
}

#[test]
fn adjacently_tagged() {
    let outer = |index, variant, len| {
        let tag = Token::UnitVariant { name: "Adjacent", index, variant };
        tokens![[Token::Struct { name: "Adjacent", len }, Token::Field("t"), tag]]
    };
    let content = [Token::Field("c")];
    let end = [Token::StructEnd];
    check(&Adjacent::Unit, tokens![outer(0, "Unit", 1), end]);
    check(&Adjacent::Newtype(Inner { x: 1 }), tokens![outer(1, "Newtype", 2), content, inner!(1, 1), end]);
    check(&Adjacent::SkippedField(1), tokens![outer(2, "SkippedField", 1), end]);
    check(
        &Adjacent::Struct { a: 1, b: 2 },
        tokens![
            outer(3, "Struct", 2),
            content,
            [Token::Struct { name: "Struct", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructEnd],
            end
        ],
    );
    check(&Adjacent::With(5), tokens![outer(4, "With", 2), content, inner!(1, 5), end]);
    check(
        &Adjacent::Tuple(1, 2),
        tokens![outer(5, "Tuple", 2), content, [Token::Tuple { len: 2 }, Token::U8(1), Token::U16(2), Token::TupleEnd], end],
    );
}

#[test]
fn untagged() {
    check(&Untagged::Unit, vec![Token::Unit]);
    check(&Untagged::Newtype(Inner { x: 1 }), inner!(1, 1).to_vec());
    check(&Untagged::SkippedField(1), vec![Token::Unit]);
    check(
        &Untagged::Struct { a: 1, b: 2 },
        vec![Token::Struct { name: "Untagged", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructEnd],
    );
    check(&Untagged::With(5), inner!(1, 5).to_vec());
    check(&Untagged::Tuple(1, 2), vec![Token::Tuple { len: 2 }, Token::U8(1), Token::U16(2), Token::TupleEnd]);
}

#[derive(Serialize)]
#[vorle(tag = "t")]
enum TaggedNewtypes {
    Map(std::collections::BTreeMap<&'static str, u8>),
    UnitStruct(Marker),
    Primitive(u8),
}

#[derive(Serialize)]
struct Marker;

#[test]
fn internally_tagged_newtype_contents() {
    let map = [("k", 1)].into_iter().collect();
    assert_ser_cases! {
        TaggedNewtypes::Map(map) => [
            Token::Map { len: Some(2) },
            Token::Str("t"), Token::Str("Map"),
            Token::Str("k"), Token::U8(1),
            Token::MapEnd,
        ],
        TaggedNewtypes::UnitStruct(Marker) => [
            Token::Struct { name: "Marker", len: 1 }, Token::Field("t"), Token::Str("UnitStruct"), Token::StructEnd,
        ],
    }
    assert_ser_tokens_error(
        &TaggedNewtypes::Primitive(1),
        &[],
        "cannot serialize tagged newtype variant TaggedNewtypes::Primitive containing an integer",
    );
}

#[derive(Serialize)]
#[vorle(rename = "Renamed")]
#[allow(dead_code)]
enum Skipping {
    #[vorle(skip_serializing)]
    Unit,
    #[vorle(skip_serializing, rename = "nt")]
    Newtype(u8),
    #[vorle(skip_serializing)]
    Tuple(u8, u8),
    #[vorle(skip_serializing)]
    Struct { a: u8 },
    AfterSkipped(u8, u8),
    AlsoAfter { a: u8 },
}

/// A skipped variant fails before writing anything, named by its
/// identifiers; the variants after it keep their positions.
#[test]
fn skipped_variants_fail_at_run_time() {
    let cases = [
        (Skipping::Unit, "Unit"),
        (Skipping::Newtype(1), "Newtype"),
        (Skipping::Tuple(1, 2), "Tuple"),
        (Skipping::Struct { a: 1 }, "Struct"),
    ];
    for (value, ident) in &cases {
        assert_ser_tokens_error(value, &[], &format!("the enum variant Skipping::{} cannot be serialized", ident));
    }
    assert_ser_cases! {
        Skipping::AfterSkipped(1, 2) => [
            Token::TupleVariant { name: "Renamed", index: 4, variant: "AfterSkipped", len: 2 },
            Token::U8(1), Token::U8(2), Token::TupleVariantEnd,
        ],
        Skipping::AlsoAfter { a: 1 } => [
            Token::StructVariant { name: "Renamed", index: 5, variant: "AlsoAfter", len: 1 },
            Token::Field("a"), Token::U8(1), Token::StructVariantEnd,
        ],
    }
}

#[derive(Serialize)]
#[vorle(rename_all = "kebab-case")]
enum Renames {
    FirstVariant,
    #[vorle(rename_all = "UPPERCASE")]
    SecondVariant { inner_field: u8 },
    #[vorle(rename = "third")]
    ThirdVariant(u8),
    r#Fourth,
}

#[test]
fn variant_and_field_names() {
    assert_ser_cases! {
        Renames::FirstVariant => [Token::UnitVariant { name: "Renames", index: 0, variant: "first-variant" }],
        Renames::SecondVariant { inner_field: 1 } => [
            Token::StructVariant { name: "Renames", index: 1, variant: "second-variant", len: 1 },
            Token::Field("INNER_FIELD"), Token::U8(1), Token::StructVariantEnd,
        ],
        Renames::ThirdVariant(3) => [Token::NewtypeVariant { name: "Renames", index: 2, variant: "third" }, Token::U8(3)],
        Renames::r#Fourth => [Token::UnitVariant { name: "Renames", index: 3, variant: "fourth" }],
    }
}

fn is_zero(n: &u8) -> bool {
    *n == 0
}

#[derive(Serialize)]
#[allow(dead_code)]
enum Predicates {
    Tuple(u8, #[vorle(skip_serializing_if = "is_zero")] u8, #[vorle(skip_serializing)] u8),
    Struct {
        #[vorle(skip_serializing_if = "is_zero")]
        a: u8,
        #[vorle(skip_serializing)]
        b: u8,
    },
    Empty {
        #[vorle(skip_serializing)]
        b: u8,
    },
}

#[derive(Serialize)]
#[vorle(tag = "t")]
#[allow(dead_code)]
enum TaggedPredicates {
    Empty {
        #[vorle(skip_serializing)]
        b: u8,
    },
}

#[test]
fn predicates_in_variants() {
    assert_ser_cases! {
        Predicates::Tuple(1, 0, 3) => [
            Token::TupleVariant { name: "Predicates", index: 0, variant: "Tuple", len: 1 }, Token::U8(1), Token::TupleVariantEnd,
        ],
        Predicates::Tuple(1, 2, 3) => [
            Token::TupleVariant { name: "Predicates", index: 0, variant: "Tuple", len: 2 },
            Token::U8(1), Token::U8(2), Token::TupleVariantEnd,
        ],
        Predicates::Struct { a: 0, b: 1 } => [
            Token::StructVariant { name: "Predicates", index: 1, variant: "Struct", len: 0 },
            Token::SkipField("a"), Token::StructVariantEnd,
        ],
        Predicates::Empty { b: 1 } => [
            Token::StructVariant { name: "Predicates", index: 2, variant: "Empty", len: 0 }, Token::StructVariantEnd,
        ],
        TaggedPredicates::Empty { b: 1 } => [
            Token::Struct { name: "TaggedPredicates", len: 1 }, Token::Field("t"), Token::Str("Empty"), Token::StructEnd,
        ],
    }
}

#[derive(Serialize)]
pub enum Never {}

#[derive(Serialize)]
enum Generic<'a, T, const N: usize> {
    Borrowed(&'a T),
    Array([T; N]),
}

#[test]
fn generic_enums() {
    let _ = |never: &Never| vorle_test::assert_ser_tokens(never, &[]);
    assert_ser_cases! {
        Generic::<u8, 2>::Borrowed(&1) => [Token::NewtypeVariant { name: "Generic", index: 0, variant: "Borrowed" }, Token::U8(1)],
        Generic::<u8, 2>::Array([1, 2]) => [
            Token::NewtypeVariant { name: "Generic", index: 1, variant: "Array" },
            Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd,
        ],
    }
}
