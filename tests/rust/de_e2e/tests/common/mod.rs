//! Shared by the test files.
