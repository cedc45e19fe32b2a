//! Identifier enums and the keys of derived structs: every form a key comes
//! in, integer keys, names nothing matches, and their error texts.
#![deny(warnings)]

use vorle::Deserialize;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, Token};

/// The six forms of one name: lent, borrowed and owned, text and bytes.
fn key_forms(name: &'static str) -> [Token<'static>; 6] {
    let bytes = name.as_bytes();
    [
        Token::Str(name),
        Token::BorrowedStr(name),
        Token::String(name),
        Token::Bytes(bytes),
        Token::BorrowedBytes(bytes),
        Token::ByteBuf(bytes),
    ]
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier, rename_all = "snake_case")]
enum Key {
    FirstName,
    #[vorle(alias = "nick")]
    Nickname,
    Other(String),
}

#[test]
fn field_identifier_with_a_newtype_fall_through() {
    let cases: &[(&[Token], Key)] = &[
        (&[Token::Str("first_name")], Key::FirstName),
        (&[Token::Str("nick")], Key::Nickname),
        (&[Token::Str("nickname")], Key::Nickname),
        // Unmatched text and bytes are read as the last variant's field.
        (&[Token::Str("FirstName")], Key::Other("FirstName".to_owned())),
        (&[Token::Bytes(b"zz")], Key::Other("zz".to_owned())),
        (&[Token::BorrowedBytes(b"zz")], Key::Other("zz".to_owned())),
        (&[Token::U64(1)], Key::Nickname),
        (&[Token::U8(0)], Key::FirstName),
    ];
    for (tokens, expected) in cases {
        assert_de_tokens(expected, tokens);
    }
    // The bytes reach the field unconverted: invalid UTF-8 is its error.
    assert_de_tokens_error::<Key>(
        &[Token::Bytes(b"\xff")],
        "invalid value: byte array, expected a string",
    );
    // The fall-through never takes an integer.
    assert_de_tokens_error::<Key>(
        &[Token::U64(2)],
        "invalid value: integer `2`, expected field index 0 <= i < 2",
    );
}

#[test]
fn every_key_form_selects_the_same_entry() {
    for token in key_forms("nickname") {
        assert_de_tokens(&Key::Nickname, &[token]);
        assert_de_tokens(&Letter::B, &[token_renamed(token, "B")]);
    }
    for token in key_forms("elsewhere") {
        assert_de_tokens(&Key::Other("elsewhere".to_owned()), &[token]);
    }
}

/// The same form of another name.
fn token_renamed(token: Token<'static>, name: &'static str) -> Token<'static> {
    let bytes = name.as_bytes();
    match token {
        Token::Str(_) => Token::Str(name),
        Token::BorrowedStr(_) => Token::BorrowedStr(name),
        Token::String(_) => Token::String(name),
        Token::Bytes(_) => Token::Bytes(bytes),
        Token::BorrowedBytes(_) => Token::BorrowedBytes(bytes),
        Token::ByteBuf(_) => Token::ByteBuf(bytes),
        other => other,
    }
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(variant_identifier)]
enum Letter {
    A,
    B,
    C,
}

#[test]
fn variant_identifier_rejects_unknown_names() {
    for token in key_forms("D") {
        assert_de_tokens_error::<Letter>(&[token], "unknown variant `D`, expected one of `A`, `B`, `C`");
    }
    // Bytes are named lossily.
    assert_de_tokens_error::<Letter>(
        &[Token::Bytes(b"D\xff")],
        "unknown variant `D\u{fffd}`, expected one of `A`, `B`, `C`",
    );
    assert_de_tokens(&Letter::C, &[Token::U32(2)]);
    assert_de_tokens_error::<Letter>(
        &[Token::U64(3)],
        "invalid value: integer `3`, expected variant index 0 <= i < 3",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Known {
    Id,
    #[vorle(other)]
    Unknown,
}

#[test]
fn other_takes_every_unmatched_name_but_no_index() {
    for token in key_forms("Id") {
        assert_de_tokens(&Known::Id, &[token]);
    }
    for token in key_forms("id") {
        assert_de_tokens(&Known::Unknown, &[token]);
    }
    assert_de_tokens(&Known::Unknown, &[Token::Bytes(b"\xff")]);
    assert_de_tokens(&Known::Id, &[Token::U64(0)]);
    // `Unknown` is not an entry: it has no index.
    assert_de_tokens_error::<Known>(
        &[Token::U64(1)],
        "invalid value: integer `1`, expected field index 0 <= i < 1",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum NoFields {}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Skipped {
    A,
    #[vorle(skip_deserializing)]
    B,
}

#[allow(non_camel_case_types)]
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Raw {
    r#type,
    r#match,
}

#[test]
fn names_and_indices_of_custom_identifiers() {
    assert_de_tokens_error::<NoFields>(&[Token::Str("x")], "unknown field `x`, there are no fields");
    assert_de_tokens_error::<NoFields>(
        &[Token::U64(0)],
        "invalid value: integer `0`, expected field index 0 <= i < 0",
    );
    // The identifier names keys; a skipped variant is still one.
    assert_de_tokens(&Skipped::B, &[Token::Str("B")]);
    assert_de_tokens(&Skipped::B, &[Token::U64(1)]);
    assert_de_tokens_error::<Skipped>(&[Token::Str("C")], "unknown field `C`, expected one of `A`, `B`");
    // Raw identifiers are accepted by their names without `r#`.
    assert_de_tokens(&Raw::r#type, &[Token::Str("type")]);
    assert_de_tokens(&Raw::r#match, &[Token::Bytes(b"match")]);
    assert_de_tokens_error::<Raw>(&[Token::Str("r#type")], "unknown field `r#type`, expected one of `type`, `match`");
}

/// Two entries accepting the same text: the first in entry order wins.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(variant_identifier)]
enum Shared {
    #[vorle(alias = "x")]
    First,
    #[vorle(alias = "x", alias = "First")]
    Second,
}

#[test]
fn the_first_entry_accepting_a_text_wins() {
    for token in key_forms("x") {
        assert_de_tokens(&Shared::First, &[token]);
    }
    assert_de_tokens(&Shared::First, &[Token::Str("First")]);
    assert_de_tokens(&Shared::Second, &[Token::Str("Second")]);
}

/// A fall-through field of another type: the name is handed to it as is.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Numbered {
    Name,
    Slot(char),
}

#[test]
fn the_fall_through_field_reports_its_own_error() {
    assert_de_tokens(&Numbered::Slot('q'), &[Token::Str("q")]);
    assert_de_tokens_error::<Numbered>(
        &[Token::Str("qq")],
        "invalid value: string \"qq\", expected a character",
    );
}
