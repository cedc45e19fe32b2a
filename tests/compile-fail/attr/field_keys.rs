use vorle::Deserialize;

#[derive(Deserialize)]
struct Keys {
    #[vorle(rename_all = "x", other, flatten = "x", "lit", borrow(x))]
    a: u8,
    #[vorle(deserialize_with = "d", with = "m", skip, skip_deserializing)]
    b: u8,
}

#[derive(Deserialize)]
struct Borrows<'a> {
    #[vorle(borrow)]
    n: u32,
    #[vorle(borrow = "'b")]
    s: &'a str,
}

#[derive(Deserialize)]
struct Unnamed<'a>(&'a str, #[vorle(borrow)] u8);

// A variant's `borrow` reads last on its field.
#[derive(Deserialize)]
enum HandedDown<'a> {
    #[vorle(borrow)]
    Twice(#[vorle(borrow)] &'a str),
    #[vorle(borrow(x))]
    List(&'a str),
}
