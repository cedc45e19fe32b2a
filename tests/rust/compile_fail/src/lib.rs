//! Support for the compile-fail suite: building the runtime with its derives
//! once, compiling one case against it and reading the errors it printed.

pub mod json;
pub mod suite;
