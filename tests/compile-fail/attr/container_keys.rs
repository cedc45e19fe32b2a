use vorle::Serialize;

// Unknown keys, keys in the wrong form and bare literals.
#[derive(Serialize)]
#[vorle(skip, rename, transparent = "yes", a :: b, "lit")]
struct Unknown {
    a: u8,
}

// A key that feeds two holders is reported by each; a flag once per repeat.
#[derive(Serialize)]
#[vorle(rename = "a", rename = "b", transparent, transparent)]
#[vorle(rename(deserialize = "c"), default, default = "make")]
struct Duplicates {
    a: u8,
}

// Rename rules: the value in its debug form, spanned over its string.
#[derive(Serialize)]
#[vorle(rename_all = "camel\"Case")]
#[vorle(rename_all(serialize = "snake_case", deserialize = "Kebab-Case"))]
struct Rules {
    a: u8,
}

// Values that are not strings, and two-sided lists.
#[derive(Serialize)]
#[vorle(rename = 1, bound(serialize = 2))]
#[vorle(rename_all(serialize = "lowercase", serialize = "UPPERCASE"))]
#[vorle(bound(serialize = "T: Clone", other))]
struct Values<T> {
    a: T,
}

// Attributes that are not lists; the others are still read.
#[derive(Serialize)]
#[vorle]
#[vorle = "x"]
#[vorle(bogus)]
struct NotLists {
    a: u8,
}
