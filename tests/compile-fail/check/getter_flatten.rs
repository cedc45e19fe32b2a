use vorle::Serialize;

#[derive(Serialize)]
struct NoRemote {
    #[vorle(getter = "NoRemote::a")]
    a: u8,
    #[vorle(getter = "NoRemote::b")]
    b: u8,
}

#[derive(Serialize)]
#[vorle(remote = "NoRemote")]
enum InEnum {
    A {
        #[vorle(getter = "x")]
        a: u8,
    },
    B(#[vorle(getter = "y")] u8),
}

#[derive(Serialize)]
struct TupleStruct(#[vorle(flatten)] u8, u8);

#[derive(Serialize)]
struct NewtypeStruct(#[vorle(flatten)] u8);

#[derive(Serialize)]
enum Variants {
    Tuple(u8, #[vorle(flatten)] u8),
    Newtype(#[vorle(flatten)] u8),
    Braced {
        #[vorle(flatten)]
        fine: u8,
    },
}
