//! The format author's guide: what a [`Serializer`] receives and what a
//! [`Deserializer`] must hand back.
//!
//! Derived impls and the standard impls make the calls; a format answers
//! them. This page is written for a self-describing format, one whose input
//! tells what each value is (a string, a number, a map), as configuration
//! and exchange formats do. It ends with a complete small one,
//! [the example format](#the-example-format), which keeps a document as a
//! tree of values; the crate's tests read derived types of every
//! representation with it.
//!
//! # Writing
//!
//! A value's `serialize` makes one call for its shape; the methods of
//! [`Serializer`] say what each receives. Beyond the single methods:
//!
//! - Names are `&'static str`, after `rename` and `rename_all`. A format
//!   writes what its reader needs: the example drops type names, and writes
//!   a struct as a map keyed by field names.
//! - A compound receives as many parts as it announced before `end` (where
//!   the length is given): skipped fields are not counted, and a field with
//!   `skip_serializing_if` only when it is written. For one that is left
//!   out, [`SerializeStruct::skip_field`](crate::ser::SerializeStruct::skip_field)
//!   is called instead. A struct with a flattened field is written with
//!   `serialize_map(None)`.
//! - `variant_index` is the variant's position in the declaration, counting
//!   skipped variants. A format may write it in place of the name; derived
//!   code reads it back (see [identifiers](#identifiers-and-ignored-values)).
//! - Only externally tagged enums, the default, call the `serialize_*_variant`
//!   methods for the whole variant. The other representations reach the
//!   format as plain shapes, `{…}` standing for a struct (`serialize_struct`),
//!   `(…)` for a tuple and `"A"` for a string. An adjacently tagged enum
//!   writes its tag as the unit variant it names, `A` in the table:
//!   `serialize_unit_variant` with the enum's name, the variant's index and
//!   its name, since it is read back as a variant identifier:
//!
//! | variant | external | `tag = "t"` | `tag = "t", content = "c"` | `untagged` |
//! |---|---|---|---|---|
//! | `A` | `serialize_unit_variant` | `{t: "A"}` | `{t: A}` | unit |
//! | `B(v)` | `serialize_newtype_variant` | `v`, tag first | `{t: B, c: v}` | `v` |
//! | `C(a, b)` | `serialize_tuple_variant` | not allowed | `{t: C, c: (a, b)}` | `(a, b)` |
//! | `D { x }` | `serialize_struct_variant` | `{t: "D", x}` | `{t: D, c: {x}}` | `{x}` |
//!
//! An internally tagged newtype variant writes its value's own struct or
//! map with the tag's entry put first.
//!
//! Errors are made with [`ser::Error::custom`](crate::ser::Error::custom).
//! Those of derived code and the standard impls: "the enum variant
//! Type::Variant cannot be serialized" (a variant marked `skip_serializing`),
//! "cannot serialize tagged newtype variant Type::Variant containing a
//! string" (an internally tagged newtype variant holding no struct, map or
//! unit), "can only flatten structs and maps (got a string)" (a flattened
//! field's value) and "already mutably borrowed" (a `RefCell`).
//!
//! # Reading
//!
//! Only `deserialize_any` is required: it hands the visitor what the input
//! holds next. Every other method of [`Deserializer`] names the shape the
//! caller expects, and by default forwards to `deserialize_any`. For a
//! self-describing format the default is right except for three methods,
//! whose callers' visitors take only a call that the input's own shape does
//! not make:
//!
//! - `deserialize_option`, for `Option<T>`: the format calls `visit_none`
//!   for its null, else `visit_some(self)`. Through `deserialize_any` a
//!   present value is only what it holds, which the option's visitor
//!   rejects: ``invalid type: integer `1`, expected option``.
//! - `deserialize_newtype_struct`, for `struct Id(String)`: the format calls
//!   `visit_newtype_struct(self)`. The struct was written as its field
//!   alone, and its visitor takes the field only through that call (or as a
//!   sequence of one): "invalid type: string \"abc\", expected tuple struct
//!   Id".
//! - `deserialize_enum`, for externally tagged enums: the format calls
//!   `visit_enum` with an [`EnumAccess`](crate::de::EnumAccess), as
//!   [below](#enums). The enum's visitor takes nothing else; a unit variant
//!   written as its name fails with "invalid type: string \"Fast\",
//!   expected enum Mode".
//!
//! The other methods keep the default when `deserialize_any` hands over:
//!
//! - the format's null as `visit_unit`: `()`, unit structs and
//!   `PhantomData` take it, and so does an option, as `None`. A format that
//!   writes a unit struct some other way, by its name say, overrides
//!   `deserialize_unit_struct`;
//! - sequences as `visit_seq` and maps as `visit_map`: collections, tuples,
//!   tuple structs and structs take them. Internally tagged and untagged
//!   enums are read through `deserialize_any` itself and buffered, and
//!   adjacently tagged ones as structs: none needs more of the format;
//! - strings lent by the input as `visit_borrowed_str`
//!   (see [borrowing](#borrowing)).
//!
//! A visitor may stop reading a sequence early (a pair from three
//! elements), so a format checks after `visit_seq` that all was read, as
//! the runtime's own buffered content does.
//!
//! ## Enums
//!
//! `deserialize_enum` hands `visit_enum` an
//! [`EnumAccess`](crate::de::EnumAccess). Its `variant_seed` reads the
//! variant's name with the seed it is given, which calls
//! `deserialize_identifier` on a deserializer of the name, and returns a
//! [`VariantAccess`](crate::de::VariantAccess) for the content. The visitor
//! then calls the method of the variant's shape: `unit_variant` (the format
//! checks that there is no content), `newtype_variant_seed` (it reads the
//! content with the seed), `tuple_variant` or `struct_variant` (it hands the
//! content to the visitor, a sequence or a map). In the example a variant
//! is its name alone, or a map of one entry from the name to the content.
//!
//! # Borrowing
//!
//! `'de` is the lifetime of the input. A format that holds the whole input
//! while it reads (text in a `&'de str`, a parsed document) lends strings
//! out of it with `visit_borrowed_str`, and bytes with
//! `visit_borrowed_bytes`: the visitors of `&'de str`, `&'de [u8]` and `Cow`
//! fields marked `borrow` keep the borrow, and every other visitor receives
//! it as `visit_str`. A string the format had to build, unescaped into a
//! buffer say, goes to `visit_str`, which lends it for the call only, or to
//! `visit_string`, which hands it over. A `&str` takes only the borrowed
//! form: "invalid type: string \"x\", expected a borrowed string".
//!
//! # Identifiers and ignored values
//!
//! - `deserialize_identifier` reads a struct's key or a variant's name.
//!   Derived identifiers take any string or bytes form, or an index through
//!   `visit_u64` (any unsigned width arrives there): a field's position in
//!   the `fields` list of `deserialize_struct`, a variant's position in the
//!   declaration. An index out of range is ``invalid value: integer `5`,
//!   expected field index 0 <= i < 3`` (or "variant index"). A format that
//!   writes keys as strings keeps the default.
//! - `deserialize_ignored_any` reads a value the caller throws away: an
//!   unknown field's, or that of an adjacently tagged enum's other keys. Its
//!   visitor, [`IgnoredAny`](crate::de::IgnoredAny), takes everything, so
//!   the default is right; a format that can pass over a value without
//!   decoding it does so and calls `visit_unit`, and one whose
//!   `deserialize_any` calls `visit_enum` must (see `IgnoredAny`).
//!
//! # The names lists
//!
//! `deserialize_struct(name, fields, ..)` and `deserialize_enum(name,
//! variants, ..)` tell the format what the caller takes: `name` is the
//! type's name, `fields` the keys the struct reads and `variants` the names
//! of the enum's variants, all after renaming and in declaration order;
//! fields and variants skipped when deserializing are left out, and so are
//! aliases. A self-describing format has no need of them. A format whose
//! input has no keys reads a struct's values in the order of `fields` and
//! hands them over with `visit_seq`. They are also the lists that
//! `unknown_field` and `unknown_variant` name.
//!
//! A struct or an enum with aliases is read through
//! `deserialize_struct_with_aliases` or `deserialize_enum_with_aliases`,
//! which pass every accepted name beside the same lists. Their defaults
//! forward to `deserialize_struct` and `deserialize_enum`, so a format
//! keeps them: only a reader that picks a struct's entries out of a larger
//! map, as the support for flattened fields does, needs the aliases.
//!
//! `deserialize_tuple(len)`, `deserialize_tuple_struct(name, len)` and
//! `VariantAccess::tuple_variant(len, ..)` give the number of declared
//! fields, skipped ones included.
//!
//! # Formats without field names
//!
//! A format that writes a struct as its values in order, without the
//! field names, and reads them back by position cannot carry every
//! attribute. These need a self-describing format:
//!
//! - `untagged` enums and internally tagged ones (`tag` on an enum): they
//!   are read through `deserialize_any` and buffered;
//! - `flatten`: the struct is written with `serialize_map(None)`, a map of
//!   unknown length, and read with `deserialize_map`;
//! - `tag` on a struct, which writes one more field than the struct reads;
//!   `skip_serializing` or `skip_deserializing` alone, where one side has a
//!   field that the other does not; and `skip_serializing_if`, which leaves
//!   a field out only when its predicate says so. A field missing on one
//!   side shifts every later one: with `default` and
//!   `skip_serializing_if = "Option::is_none"` on both fields of
//!   `struct S { a: Option<u8>, b: Option<u8> }`, `S { a: None, b: Some(0) }`
//!   is written as the one value `Some(0)` and reads back as
//!   `S { a: Some(0), b: None }`, with no error;
//! - adjacently tagged enums with unit or struct variants: a unit variant
//!   is written as its tag alone, while the enum's `visit_seq` reads a
//!   second element, the content, through `deserialize_any`; and a struct
//!   variant's content is read through `deserialize_any`, into a visitor
//!   that takes only `visit_map`. The tag itself is written as a unit
//!   variant, so a format that writes variants by index reads it back as
//!   the variant it names, and tuple and newtype variants round-trip.
//!
//! Such a format fails rather than write what reads back wrong: it returns
//! an error from `deserialize_any` and from `serialize_map(None)`, and from
//! [`SerializeStruct::skip_field`](crate::ser::SerializeStruct::skip_field)
//! (and that of `SerializeStructVariant`), which derived code calls for a
//! field that `skip_serializing_if` leaves out. A struct's `tag` and a
//! one-way skipped field reach the serializer as ordinary fields, or as
//! none, and cannot be told apart there.
//!
//! # Errors
//!
//! [`de::Error`](crate::de::Error) needs only `custom`; its other
//! constructors, which derived code and the standard visitors call, build
//! the messages listed on it, so that every format reports the same texts.
//! A format reports what its input holds with the same constructors: an
//! [`Unexpected`](crate::de::Unexpected) for what it found and, as the
//! [`Expected`](crate::de::Expected), the visitor or a text, as in
//! `invalid_type(Unexpected::Map, &"a string or a map with one entry")`.
//!
//! # The example format
//!
//! A document is a `Value` tree, as a parser of a
//! text format would hand it over; the [`Serializer`] builds one and `&'de
//! Value` is the [`Deserializer`], lending its strings. It is not part of
//! the library. Used as follows (the derives come with the `derive`
//! feature):
//!
//! ```
//! # include!("../doc/value_format.rs");
//! # fn main() {
//! use vorle::{Deserialize, Serialize};
//!
//! #[derive(Serialize, Deserialize, Debug, PartialEq)]
//! enum Mode {
//!     Fast,
//!     Limit(u8),
//! }
//!
//! let modes = vec![Mode::Fast, Mode::Limit(3)];
//! let document = to_value(&modes).unwrap();
//! let limit = Value::Map(vec![(Value::Str("Limit".into()), Value::UInt(3))]);
//! assert_eq!(document, Value::Seq(vec![Value::Str("Fast".into()), limit]));
//! assert_eq!(from_value::<Vec<Mode>>(&document).unwrap(), modes);
//! # }
//! ```
//!
//! The whole format:
//!
//! ```
// The page shows doc/value_format.rs whole, so notes on the file stay
// here: both examples run it as a doc test, and tests/guide_format.rs reads
// derived types of every shape with it.
#![doc = include_str!("../doc/value_format.rs")]
//! ```

//!
//! [`Serializer`]: crate::Serializer
//! [`Deserializer`]: crate::Deserializer
