use vorle::Serialize;

#[derive(Serialize)]
#[vorle(untagged, untagged, tag = "t")]
enum UntaggedInternal {
    A,
}

#[derive(Serialize)]
#[vorle(content = "c")]
enum ContentAlone {
    A,
}

#[derive(Serialize)]
#[vorle(untagged, content = "c")]
enum UntaggedContent {
    A,
}

#[derive(Serialize)]
#[vorle(untagged)]
#[vorle(tag = "t", content = "c")]
enum UntaggedAdjacent {
    A,
}

// Only the first tuple variant is reported.
#[derive(Serialize)]
#[vorle(tag = "t")]
enum Tuples {
    Unit,
    Newtype(u8),
    Pair(u8, u8),
    Empty(),
}

#[derive(Serialize)]
#[vorle(variant_identifier, field_identifier)]
enum Both {
    A,
}

#[derive(Serialize)]
#[vorle(field_identifier)]
struct FieldIdentifier {
    a: u8,
}
