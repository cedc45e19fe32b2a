use vorle::{Deserialize, Serialize};

#[derive(Deserialize)]
struct Slice([u8]);

#[derive(Serialize, Deserialize)]
struct LastFieldSlice {
    a: u8,
    b: [u8],
}

#[derive(Deserialize)]
struct Lifetime<'a, 'de: 'a, 'b> {
    a: &'a str,
    de: &'de str,
    b: &'b str,
}

// With a `'static` borrow the impl declares no `'de` of its own.
#[derive(Deserialize)]
struct Static<'de> {
    a: &'static str,
    b: std::marker::PhantomData<&'de ()>,
}

// Both preconditions, in order.
#[derive(Deserialize)]
struct Both<'de> {
    a: &'de str,
    b: [u8],
}
