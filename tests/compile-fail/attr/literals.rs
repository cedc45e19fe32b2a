use vorle::{Deserialize, Serialize};

#[derive(Serialize)]
#[vorle(remote = "a::", into = "Vec<", bound = "T:: Clone")]
struct Paths<T> {
    #[vorle(serialize_with = "ser'ize")]
    a: T,
}

#[derive(Deserialize)]
struct Borrows<'a, 'b> {
    #[vorle(borrow = "")]
    a: &'a str,
    #[vorle(borrow = "'a +")]
    b: &'a str,
    #[vorle(borrow = "'b + 'a + 'b")]
    c: (&'a str, &'b str),
    #[vorle(borrow = 1)]
    d: &'a str,
}
