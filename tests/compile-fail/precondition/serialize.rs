use vorle::{Deserialize, Serialize};

// Identifier enums only deserialize; their Deserialize derive is fine.
#[derive(Serialize, Deserialize)]
#[vorle(field_identifier)]
enum Field {
    A,
    B,
}

#[derive(Serialize)]
#[vorle(variant_identifier)]
pub enum Variant {
    A,
}
