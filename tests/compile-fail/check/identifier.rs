use vorle::Deserialize;

#[derive(Deserialize)]
#[vorle(variant_identifier)]
enum VariantIdentifier {
    A,
    #[vorle(other)]
    B,
    C(u8),
    D { x: u8 },
}

#[derive(Deserialize)]
#[vorle(untagged)]
enum Untagged {
    #[vorle(other)]
    A,
    B(u8),
}

#[derive(Deserialize)]
enum Plain {
    #[vorle(other)]
    A,
    #[vorle(other)]
    B(u8),
    C,
}

#[derive(Deserialize)]
#[vorle(field_identifier)]
enum FieldIdentifier {
    A,
    Rest(String),
    Pair(u8, u8),
    Braced { x: u8 },
    Last(String),
}
