//! End-to-end tests of the `Deserialize` derive: the test files derive it on
//! items of every kind, in an edition 2021 crate that denies warnings, and
//! read `vorle_test` tokens into them, directly or as a round trip of what
//! the derived `Serialize` wrote.
#![deny(warnings)]
