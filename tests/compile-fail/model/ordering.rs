use vorle::{Deserialize, Serialize};

// Every problem of one item is reported, in the order found: container
// attributes, then each variant's attributes before its fields', then the
// semantic checks in their fixed order, then the derive's precondition.
#[derive(Serialize)]
#[vorle(field_identifier, unknown_key)]
enum Several {
    #[vorle(other)]
    A,
    #[vorle(bogus)]
    B(#[vorle(flatten, nope)] u8, u8),
    #[vorle(serialize_with = "f", skip_serializing)]
    C,
    D(String),
    E,
}
