//! End-to-end tests of items that `macro_rules!` macros write: the compiler
//! hands most fragments (`ty`, `lifetime`, `path`, `vis`, `expr`, `literal`,
//! `meta`) to the derives inside invisible groups, `ident` and `tt` as they
//! are. The test files derive both traits on such items, in an edition 2021
//! crate that denies warnings.
#![deny(warnings)]
