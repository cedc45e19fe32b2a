//! The functions derived code calls for single fields: borrowing `Cow`s,
//! the value of a missing field, and the fall-through of custom identifiers.

use std::borrow::Cow;
use vorle::private::de::{borrow_cow_bytes, borrow_cow_str, missing_field, Content, ContentRefDeserializer};
use vorle::Deserializer;
use vorle_test::{assert_de_tokens, from_tokens, Error, Token};

#[derive(Debug, PartialEq, vorle::Deserialize)]
#[vorle(transparent)]
struct B<'a>(#[vorle(borrow)] Cow<'a, str>);

fn is_borrowed<T: ?Sized + ToOwned>(cow: Cow<'_, T>) -> bool {
    matches!(cow, Cow::Borrowed(_))
}

#[test]
fn strings_borrow_only_what_the_input_lends() {
    let cases = [
        (Token::BorrowedStr("a"), true),
        (Token::BorrowedBytes(b"a"), true),
        (Token::Str("a"), false),
        (Token::String("a"), false),
        (Token::Bytes(b"a"), false),
        (Token::ByteBuf(b"a"), false),
        (Token::Char('a'), false),
    ];
    for (token, borrowed) in cases {
        let tokens = [token];
        let cow: Cow<str> = borrow_cow_str(&mut vorle_test::Deserializer::new(&tokens)).unwrap();
        assert_eq!(cow, "a");
        assert_eq!(is_borrowed(cow), borrowed, "{:?}", token);
        let B(cow) = from_tokens(&tokens).unwrap();
        assert_eq!(is_borrowed(cow), borrowed);
    }
    let err = from_tokens::<B>(&[Token::BorrowedBytes(b"\xff")]).unwrap_err();
    assert_eq!(err.message(), "invalid value: byte array, expected a string");
    let err = from_tokens::<B>(&[Token::U8(1)]).unwrap_err();
    assert_eq!(err.message(), "invalid type: integer `1`, expected a string");
}

#[test]
fn bytes_borrow_only_what_the_input_lends() {
    let cases = [
        (Token::BorrowedBytes(b"a"), true),
        (Token::BorrowedStr("a"), true),
        (Token::Bytes(b"a"), false),
        (Token::Str("a"), false),
        (Token::ByteBuf(b"a"), false),
        (Token::String("a"), false),
    ];
    for (token, borrowed) in cases {
        let tokens = [token];
        let cow: Cow<[u8]> = borrow_cow_bytes(&mut vorle_test::Deserializer::new(&tokens)).unwrap();
        assert_eq!(*cow, b"a"[..]);
        assert_eq!(is_borrowed(cow), borrowed, "{:?}", token);
    }
    let tokens = [Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::SeqEnd];
    let cow: Cow<[u8]> = borrow_cow_bytes(&mut vorle_test::Deserializer::new(&tokens)).unwrap();
    assert_eq!(cow, Cow::<[u8]>::Owned(vec![1, 2]));
}

#[test]
fn buffered_content_keeps_the_borrow() {
    let borrowed = Content::Str("a");
    let cow: Cow<str> = borrow_cow_str(ContentRefDeserializer::<Error>::new(&borrowed)).unwrap();
    assert!(is_borrowed(cow));
    let copied = Content::String("a".to_owned());
    let cow: Cow<str> = borrow_cow_str(ContentRefDeserializer::<Error>::new(&copied)).unwrap();
    assert!(!is_borrowed(cow));
}

/// Borrowing from input that lives for `'static`.
fn borrow_static<D: Deserializer<'static>>(deserializer: D) -> Result<Cow<'static, str>, D::Error> {
    borrow_cow_str(deserializer)
}

#[test]
fn static_input_lends_for_static() {
    static TOKENS: [Token<'static>; 1] = [Token::BorrowedStr("s")];
    let cow = borrow_static(&mut vorle_test::Deserializer::new(&TOKENS)).unwrap();
    assert!(is_borrowed(cow));
}

#[test]
fn a_missing_field_is_none_or_an_error() {
    assert_eq!(missing_field::<Option<u8>, Error>("a"), Ok(None));
    assert_eq!(missing_field::<u8, Error>("a").unwrap_err().message(), "missing field `a`");
    let cow = missing_field::<Cow<str>, Error>("a");
    assert_eq!(cow.unwrap_err().message(), "missing field `a`");
    // As derived code calls it for an adjacently tagged newtype variant.
    let value: Result<Some2, Error> = missing_field("c").map(Some2);
    assert_eq!(value, Ok(Some2(None)));
}

#[derive(Debug, PartialEq)]
struct Some2(Option<u8>);

/// Unmatched names go to the last, newtype variant.
#[derive(Debug, PartialEq, vorle::Deserialize)]
#[vorle(field_identifier)]
enum Key {
    A,
    Other(String),
}

#[test]
fn unmatched_identifiers_fall_through_to_the_newtype_variant() {
    assert_de_tokens(&Key::A, &[Token::Str("A")]);
    assert_de_tokens(&Key::Other("b".to_owned()), &[Token::Str("b")]);
    assert_de_tokens(&Key::Other("b".to_owned()), &[Token::BorrowedBytes(b"b")]);
}
