use vorle::{Deserialize, Serialize};

// An item written by a macro: errors over the item point at the macro's
// definition, errors over the attribute it was handed at the invocation.
macro_rules! mirror {
    ($name:ident, $ty:ty, $attr:meta) => {
        #[derive(Serialize)]
        #[$attr]
        struct $name {
            a: $ty,
            b: $ty,
        }

        #[derive(Deserialize)]
        struct Tail($ty, [$ty]);
    };
}

mirror!(Made, u8, vorle(transparent, tag = 1));
