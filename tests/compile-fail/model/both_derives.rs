use vorle::{Deserialize, Serialize};

// Each derive builds and checks its own model: the transparent check words
// its finding per derive, and only Deserialize has the lifetime rule.
#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
struct Skipped<'de> {
    #[vorle(skip)]
    a: &'de str,
}
