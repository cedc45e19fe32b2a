// The items both expansion benchmarks expand: lexed and parsed once, before
// timing.
#pragma once

#include <string>

#include "panic.hpp"
#include "syntax/lex.hpp"
#include "syntax/parse.hpp"

namespace bench {

// Twenty fields, most with attributes.
inline std::string wide_struct() {
    std::string s = "#[vorle(rename_all = \"camelCase\", tag = \"type\")] pub struct Wide<'a, T: Clone> {\n";
    // Attributes cycle by seven and types by five, so no pairing repeats within the twenty fields.
    // Field 8, for example, takes attribute 1 (`rename`) and type 3 (`Vec<&'a str>`). The newline
    // after the doc comment must stay, or the attribute behind it would become part of the
    // comment.
    const char* attrs[] = {
        "",
        "#[vorle(rename = \"renamed\")]",
        "#[vorle(skip_serializing_if = \"Option::is_none\")]",
        "#[vorle(serialize_with = \"crate::ser_fn\")]",
        "#[vorle(skip_serializing)]",
        "/// documented\n#[vorle(with = \"crate::module\")]",
        "#[vorle(bound = \"T: Clone\")]",
    };
    const char* types[] = {"u8", "String", "Option<T>", "Vec<&'a str>", "std::collections::BTreeMap<String, T>"};
    for (int i = 0; i < 20; ++i)
        s +=
            std::string("    ") + attrs[i % 7] + " pub field_number_" + std::to_string(i) + ": " + types[i % 5] + ",\n";
    return s + "}";
}

// Twenty variants: unit, newtype, tuple and struct, some with attributes.
inline std::string wide_enum() {
    // `wide_enum_in` inserts at the first `)]` of the text, which has to be the end of this
    // container attribute.
    std::string s = "#[vorle(rename_all = \"snake_case\")] enum Mixed<T> {\n";
    for (int i = 0; i < 20; ++i) {
        std::string name = "Variant" + std::to_string(i);
        // Each of the five shapes comes up four times. Variant 6, for example, is case 1 and
        // becomes `#[vorle(rename = "n6")] Variant6(T)`.
        switch (i % 5) {
            case 0: s += "    " + name + ",\n"; break;
            case 1: s += "    #[vorle(rename = \"n" + std::to_string(i) + "\")] " + name + "(T),\n"; break;
            // `wide_enum_in` searches for the start of this tuple literally and for its closing
            // `String)`; a change here must be made there too.
            case 2: s += "    " + name + "(u8, #[vorle(skip_serializing_if = \"is_zero\")] u16, String),\n"; break;
            case 3: s += "    " + name + " { a: T, #[vorle(skip_serializing)] b: u8, c: Vec<String> },\n"; break;
            case 4: s += "    #[vorle(serialize_with = \"crate::f\")] " + name + " { x: u32, y: u32 },\n"; break;
        }
    }
    return s + "}";
}

// The same 20 variants under a representation's container attributes
// (`tag = "t"` and the like, empty for the default). Internally tagged enums
// cannot hold tuple variants: theirs get braces.
inline std::string wide_enum_in(const std::string& repr, bool tuples = true) {
    std::string s = wide_enum();
    // Inserting before the first `)]` extends the existing attribute: `tag = "t"` gives
    // `rename_all = "snake_case", tag = "t"`.
    if (!repr.empty()) s.replace(s.find(")]"), 0, ", " + repr);
    if (!tuples)
        for (std::size_t at; (at = s.find("(u8, #[vorle(skip_serializing_if")) != std::string::npos;)
            s.replace(at, s.find("String)", at) + 7 - at,
                      "{ p: u8, #[vorle(skip_serializing_if = \"is_zero\")] q: u16, r: String }");
    return s;
}

inline const char* const small_items[] = {
    "struct Unit;",
    "pub struct Meters(pub f64);",
    "struct Pair<A, B>(A, B);",
    "#[vorle(tag = \"t\", content = \"c\")] enum Adj<T> { A(T), B { x: u8, y: T }, C(u8, u8) }",
    "#[vorle(untagged)] enum Any { Int(i64), Text(String), List(Vec<Any>) }",
    "#[vorle(remote = \"other::Point\")] pub struct PointDef { #[vorle(getter = \"other::Point::x\")] x: i32, y: i32 }",
    "struct Outer { a: u8, #[vorle(flatten)] rest: std::collections::BTreeMap<String, u8> }",
    "enum Flat { V { a: u8, #[vorle(flatten)] inner: Inner } }",
    "#[repr(C, packed)] struct Packed { a: u8, b: u32 }",
    "#[vorle(transparent)] struct Id { id: u64, #[vorle(skip)] marker: std::marker::PhantomData<u8> }",
};

// Panics with the parser's message on a bad item, so a broken benchmark text stops the run instead
// of being timed. The parsed item is moved out of the result, not copied.
inline syntax::DeriveInput parse(const std::string& text) {
    auto tokens = syntax::lex(text);
    if (!tokens) panic("bench item does not lex: " + tokens.error().message);
    auto input = syntax::parse_derive_input(*tokens);
    if (!input) panic("bench item does not parse: " + input.error().message);
    return std::move(*input);
}

}  // namespace bench
