//! The format guide's example format, as the guide shows it, reading the
//! shapes derived code asks for: the README's `Point`, a newtype struct,
//! enums in each representation, options and borrowed strings.

#[path = "../doc/value_format.rs"]
mod value_format;

use value_format::{from_value, to_value, Error, Value};
use vorle::de::Visitor;
use vorle::{Deserialize, Deserializer, Serialize};

fn s(text: &str) -> Value {
    Value::Str(text.to_owned())
}

fn map(entries: Vec<(&str, Value)>) -> Value {
    Value::Map(entries.into_iter().map(|(key, value)| (s(key), value)).collect())
}

/// `value` is written as `document` and read back from it.
fn round_trip<T>(value: &T, document: Value)
where
    T: Serialize + for<'de> Deserialize<'de> + PartialEq + std::fmt::Debug,
{
    assert_eq!(to_value(value), Ok(document.clone()), "writing {:?}", value);
    assert_eq!(from_value::<T>(&document).as_ref(), Ok(value), "reading {:?}", document);
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(rename_all = "camelCase")]
struct Point {
    x_pos: i32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    label: Option<String>,
}

#[test]
fn the_readme_point() {
    round_trip(&Point { x_pos: 3, label: None }, map(vec![("xPos", Value::Int(3))]));
    round_trip(
        &Point { x_pos: -1, label: Some("origin".to_owned()) },
        map(vec![("xPos", Value::Int(-1)), ("label", s("origin"))]),
    );
}

#[test]
fn unknown_keys_are_skipped() {
    let document = map(vec![("zoom", Value::Seq(vec![map(vec![])])), ("xPos", Value::Int(1))]);
    assert_eq!(from_value(&document), Ok(Point { x_pos: 1, label: None }));
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Id(String);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Marker;

#[test]
fn a_newtype_struct_is_its_field_and_a_unit_struct_is_null() {
    round_trip(&Id("abc".to_owned()), s("abc"));
    round_trip(&Marker, Value::Null);
}

#[test]
fn options() {
    round_trip(&Some(7u8), Value::UInt(7));
    round_trip(&None::<u8>, Value::Null);
    round_trip(&vec![Some(Id("a".to_owned())), None], Value::Seq(vec![s("a"), Value::Null]));
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Mode {
    Fast,
    Limit(u8),
    Range(u8, u8),
    Named { level: u8 },
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "type")]
enum Shape {
    Empty,
    Circle { radius: u8 },
    At(Point),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c")]
enum Message {
    Ping,
    Text(String),
    Pair(u8, u8),
    Move { x: i32 },
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Loose {
    Number(i64),
    Word(String),
    Pair(u8, u8),
    Nothing,
}

#[test]
fn an_externally_tagged_enum() {
    round_trip(&Mode::Fast, s("Fast"));
    round_trip(&Mode::Limit(9), map(vec![("Limit", Value::UInt(9))]));
    round_trip(&Mode::Range(1, 2), map(vec![("Range", Value::Seq(vec![Value::UInt(1), Value::UInt(2)]))]));
    round_trip(&Mode::Named { level: 4 }, map(vec![("Named", map(vec![("level", Value::UInt(4))]))]));
}

#[test]
fn an_internally_tagged_enum() {
    round_trip(&Shape::Empty, map(vec![("type", s("Empty"))]));
    round_trip(&Shape::Circle { radius: 2 }, map(vec![("type", s("Circle")), ("radius", Value::UInt(2))]));
    round_trip(
        &Shape::At(Point { x_pos: 5, label: None }),
        map(vec![("type", s("At")), ("xPos", Value::Int(5))]),
    );
}

#[test]
fn an_adjacently_tagged_enum() {
    round_trip(&Message::Ping, map(vec![("t", s("Ping"))]));
    round_trip(&Message::Text("hi".to_owned()), map(vec![("t", s("Text")), ("c", s("hi"))]));
    round_trip(
        &Message::Pair(1, 2),
        map(vec![("t", s("Pair")), ("c", Value::Seq(vec![Value::UInt(1), Value::UInt(2)]))]),
    );
    round_trip(&Message::Move { x: -2 }, map(vec![("t", s("Move")), ("c", map(vec![("x", Value::Int(-2))]))]));
}

#[test]
fn an_untagged_enum() {
    round_trip(&Loose::Number(-3), Value::Int(-3));
    round_trip(&Loose::Word("w".to_owned()), s("w"));
    round_trip(&Loose::Pair(1, 2), Value::Seq(vec![Value::UInt(1), Value::UInt(2)]));
    round_trip(&Loose::Nothing, Value::Null);
}

#[derive(Deserialize, Debug, PartialEq)]
struct Borrowed<'a> {
    name: &'a str,
    tags: Vec<&'a str>,
}

#[test]
fn strings_are_lent_by_the_document() {
    let document = map(vec![("name", s("lent")), ("tags", Value::Seq(vec![s("a")]))]);
    let read: Borrowed = from_value(&document).unwrap();
    assert_eq!(read, Borrowed { name: "lent", tags: vec!["a"] });
    match &document {
        Value::Map(entries) => match &entries[0].1 {
            Value::Str(text) => assert!(std::ptr::eq(read.name, text.as_str())),
            other => panic!("{:?}", other),
        },
        other => panic!("{:?}", other),
    }
}

#[test]
fn errors_name_what_the_document_holds() {
    let cases: [(Result<Point, Error>, &str); 4] = [
        (from_value(&map(vec![])), "missing field `xPos`"),
        (from_value(&map(vec![("xPos", s("3"))])), "invalid type: string \"3\", expected i32"),
        (
            from_value(&map(vec![("xPos", Value::Int(1)), ("xPos", Value::Int(2))])),
            "duplicate field `xPos`",
        ),
        (from_value(&Value::Seq(vec![])), "invalid length 0, expected struct Point with 2 elements"),
    ];
    for (result, message) in cases {
        assert_eq!(result, Err(Error(message.to_owned())));
    }
    assert_eq!(
        from_value::<Mode>(&s("Slow")),
        Err(Error("unknown variant `Slow`, expected one of `Fast`, `Limit`, `Range`, `Named`".to_owned()))
    );
    assert_eq!(
        from_value::<(u8, u8)>(&Value::Seq(vec![Value::UInt(1); 3])),
        Err(Error("invalid length 3, expected 2 elements in sequence".to_owned()))
    );
}

/// A format that overrides only `deserialize_any`, which the guide warns
/// against: each hinted read below needs its override.
struct AnyOnly<'de>(&'de Value);

impl<'de> Deserializer<'de> for AnyOnly<'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.0.deserialize_any(visitor)
    }
}

#[test]
fn deserialize_any_alone_is_not_enough() {
    let text = s("abc");
    let fast = s("Fast");
    let cases: [(Result<(), Error>, &str); 3] = [
        (Id::deserialize(AnyOnly(&text)).map(drop), "invalid type: string \"abc\", expected tuple struct Id"),
        (Mode::deserialize(AnyOnly(&fast)).map(drop), "invalid type: string \"Fast\", expected enum Mode"),
        (
            Option::<u8>::deserialize(AnyOnly(&Value::UInt(1))).map(drop),
            "invalid type: integer `1`, expected option",
        ),
    ];
    for (result, message) in cases {
        assert_eq!(result, Err(Error(message.to_owned())));
    }
}
