use vorle::{Deserialize, Serialize};

#[derive(Deserialize)]
#[vorle(default, tag = "t")]
struct Tuple(u8, u8);

#[derive(Deserialize)]
#[vorle(default = "make")]
struct Unit;

#[derive(Deserialize)]
#[vorle(default, untagged, content = "c")]
struct Named {
    a: u8,
}

// Only the parse error: the kind of item is judged once the path parsed.
#[derive(Deserialize)]
#[vorle(default = "1 +")]
enum BadPath {
    A,
}

#[derive(Deserialize)]
#[vorle(default)]
enum Enum {
    A,
}

// Container errors come before the union error.
#[derive(Serialize)]
#[vorle(untagged, tag = "t")]
union Union {
    a: u8,
}
