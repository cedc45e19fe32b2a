use vorle::Deserialize;

struct NotDeserialize;

// One error per field whose type is not Deserialize, each labelled at that
// field: its runtime read carries the field's span.
#[derive(Deserialize)]
struct Braced {
    ok: u8,
    bad: NotDeserialize,
    #[vorle(rename = "renamed")]
    attributed: NotDeserialize,
}

#[derive(Deserialize)]
struct Tuple(u8, NotDeserialize);

#[derive(Deserialize)]
struct Newtype(NotDeserialize);

#[derive(Deserialize)]
#[vorle(transparent)]
struct Transparent {
    bad: NotDeserialize,
}
