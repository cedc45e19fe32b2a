use vorle::Deserialize;

struct NotDeserialize;

// Each read of a field whose type is not Deserialize is reported at that
// field's type (once for the sequence form, once for the map form). Calls
// whose type the compiler infers (the missing-field value, the transparent
// read) are reported at the derive, once per item.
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

#[derive(Deserialize)]
enum Enum {
    Newtype(NotDeserialize),
    Tuple(u8, NotDeserialize),
    Struct { bad: NotDeserialize },
}

#[derive(Deserialize)]
#[vorle(tag = "t")]
enum Internal {
    Newtype(NotDeserialize),
}

#[derive(Deserialize)]
#[vorle(untagged)]
enum Untagged {
    Newtype(NotDeserialize),
}

#[derive(Deserialize)]
#[vorle(tag = "t", content = "c")]
enum Adjacent {
    Newtype(NotDeserialize),
}
