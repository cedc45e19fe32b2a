//! A failing assertion names the line of the test that called it, for every
//! way each assertion fails, the token serializer's own checks included.
//! One test only: the panic hook it installs is the whole process's.

#[path = "common/swallowing.rs"]
mod swallowing;

use std::panic::{self, AssertUnwindSafe};
use std::sync::{Arc, Mutex};
use swallowing::Swallowing;
use vorle::{Deserialize, Serialize};
use vorle_test::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_errors_propagate, assert_ser_tokens,
    assert_ser_tokens_error, assert_tokens, Token,
};

/// Written with its field, read back without it.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct WriteOnly {
    #[vorle(skip_deserializing)]
    n: u8,
}

/// A failing call, on the line `line!()` names.
macro_rules! case {
    ($call:expr) => {
        (line!(), Box::new(|| $call) as Box<dyn FnOnce() + '_>)
    };
}

/// Where each case panicked, and with what message.
fn panics(cases: Vec<(u32, Box<dyn FnOnce() + '_>)>) -> Vec<(u32, Option<(String, u32)>, String)> {
    let seen: Arc<Mutex<Option<(String, u32)>>> = Arc::default();
    let hook_seen = Arc::clone(&seen);
    let previous = panic::take_hook();
    panic::set_hook(Box::new(move |info| {
        *hook_seen.lock().unwrap() = info.location().map(|at| (at.file().to_owned(), at.line()));
    }));
    let mut out = Vec::new();
    for (line, call) in cases {
        *seen.lock().unwrap() = None;
        let payload = panic::catch_unwind(AssertUnwindSafe(call)).expect_err("the assertion passed");
        let message = match payload.downcast::<String>() {
            Ok(text) => *text,
            Err(payload) => payload.downcast::<&str>().map_or(String::new(), |text| text.to_string()),
        };
        out.push((line, seen.lock().unwrap().take(), message));
    }
    panic::set_hook(previous);
    out
}

#[test]
fn failures_name_the_calling_line() {
    let seq_of_one = [Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd];
    let cases = vec![
        // A token that differs, tokens left over, an error, a different error.
        case!(assert_ser_tokens(&vec![2u8], &seq_of_one)),
        case!(assert_ser_tokens(&1u8, &[Token::U8(1), Token::U8(2)])),
        case!(assert_ser_tokens(&Swallowing, &[Token::Seq { len: Some(1) }, Token::U8(1)])),
        case!(assert_ser_tokens_error(&vec![2u8], &seq_of_one, "x")),
        case!(assert_ser_tokens_error(&1u8, &[Token::U8(1)], "x")),
        // The first pass, and a call after the injected failure.
        case!(assert_ser_errors_propagate(&vec![2u8], &seq_of_one)),
        case!(assert_ser_errors_propagate(&Swallowing, &seq_of_one)),
        case!(assert_de_tokens(&2u8, &[Token::U8(1)])),
        case!(assert_de_tokens(&2u8, &[Token::Str("a")])),
        case!(assert_de_tokens_error::<u8>(&[Token::U8(1)], "x")),
        case!(assert_de_tokens_error::<u8>(&[Token::Str("a")], "x")),
        case!(assert_tokens(&vec![2u8], &seq_of_one)),
        case!(assert_tokens(
            &WriteOnly { n: 1 },
            &[Token::Struct { name: "WriteOnly", len: 1 }, Token::Field("n"), Token::U8(1), Token::StructEnd]
        )),
    ];
    let expected: Vec<_> =
        cases.iter().map(|(line, _)| (*line, Some((file!().to_owned(), *line)))).collect();
    let results = panics(cases);
    let located: Vec<_> = results.iter().map(|(line, at, _)| (*line, at.clone())).collect();
    assert_eq!(located, expected);

    // The serializer's texts are those it panics with when used alone.
    let messages: Vec<&str> = results.iter().map(|(_, _, message)| message.as_str()).collect();
    assert_eq!(messages[0], "token 1: serialized U8(2), expected U8(1)");
    assert_eq!(messages[6], "serializer called again after it failed, with SeqEnd");
}
