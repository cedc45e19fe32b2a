use vorle::{Deserialize, Serialize};

// A union parses, but no derive supports it. Each derive reports the error
// over the whole item; the compiler shows the identical second one once.
#[derive(Serialize, Deserialize)]
union Plain {
    a: u8,
    b: u16,
}

// Container attributes are read first, so their errors come before.
#[derive(Serialize)]
#[vorle(nope)]
#[repr(C)]
union WithUnknownKey {
    a: u8,
}
