//! Map keys read from buffered content (flattened maps, maps inside
//! untagged and internally tagged variants): a text format writes integer
//! and boolean keys as strings, and such a key reads back as the integer or
//! boolean it names. Keys of other types, values and elements read as they
//! are.
#![deny(warnings)]

mod entries;

use entries::map;

use std::collections::{BTreeMap, HashMap};
use std::fmt::Debug;

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, from_tokens, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Counts {
    id: u8,
    #[vorle(flatten)]
    by_year: HashMap<u32, u8>,
}

#[test]
fn flattened_map_with_integer_keys() {
    let counts = Counts { id: 1, by_year: HashMap::from([(2024, 3)]) };
    assert_de_tokens(&counts, &map(&[Token::Str("id"), Token::U8(1), Token::Str("2024"), Token::U8(3)]));
    assert_de_tokens(&counts, &map(&[Token::Str("id"), Token::U8(1), Token::BorrowedStr("2024"), Token::U8(3)]));
    // Integer keys read as before.
    assert_tokens(&counts, &map(&[Token::Str("id"), Token::U8(1), Token::U32(2024), Token::U8(3)]));
    assert_de_tokens_error::<Counts>(
        &map(&[Token::Str("id"), Token::U8(1), Token::Str("abc"), Token::U8(3)]),
        "invalid value: string \"abc\", expected u32",
    );
}

/// A flattened map with keys of type `K`, to read one key at a time.
#[derive(Deserialize, Debug, PartialEq)]
struct Flat<K: Ord> {
    #[vorle(flatten)]
    map: BTreeMap<K, u8>,
}

/// Reads `key` as the only key of a flattened map, given as a transient and
/// as a borrowed string; both must read alike.
fn read_key<K>(key: &'static str) -> Result<K, String>
where
    K: Ord + Debug + for<'de> Deserialize<'de>,
{
    let [transient, borrowed] = [Token::Str(key), Token::BorrowedStr(key)].map(|key| {
        let tokens = map(&[key, Token::U8(0)]);
        from_tokens::<Flat<K>>(&tokens)
            .map(|flat| flat.map.into_keys().collect::<Vec<_>>())
            .map_err(|err| err.message().to_owned())
    });
    assert_eq!(transient, borrowed, "key {:?}", key);
    transient.map(|mut keys| {
        assert_eq!(keys.len(), 1);
        keys.remove(0)
    })
}

#[test]
fn string_keys_read_as_integers_and_booleans() {
    assert_eq!(read_key::<u8>("255"), Ok(255));
    assert_eq!(read_key::<u16>("0"), Ok(0));
    assert_eq!(read_key::<u64>("18446744073709551615"), Ok(u64::MAX));
    assert_eq!(read_key::<u128>("340282366920938463463374607431768211455"), Ok(u128::MAX));
    assert_eq!(read_key::<i8>("-128"), Ok(i8::MIN));
    assert_eq!(read_key::<i16>("-5"), Ok(-5));
    assert_eq!(read_key::<i32>("7"), Ok(7));
    assert_eq!(read_key::<i64>("-9223372036854775808"), Ok(i64::MIN));
    assert_eq!(read_key::<i128>("-170141183460469231731687303715884105728"), Ok(i128::MIN));
    assert_eq!(read_key::<bool>("true"), Ok(true));
    assert_eq!(read_key::<bool>("false"), Ok(false));
}

#[test]
fn a_string_that_is_not_one_names_the_key_and_the_type() {
    let cases: [(Result<(), String>, &str); 6] = [
        (read_key::<u32>("abc").map(drop), "invalid value: string \"abc\", expected u32"),
        (read_key::<u8>("256").map(drop), "invalid value: string \"256\", expected u8"),
        (read_key::<u8>("-1").map(drop), "invalid value: string \"-1\", expected u8"),
        (read_key::<i64>("1.5").map(drop), "invalid value: string \"1.5\", expected i64"),
        (read_key::<i32>("").map(drop), "invalid value: string \"\", expected i32"),
        (read_key::<bool>("True").map(drop), "invalid value: string \"True\", expected a boolean"),
    ];
    for (read, message) in cases {
        assert_eq!(read, Err(message.to_owned()));
    }
}

#[test]
fn other_keys_and_values_read_as_before() {
    assert_eq!(read_key::<String>("2024"), Ok("2024".to_owned()));
    assert_eq!(read_key::<char>("7"), Ok('7'));
    // Only keys: a value written as a string stays a string.
    assert_de_tokens_error::<Counts>(
        &map(&[Token::Str("id"), Token::U8(1), Token::Str("2024"), Token::Str("3")]),
        "invalid type: string \"3\", expected u8",
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Tally {
    Years(BTreeMap<u32, u8>),
    Names(BTreeMap<String, u8>),
}

#[test]
fn untagged_variants_choose_by_what_the_keys_name() {
    let years = Tally::Years(BTreeMap::from([(2024, 3)]));
    assert_de_tokens(&years, &map(&[Token::Str("2024"), Token::U8(3)]));
    assert_tokens(&years, &[Token::Map { len: Some(1) }, Token::U32(2024), Token::U8(3), Token::MapEnd]);
    assert_de_tokens(
        &Tally::Names(BTreeMap::from([("2024".to_owned(), 3), ("x".to_owned(), 4)])),
        &map(&[Token::Str("2024"), Token::U8(3), Token::Str("x"), Token::U8(4)]),
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Stats {
    Yearly { by_year: BTreeMap<i16, u8> },
    Flags(BTreeMap<bool, u8>),
}

#[test]
fn internally_tagged_variants_read_integer_and_boolean_keys() {
    let yearly = Stats::Yearly { by_year: BTreeMap::from([(-44, 1), (2024, 3)]) };
    assert_de_tokens(
        &yearly,
        &map(&[
            Token::Str("t"),
            Token::Str("Yearly"),
            Token::Str("by_year"),
            Token::Map { len: None },
            Token::Str("-44"),
            Token::U8(1),
            Token::BorrowedStr("2024"),
            Token::U8(3),
            Token::MapEnd,
        ]),
    );
    let flags = Stats::Flags(BTreeMap::from([(false, 0), (true, 1)]));
    assert_de_tokens(
        &flags,
        &map(&[Token::Str("t"), Token::Str("Flags"), Token::Str("false"), Token::U8(0), Token::Str("true"), Token::U8(1)]),
    );
    assert_tokens(
        &flags,
        &[
            Token::Map { len: Some(3) },
            Token::Str("t"),
            Token::Str("Flags"),
            Token::Bool(false),
            Token::U8(0),
            Token::Bool(true),
            Token::U8(1),
            Token::MapEnd,
        ],
    );
    assert_de_tokens_error::<Stats>(
        &map(&[Token::Str("t"), Token::Str("Flags"), Token::Str("yes"), Token::U8(0)]),
        "invalid value: string \"yes\", expected a boolean",
    );
}
