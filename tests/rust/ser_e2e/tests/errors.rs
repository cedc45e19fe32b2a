//! Serializer errors: a failure at any call, however deep in nested
//! compounds, is returned unchanged and nothing is written after it.
#![deny(warnings)]

use std::collections::BTreeMap;
use vorle::{Serialize, Serializer};
use vorle_test::{assert_ser_errors_propagate, Token};

#[derive(Serialize)]
struct Leaf {
    a: u8,
    #[vorle(skip_serializing_if = "Option::is_none")]
    b: Option<u8>,
}

fn leaf_pair<S: Serializer>(a: &u8, b: &u8, s: S) -> Result<S::Ok, S::Error> {
    (Leaf { a: *a, b: None }, *b).serialize(s)
}

#[derive(Serialize)]
enum External {
    Tuple(u8, Leaf),
    Struct { leaf: Leaf },
    #[vorle(serialize_with = "leaf_pair")]
    With(u8, u8),
    Flat {
        #[vorle(flatten)]
        leaf: Leaf,
    },
}

#[derive(Serialize)]
#[vorle(tag = "t", content = "c")]
enum Adjacent {
    Tuple(u8, Leaf),
}

#[derive(Serialize)]
#[vorle(tag = "t")]
enum Internal {
    Newtype(Leaf),
    Struct { leaf: Leaf },
}

#[derive(Serialize)]
struct Root {
    externals: Vec<External>,
    adjacent: Adjacent,
    internals: (Internal, Internal),
    #[vorle(flatten)]
    extra: BTreeMap<&'static str, u8>,
}

fn leaf(a: u8) -> [Token<'static>; 5] {
    [Token::Struct { name: "Leaf", len: 1 }, Token::Field("a"), Token::U8(a), Token::SkipField("b"), Token::StructEnd]
}

#[test]
fn errors_propagate_from_every_depth() {
    let value = Root {
        externals: vec![
            External::Tuple(1, Leaf { a: 2, b: None }),
            External::Struct { leaf: Leaf { a: 3, b: None } },
            External::With(4, 5),
            External::Flat { leaf: Leaf { a: 6, b: None } },
        ],
        adjacent: Adjacent::Tuple(7, Leaf { a: 8, b: None }),
        internals: (Internal::Newtype(Leaf { a: 9, b: None }), Internal::Struct { leaf: Leaf { a: 10, b: None } }),
        extra: [("e", 11)].into_iter().collect(),
    };
    let mut t = vec![Token::Map { len: None }, Token::Str("externals"), Token::Seq { len: Some(4) }];
    t.extend([Token::TupleVariant { name: "External", index: 0, variant: "Tuple", len: 2 }, Token::U8(1)]);
    t.extend(leaf(2));
    t.push(Token::TupleVariantEnd);
    t.extend([Token::StructVariant { name: "External", index: 1, variant: "Struct", len: 1 }, Token::Field("leaf")]);
    t.extend(leaf(3));
    t.push(Token::StructVariantEnd);
    t.extend([Token::NewtypeVariant { name: "External", index: 2, variant: "With" }, Token::Tuple { len: 2 }]);
    t.extend(leaf(4));
    t.extend([Token::U8(5), Token::TupleEnd]);
    t.extend([
        Token::NewtypeVariant { name: "External", index: 3, variant: "Flat" },
        Token::Map { len: None },
        Token::Str("a"),
        Token::U8(6),
        Token::MapEnd,
        Token::SeqEnd,
    ]);
    t.extend([Token::Str("adjacent"), Token::Struct { name: "Adjacent", len: 2 }, Token::Field("t")]);
    t.push(Token::UnitVariant { name: "Adjacent", index: 0, variant: "Tuple" });
    t.extend([Token::Field("c"), Token::Tuple { len: 2 }, Token::U8(7)]);
    t.extend(leaf(8));
    t.extend([Token::TupleEnd, Token::StructEnd]);
    t.extend([Token::Str("internals"), Token::Tuple { len: 2 }]);
    t.extend([Token::Struct { name: "Leaf", len: 2 }, Token::Field("t"), Token::Str("Newtype"), Token::Field("a")]);
    t.extend([Token::U8(9), Token::SkipField("b"), Token::StructEnd]);
    t.extend([Token::Struct { name: "Internal", len: 2 }, Token::Field("t"), Token::Str("Struct"), Token::Field("leaf")]);
    t.extend(leaf(10));
    t.extend([Token::StructEnd, Token::TupleEnd]);
    t.extend([Token::Str("e"), Token::U8(11), Token::MapEnd]);
    assert_ser_errors_propagate(&value, &t);
}
