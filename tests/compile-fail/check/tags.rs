use vorle::Serialize;

// Only the first conflict of an internally tagged enum is reported.
#[derive(Serialize)]
#[vorle(tag = "kind")]
enum Internal {
    A { kind: u8 },
    B {
        #[vorle(alias = "kind")]
        other: u8,
    },
}

#[derive(Serialize)]
#[vorle(tag = "t", content = "t")]
enum Adjacent {
    A(u8),
}

#[derive(Serialize)]
#[vorle(tag = "t", content = "T")]
enum AdjacentDifferingInCase {
    A(u8),
}
