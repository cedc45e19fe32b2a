use vorle::{Deserialize, Serialize};

#[derive(Serialize)]
enum Ser {
    #[vorle(serialize_with = "f", skip_serializing)]
    Skipped,
    #[vorle(serialize_with = "f")]
    Fields(
        #[vorle(skip_serializing)] u8,
        #[vorle(skip_serializing_if = "g", skip_serializing)] u8,
    ),
}

#[derive(Deserialize)]
enum De {
    #[vorle(with = "m", skip_deserializing)]
    Skipped,
    #[vorle(deserialize_with = "f")]
    Fields {
        #[vorle(skip_deserializing)]
        x: u8,
        #[vorle(skip_serializing)]
        y: u8,
    },
}
