//! Mirrors whose fields have no names (tuple and newtype structs, tuple and
//! newtype variants), for each derive alone and for both: the mirrors' own
//! fields are never read by the generated code, and with warnings denied
//! this file compiles only if the derives mark them as read.
#![deny(warnings)]

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_ser_tokens, assert_tokens, Token};

/// Types of "another crate", no derives.
mod other {
    #[derive(Debug, PartialEq)]
    pub struct Pair(pub u8, pub u16);

    #[derive(Debug, PartialEq)]
    pub struct Meters(pub u32);

    #[derive(Clone, Debug, PartialEq)]
    pub enum Cmd {
        Go,
        Move(i8, i8),
        Wait(u16),
        Say { text: String },
    }
}

/// The three mirrors with the given derives, and a struct that uses them
/// through `with`.
macro_rules! mirrors {
    ($module:ident: $($derive:ident),*) => {
        mod $module {
            use super::*;

            #[derive($($derive),*)]
            #[vorle(remote = "other::Pair")]
            pub struct PairDef(u8, u16);

            #[derive($($derive),*)]
            #[vorle(remote = "other::Meters")]
            pub struct MetersDef(u32);

            #[derive($($derive),*)]
            #[vorle(remote = "other::Cmd")]
            pub enum CmdDef {
                Go,
                Move(i8, i8),
                Wait(u16),
                Say { text: String },
            }

            #[derive($($derive,)* Debug, PartialEq)]
            pub struct Uses {
                #[vorle(with = "PairDef")]
                pub pair: other::Pair,
                #[vorle(with = "MetersDef")]
                pub meters: other::Meters,
                #[vorle(with = "CmdDef")]
                pub cmd: other::Cmd,
            }
        }
    };
}

mirrors!(ser_only: Serialize);
mirrors!(de_only: Deserialize);
mirrors!(both: Serialize, Deserialize);

fn written(cmd: &[Token<'static>]) -> Vec<Token<'static>> {
    let mut tokens = vec![
        Token::Struct { name: "Uses", len: 3 },
        Token::Field("pair"),
        Token::TupleStruct { name: "PairDef", len: 2 },
        Token::U8(1),
        Token::U16(2),
        Token::TupleStructEnd,
        Token::Field("meters"),
        Token::NewtypeStruct { name: "MetersDef" },
        Token::U32(3),
        Token::Field("cmd"),
    ];
    tokens.extend_from_slice(cmd);
    tokens.push(Token::StructEnd);
    tokens
}

#[test]
fn mirrors_with_unnamed_fields_write_and_read_the_remote_types() {
    let name = "CmdDef";
    let cases: [(other::Cmd, Vec<Token<'static>>); 4] = [
        (other::Cmd::Go, vec![Token::UnitVariant { name, index: 0, variant: "Go" }]),
        (
            other::Cmd::Move(-1, 1),
            vec![
                Token::TupleVariant { name, index: 1, variant: "Move", len: 2 },
                Token::I8(-1),
                Token::I8(1),
                Token::TupleVariantEnd,
            ],
        ),
        (other::Cmd::Wait(9), vec![Token::NewtypeVariant { name, index: 2, variant: "Wait" }, Token::U16(9)]),
        (
            other::Cmd::Say { text: "hi".to_owned() },
            vec![
                Token::StructVariant { name, index: 3, variant: "Say", len: 1 },
                Token::Field("text"),
                Token::Str("hi"),
                Token::StructVariantEnd,
            ],
        ),
    ];
    for (cmd, tokens) in cases {
        let tokens = written(&tokens);
        macro_rules! uses {
            ($module:ident) => {
                $module::Uses { pair: other::Pair(1, 2), meters: other::Meters(3), cmd: cmd.clone() }
            };
        }
        assert_ser_tokens(&uses!(ser_only), &tokens);
        assert_de_tokens(&uses!(de_only), &tokens);
        assert_tokens(&uses!(both), &tokens);
    }
}
