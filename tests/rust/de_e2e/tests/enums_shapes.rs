//! Enum shapes in all four representations: no variants, every variant
//! skipped, recursion through `Self`, and generic parameters with inferred
//! bounds.
#![deny(warnings)]

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

/// The same items under each representation, in a module of their own.
macro_rules! each_representation {
    ($($module:ident $(#[$attr:meta])*;)*) => {$(
        mod $module {
            use super::*;

            #[derive(Deserialize, Debug)]
            $(#[$attr])*
            pub enum Never {}

            #[derive(Deserialize, Debug)]
            $(#[$attr])*
            pub enum AllSkipped {
                #[vorle(skip_deserializing)]
                #[allow(dead_code)]
                A,
                #[vorle(skip_deserializing)]
                #[allow(dead_code)]
                B { x: u8 },
            }

            // Deserialize only: an internally tagged newtype of `Self` would
            // serialize through ever deeper serializer types.
            #[derive(Deserialize, Debug, PartialEq)]
            $(#[$attr])*
            pub enum Tree {
                Leaf { v: u8 },
                Named { left: Box<Self>, right: Option<Box<Self>> },
                // Last: untagged, it reads the same content again.
                Node(Box<Self>),
            }

            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            $(#[$attr])*
            pub enum Generic<T, U> {
                One { item: T },
                Many(Vec<U>),
            }
        }
    )*};
}

each_representation! {
    external;
    internal #[vorle(tag = "t")];
    adjacent #[vorle(tag = "t", content = "c")];
    untagged #[vorle(untagged)];
}

/// Tuple variants, which an internally tagged enum cannot have.
macro_rules! with_tuples {
    ($($module:ident $(#[$attr:meta])*;)*) => {$(
        mod $module {
            use super::*;

            #[derive(Deserialize, Debug, PartialEq)]
            $(#[$attr])*
            pub enum Pairs {
                Leaf(u8, u8),
                Pair(Box<Self>, Box<Self>),
            }
        }
    )*};
}

with_tuples! {
    external_tuples;
    adjacent_tuples #[vorle(tag = "t", content = "c")];
    untagged_tuples #[vorle(untagged)];
}

#[test]
fn no_variant_to_read() {
    let external = [Token::UnitVariant { name: "Never", index: 0, variant: "A" }];
    assert_de_tokens_error::<external::Never>(&external, "unknown variant `A`, there are no variants");
    let external = [Token::UnitVariant { name: "AllSkipped", index: 0, variant: "A" }];
    assert_de_tokens_error::<external::AllSkipped>(&external, "unknown variant `A`, there are no variants");

    let tagged = [Token::Map { len: None }, Token::Str("t"), Token::Str("A"), Token::MapEnd];
    assert_de_tokens_error::<internal::Never>(&tagged, "unknown variant `A`, there are no variants");
    assert_de_tokens_error::<internal::AllSkipped>(&tagged, "unknown variant `A`, there are no variants");
    assert_de_tokens_error::<adjacent::Never>(&tagged, "unknown variant `A`, there are no variants");
    assert_de_tokens_error::<adjacent::AllSkipped>(&tagged, "unknown variant `A`, there are no variants");
    let content_first = [Token::Map { len: None }, Token::Str("c"), Token::Unit, Token::Str("t"), Token::Str("A"), Token::MapEnd];
    assert_de_tokens_error::<adjacent::AllSkipped>(&content_first, "unknown variant `A`, there are no variants");

    assert_de_tokens_error::<untagged::Never>(&[Token::Unit], "data did not match any variant of untagged enum Never");
    assert_de_tokens_error::<untagged::AllSkipped>(&[Token::Unit], "data did not match any variant of untagged enum AllSkipped");
}

fn leaf(v: u8) -> Vec<Token<'static>> {
    vec![Token::Field("v"), Token::U8(v)]
}

#[test]
fn recursive_enums() {
    use external::Tree as E;
    assert_de_tokens(
        &E::Node(Box::new(E::Leaf { v: 1 })),
        &[
            Token::NewtypeVariant { name: "Tree", index: 2, variant: "Node" },
            Token::StructVariant { name: "Tree", index: 0, variant: "Leaf", len: 1 },
            Token::Field("v"),
            Token::U8(1),
            Token::StructVariantEnd,
        ],
    );

    use internal::Tree as I;
    let i_leaf = |v| [&[Token::Map { len: None }, Token::Str("t"), Token::Str("Leaf")][..], &leaf(v), &[Token::MapEnd]].concat();
    assert_de_tokens(
        &I::Named { left: Box::new(I::Leaf { v: 1 }), right: Some(Box::new(I::Leaf { v: 2 })) },
        &[
            &[Token::Map { len: None }, Token::Str("t"), Token::Str("Named"), Token::Str("left")][..],
            &i_leaf(1),
            &[Token::Str("right"), Token::Some],
            &i_leaf(2),
            &[Token::MapEnd],
        ]
        .concat(),
    );

    use adjacent::Tree as A;
    assert_de_tokens(
        &A::Node(Box::new(A::Leaf { v: 2 })),
        &[
            &[Token::Map { len: None }, Token::Str("t"), Token::Str("Node"), Token::Str("c")][..],
            &[Token::Map { len: None }, Token::Str("c"), Token::Map { len: None }],
            &leaf(2),
            &[Token::MapEnd, Token::Str("t"), Token::Str("Leaf"), Token::MapEnd, Token::MapEnd],
        ]
        .concat(),
    );

    use untagged::Tree as U;
    assert_de_tokens(
        &U::Named { left: Box::new(U::Leaf { v: 3 }), right: Some(Box::new(U::Leaf { v: 4 })) },
        &[
            &[Token::Map { len: None }, Token::Str("left"), Token::Map { len: None }][..],
            &leaf(3),
            &[Token::MapEnd, Token::Str("right"), Token::Some, Token::Map { len: None }],
            &leaf(4),
            &[Token::MapEnd, Token::MapEnd],
        ]
        .concat(),
    );

    let pair = [
        Token::Tuple { len: 2 },
        Token::Tuple { len: 2 },
        Token::U8(1),
        Token::U8(2),
        Token::TupleEnd,
        Token::Tuple { len: 2 },
        Token::U8(3),
        Token::U8(4),
        Token::TupleEnd,
        Token::TupleEnd,
    ];
    use untagged_tuples::Pairs as UP;
    assert_de_tokens(&UP::Pair(Box::new(UP::Leaf(1, 2)), Box::new(UP::Leaf(3, 4))), &pair);
    use adjacent_tuples::Pairs as AP;
    let adjacent_pair = [
        &[Token::Map { len: None }, Token::Str("t"), Token::Str("Pair"), Token::Str("c"), Token::Tuple { len: 2 }][..],
        &[Token::Map { len: None }, Token::Str("t"), Token::Str("Leaf"), Token::Str("c")],
        &pair[1..5],
        &[Token::MapEnd],
        &[Token::Seq { len: None }, Token::Str("Leaf"), Token::Tuple { len: 2 }, Token::U8(3), Token::U8(4), Token::TupleEnd, Token::SeqEnd],
        &[Token::TupleEnd, Token::MapEnd],
    ]
    .concat();
    assert_de_tokens(&AP::Pair(Box::new(AP::Leaf(1, 2)), Box::new(AP::Leaf(3, 4))), &adjacent_pair);
    use external_tuples::Pairs as EP;
    assert_de_tokens(
        &EP::Pair(Box::new(EP::Leaf(1, 2)), Box::new(EP::Leaf(1, 2))),
        &[
            Token::TupleVariant { name: "Pairs", index: 1, variant: "Pair", len: 2 },
            Token::TupleVariant { name: "Pairs", index: 0, variant: "Leaf", len: 2 },
            Token::U8(1),
            Token::U8(2),
            Token::TupleVariantEnd,
            Token::TupleVariant { name: "Pairs", index: 0, variant: "Leaf", len: 2 },
            Token::U8(1),
            Token::U8(2),
            Token::TupleVariantEnd,
            Token::TupleVariantEnd,
        ],
    );
}

#[test]
fn generic_enums() {
    assert_tokens(
        &external::Generic::<u8, char>::Many(vec!['a']),
        &[
            Token::NewtypeVariant { name: "Generic", index: 1, variant: "Many" },
            Token::Seq { len: Some(1) },
            Token::Char('a'),
            Token::SeqEnd,
        ],
    );
    assert_tokens(
        &internal::Generic::<u8, char>::One { item: 1 },
        &[Token::Struct { name: "Generic", len: 2 }, Token::Field("t"), Token::Str("One"), Token::Field("item"), Token::U8(1), Token::StructEnd],
    );
    assert_tokens(
        &adjacent::Generic::<u8, char>::Many(vec![]),
        &[
            Token::Struct { name: "Generic", len: 2 },
            Token::Field("t"),
            Token::UnitVariant { name: "Generic", index: 1, variant: "Many" },
            Token::Field("c"),
            Token::Seq { len: Some(0) },
            Token::SeqEnd,
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &untagged::Generic::<String, u8>::One { item: "s".to_owned() },
        &[Token::Struct { name: "Generic", len: 1 }, Token::Field("item"), Token::Str("s"), Token::StructEnd],
    );
}
