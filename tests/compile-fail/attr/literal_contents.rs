use vorle::{Deserialize, Serialize};

pub trait Tr<const C: char> {}

// Literals inside attribute strings follow the compiler's rules; a bad one
// is reported at the string it was written in.
#[derive(Serialize)]
#[vorle(bound = "T: Tr<'ab'>")]
pub struct Chars<T> {
    #[vorle(bound = "T: Tr<''>")]
    pub a: T,
    #[vorle(bound = r"T: Tr<'\u{110000}'>")]
    pub b: T,
    #[vorle(bound = r"T: Tr<'\x80'>")]
    pub c: T,
    #[vorle(bound = "T: Tr<'\t'>")]
    pub d: T,
    #[vorle(bound = r"T: Tr<'\q'>")]
    pub e: T,
}

#[derive(Deserialize)]
#[vorle(bound = r#"T: Tr<{ "\q".len() }>"#)]
pub struct Strings<T> {
    #[vorle(bound = r#"T: Tr<{ "\u{D800}".len() }>"#)]
    pub a: T,
    #[vorle(bound = r#"T: Tr<{ "\x80".len() }>"#)]
    pub b: T,
    #[vorle(bound = "T: Tr<{ b\"é\".len() }>")]
    pub c: T,
    #[vorle(bound = "T: Tr<{ b'ab' }>")]
    pub d: T,
    #[vorle(bound = r#"T: Tr<{ c"\0".len() }>"#)]
    pub e: T,
}
