use vorle::Serialize;

struct NotSerialize;

// One error per item whose field type is not Serialize. The compiler puts
// the error itself at the derive; the runtime call of the field carries the
// field's span, so its label ("required by a bound introduced by this call")
// points at the field.
#[derive(Serialize)]
struct Braced {
    ok: u8,
    bad: NotSerialize,
    #[vorle(rename = "renamed")]
    attributed: NotSerialize,
}

#[derive(Serialize)]
struct Tuple(u8, NotSerialize);

#[derive(Serialize)]
struct Newtype(NotSerialize);

#[derive(Serialize)]
enum Enum {
    Newtype(NotSerialize),
    Tuple(u8, NotSerialize),
    Struct { bad: NotSerialize },
}

#[derive(Serialize)]
#[vorle(tag = "t")]
enum Internal {
    Newtype(NotSerialize),
}

#[derive(Serialize)]
#[vorle(untagged)]
enum Untagged {
    Newtype(NotSerialize),
}

#[derive(Serialize)]
#[vorle(tag = "t", content = "c")]
enum Adjacent {
    Newtype(NotSerialize),
}

#[derive(Serialize)]
struct Flattened {
    #[vorle(flatten)]
    bad: NotSerialize,
}

#[derive(Serialize)]
#[vorle(transparent)]
struct Transparent {
    bad: NotSerialize,
}
