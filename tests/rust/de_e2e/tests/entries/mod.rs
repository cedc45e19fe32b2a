//! Token fixtures shared by the struct test files.

use vorle_test::Token;

/// The entries in a map of unknown length.
pub fn map(entries: &[Token<'static>]) -> Vec<Token<'static>> {
    let mut all = vec![Token::Map { len: None }];
    all.extend_from_slice(entries);
    all.push(Token::MapEnd);
    all
}
