//! End-to-end tests of the `Serialize` derive: the test files derive it on
//! items of every kind, in an edition 2021 crate that denies warnings, and
//! compare the serializer calls with `vorle_test` tokens.
#![deny(warnings)]
