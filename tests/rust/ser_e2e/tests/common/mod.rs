//! Shared by the test files.

/// Asserts, for each `value => [tokens]`, that serializing the value writes
/// exactly those tokens (lengths are checked by the test serializer).
macro_rules! assert_ser_cases {
    ($($value:expr => [$($token:expr),* $(,)?]),* $(,)?) => {
        $(vorle_test::assert_ser_tokens(&$value, &[$($token),*]);)*
    };
}
