// The identifier types that read field keys and variant names, token for
// token where the shape matters, by their catch-all otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "de/identifier.hpp"
#include "de/identifier_visitor.hpp"
#include "de/parameters.hpp"
#include "model_util.hpp"
#include "ser_util.hpp"
#include "syntax/print.hpp"
#include "test_util.hpp"

namespace {

using de::IdentifierEntry;
using internals::Derive;

// Builds one entry by hand instead of deriving it from a struct. The second argument sets only the
// `__fieldN` identifier and the last sets only the number matched by visit_u64, so the two could
// differ; the tests here pass them equal. The aliases are the accepted spellings and include the
// name itself.
IdentifierEntry entry(const char* name, std::size_t i, std::vector<std::string> aliases, std::uint64_t index) {
    return {name, de::field_i(i), std::move(aliases), index};
}

// The container attributes of a fixture item.
internals::attr::Container cattrs_of(const char* item) {
    // The expectation below records a parse failure without leaving the function, so the return
    // still has to cope with a model that has no container.
    auto m = test::model_of(item, Derive::Deserialize);
    EXPECT_TRUE(m.errors.empty()) << item;
    // The attributes go back by value because `m` dies with this call. An absent container yields
    // default attributes.
    return m.cont ? m.cont->attrs : internals::attr::Container{};
}

// Runs the derived-identifier generator and flattens the result to tokens. Only the container
// attributes are taken from `item`; its fields or variants do not become entries, so each caller
// must pass entries that fit. The count is fixed to entries.size(), which becomes the bound in the
// index message, e.g. two entries give "0 <= i < 2". A null `tag_key` means no tag arm.
syntax::TokenStream generated(const std::vector<IdentifierEntry>& entries, const char* item, bool is_variant,
                              std::optional<std::size_t> other = std::nullopt, const std::string* tag_key = nullptr) {
    return syntax::tokens_of(fragment::Stmts{
        de::deserialize_generated_identifier(entries, cattrs_of(item), is_variant, other, entries.size(), tag_key)});
}

using test::contains;

// The two-digit case guards the decimal form: 10 must give `__field10`. The same identifiers name
// the enum's variants and the match arms, so both depend on this spelling.
TEST(DeFieldI, DecimalWithoutPadding) {
    EXPECT_EQ(syntax::ident_text(de::field_i(0)), "__field0");
    EXPECT_EQ(syntax::ident_text(de::field_i(10)), "__field10");
}

// Index arms come one per entry and text arms one per alias: two entries with three spellings give
// two numeric arms but three in visit_str and three in visit_bytes. An unknown name is ignored
// here, while an unknown index is still an error.
TEST(DeGeneratedIdentifier, FieldKeysWithAnAlias) {
    // "b" stands before "a" so that the expected arms show the alias list's own order, not the
    // entry's name moved to the front. "a" also gets just one arm, although it is both the name
    // and an alias.
    auto ts = generated({entry("a", 0, {"b", "a"}, 0), entry("c", 1, {"c"}, 1)}, "struct S { a: u8, c: u8 }", false);
    EXPECT_TOKENS(ts, R"(
        #[allow(non_camel_case_types)]
        enum __Field { __field0, __field1, __ignore, }
        struct __FieldVisitor;
        impl<'de> _vorle::de::Visitor<'de> for __FieldVisitor {
            type Value = __Field;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "field identifier")
            }
            fn visit_u64<__E>(self, __value: u64) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    0u64 => _vorle::export::Ok(__Field::__field0),
                    1u64 => _vorle::export::Ok(__Field::__field1),
                    _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
                        _vorle::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",))
                }
            }
            fn visit_str<__E>(self, __value: &str) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    "b" => _vorle::export::Ok(__Field::__field0),
                    "a" => _vorle::export::Ok(__Field::__field0),
                    "c" => _vorle::export::Ok(__Field::__field1),
                    _ => { _vorle::export::Ok(__Field::__ignore) }
                }
            }
            fn visit_bytes<__E>(self, __value: &[u8]) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    b"b" => _vorle::export::Ok(__Field::__field0),
                    b"a" => _vorle::export::Ok(__Field::__field0),
                    b"c" => _vorle::export::Ok(__Field::__field1),
                    _ => { _vorle::export::Ok(__Field::__ignore) }
                }
            }
        }
        impl<'de> _vorle::Deserialize<'de> for __Field {
            #[inline]
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where __D: _vorle::Deserializer<'de>, {
                _vorle::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
            }
        }
    )");
}

// Flatten changes the shape of the whole type. Unmatched keys are kept in `__other` as Content,
// which may borrow from the input, so `__Field` gains the `'de` lifetime. Numbers are collected
// too: visit_u64 has no index arms here, and 0 becomes Content::U64(0) instead of `__field0`.
TEST(DeGeneratedIdentifier, CollectsEveryOtherKeyAsContent) {
    auto ts = generated({entry("a", 0, {"a"}, 0)}, "struct S { a: u8, #[vorle(flatten)] m: M }", false);
    // Holds the expected text of the visitor methods that differ only in their type and Content
    // variant. Their order below is the order expected in the output, since it is spliced into a
    // comparison of the whole stream.
    std::string primitives;
    // The first pair is spelled out so that the list's element type can be deduced; the bare
    // braces after it then convert to that type.
    for (auto [ty, variant] : {std::pair{"bool", "Bool"}, {"i8", "I8"}, {"i16", "I16"}, {"i32", "I32"},
                               {"i64", "I64"}, {"u8", "U8"}, {"u16", "U16"}, {"u32", "U32"}, {"u64", "U64"},
                               {"f32", "F32"}, {"f64", "F64"}, {"char", "Char"}}) {
        // Starting from a std::string makes the `+` chain concatenate, which two plain literals or
        // pointers could not do. The first pass yields a `visit_bool` taking a `bool` and wrapping
        // it in Content::Bool.
        primitives += std::string("fn visit_") + ty + "<__E>(self, __value: " + ty +
                      ") -> _vorle::export::Result<Self::Value, __E> where __E: _vorle::de::Error, {"
                      " _vorle::export::Ok(__Field::__other(_vorle::private::de::Content::" +
                      variant + "(__value))) }\n";
    }
    // The generated methods go between `expecting` and `visit_unit`, which takes no value and so
    // does not fit the loop's pattern. Text and bytes each have two visitors: the borrowed ones
    // keep the `'de` reference as Str or Bytes, while the plain ones get a short-lived reference
    // and must copy it into String or ByteBuf.
    EXPECT_TOKENS(ts, R"(
        #[allow(non_camel_case_types)]
        enum __Field<'de> { __field0, __other(_vorle::private::de::Content<'de>), }
        struct __FieldVisitor;
        impl<'de> _vorle::de::Visitor<'de> for __FieldVisitor {
            type Value = __Field<'de> ;  // `>` is not joined to the interpolated `;`
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "field identifier")
            }
    )" + primitives + R"(
            fn visit_unit<__E>(self) -> _vorle::export::Result<Self::Value, __E> where __E: _vorle::de::Error, {
                _vorle::export::Ok(__Field::__other(_vorle::private::de::Content::Unit))
            }
            fn visit_borrowed_str<__E>(self, __value: &'de str) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    "a" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::Str(__value);
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_borrowed_bytes<__E>(self, __value: &'de [u8]) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    b"a" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::Bytes(__value);
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_str<__E>(self, __value: &str) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    "a" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::String(_vorle::export::ToString::to_string(__value));
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_bytes<__E>(self, __value: &[u8]) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    b"a" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::ByteBuf(__value.to_vec());
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
        }
        impl<'de> _vorle::Deserialize<'de> for __Field<'de> {
            #[inline]
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where __D: _vorle::Deserializer<'de>, {
                _vorle::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
            }
        }
    )");
}

// Each row gives the enum and the default arms for one combination of settings. For fields,
// flatten collects even under deny_unknown_fields; without flatten, deny_unknown_fields gives an
// error and its absence gives `__ignore`. For variants, `other` supplies the fallback, and without
// it an unknown name is an error.
TEST(DeGeneratedIdentifier, CatchAllAndUnknownNames) {
    // With is_variant false these attributes would collect into `__other`, as in the test above;
    // the last row reuses them with is_variant true.
    const char* flattened = "struct S { a: u8, #[vorle(flatten)] m: M }";
    struct Case {
        const char* item;
        // Also selects the error and the constant it cites: unknown_variant with VARIANTS, or
        // unknown_field with FIELDS.
        bool is_variant;
        // A position in the entry list, not a declared index. The single entry used here is at
        // position 0.
        std::optional<std::size_t> other;
        // Written up to its closing brace, so a surplus `__ignore` or `__other` would break the
        // match.
        const char* decl;       // the enum
        const char* str_arm;    // the default arm of visit_str
        const char* bytes_arm;  // and of visit_bytes
    } cases[] = {
        {"struct S { a: u8 }", false, std::nullopt, "enum __Field { __field0, __ignore, }",
         "_ => { _vorle::export::Ok(__Field::__ignore) }", "_ => { _vorle::export::Ok(__Field::__ignore) }"},
        {"#[vorle(deny_unknown_fields)] struct S { a: u8 }", false, std::nullopt, "enum __Field { __field0, }",
         "_ => { _vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS)) }",
         "_ => { let __value = &_vorle::export::from_utf8_lossy(__value);"
         " _vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS)) }"},
        // The map visitor rejects the leftovers, not the identifier.
        {"#[vorle(deny_unknown_fields)] struct S { a: u8, #[vorle(flatten)] m: M }", false, std::nullopt,
         "enum __Field<'de> { __field0, __other(_vorle::private::de::Content<'de>), }",
         "_ => { let __value = _vorle::private::de::Content::String(_vorle::export::ToString::to_string(__value));"
         " _vorle::export::Ok(__Field::__other(__value)) }",
         "_ => { let __value = _vorle::private::de::Content::ByteBuf(__value.to_vec());"
         " _vorle::export::Ok(__Field::__other(__value)) }"},
        {"enum E { A }", true, std::nullopt, "enum __Field { __field0, }",
         "_ => { _vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS)) }",
         "_ => { let __value = &_vorle::export::from_utf8_lossy(__value);"
         " _vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS)) }"},
        {"enum E { A }", true, 0, "enum __Field { __field0, }", "_ => { _vorle::export::Ok(__Field::__field0) }",
         "_ => { _vorle::export::Ok(__Field::__field0) }"},
        // A variant identifier never collects: the flag is the container's,
        // the variant names are not keys.
        {flattened, true, std::nullopt, "enum __Field { __field0, }",
         "_ => { _vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS)) }",
         "_ => { let __value = &_vorle::export::from_utf8_lossy(__value);"
         " _vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS)) }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.is_variant ? " / variants" : " / fields"));
        // The entry is the same for every row, so differences in the output can come only from the
        // attributes, the variant flag and `other`.
        auto ts = generated({entry("a", 0, {"a"}, 0)}, c.item, c.is_variant, c.other);
        EXPECT_TRUE(contains(ts, c.decl)) << syntax::to_string(ts);
        // Joining the entry's arm, the default arm and the closing brace into one run checks that
        // nothing stands between them and that the default comes last. In the flattened row,
        // Content::String ties the match to visit_str, because visit_borrowed_str builds
        // Content::Str.
        EXPECT_TRUE(contains(ts, std::string("match __value { \"a\" => _vorle::export::Ok(__Field::__field0),") +
                                     c.str_arm + " }"))
            << syntax::to_string(ts);
        // The byte version differs from the text one where the key is reported or stored: the
        // error arms first turn the bytes into text with from_utf8_lossy, and the collecting arm
        // copies them with to_vec.
        EXPECT_TRUE(contains(ts, std::string("match __value { b\"a\" => _vorle::export::Ok(__Field::__field0),") +
                                     c.bytes_arm + " }"))
            << syntax::to_string(ts);
    }
}

// An empty entry list must still give a complete enum and matches made up of the default arm
// alone.
TEST(DeGeneratedIdentifier, NoEntries) {
    // The skipped field stands for a struct that has fields but no keys to read; the entry list is
    // passed empty by hand to suit it.
    auto ignored = generated({}, "struct S { #[vorle(skip_deserializing)] a: u8 }", false);
    EXPECT_TRUE(contains(ignored, "enum __Field { __ignore, }")) << syntax::to_string(ignored);
    // With nothing to match and nothing to ignore, the enum ends up with no variants. That is
    // valid Rust, since every path of the visitor returns an error.
    auto denied = generated({}, "#[vorle(deny_unknown_fields)] struct S {}", false);
    EXPECT_TRUE(contains(denied, "enum __Field { }")) << syntax::to_string(denied);
    // The index match is still emitted, and its message takes the bound 0 from the empty list, so
    // index 0 is already out of range.
    EXPECT_TRUE(contains(denied, R"(match __value { _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
        _vorle::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 0",)) })"))
        << syntax::to_string(denied);
}

// The tag key of an internally tagged struct under deny_unknown_fields is
// read as `__ignore`, by text only, after the entries' arms; every other
// key stays unknown (or collected).
TEST(DeGeneratedIdentifier, TagKeyIsIgnoredAfterTheEntries) {
    // A named string, because the generator takes the key by pointer and the same object serves
    // all the calls below.
    const std::string tag = "type";
    // Under deny_unknown_fields alone the enum has no `__ignore`, as the table test shows, so its
    // appearance below is due to the tag key.
    const char* strict = "#[vorle(tag = \"type\", deny_unknown_fields)] struct S { a: u8 }";
    auto ts = generated({entry("a", 0, {"a"}, 0)}, strict, false, std::nullopt, &tag);
    EXPECT_TRUE(contains(ts, "enum __Field { __field0, __ignore, }")) << syntax::to_string(ts);
    // The tag arm has to come before the default arm, which would otherwise reject "type" as an
    // unknown field.
    EXPECT_TRUE(contains(ts, R"(
        match __value {
            "a" => _vorle::export::Ok(__Field::__field0),
            "type" => _vorle::export::Ok(__Field::__ignore),
            _ => { _vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS)) }
        }
    )")) << syntax::to_string(ts);
    // Formats may hand over keys as bytes, so the tag needs a byte-string arm as well, in the same
    // place between the entries and the default.
    EXPECT_TRUE(contains(ts, R"(
        match __value {
            b"a" => _vorle::export::Ok(__Field::__field0),
            b"type" => _vorle::export::Ok(__Field::__ignore),
            _ => {
                let __value = &_vorle::export::from_utf8_lossy(__value);
                _vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS))
            }
        }
    )")) << syntax::to_string(ts);
    // The tag takes no index. There is one entry, so the bound stays 1 and index 1 is an error
    // rather than a way to reach `__ignore`.
    EXPECT_TRUE(contains(ts, R"(
        match __value {
            0u64 => _vorle::export::Ok(__Field::__field0),
            _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
                _vorle::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 1",))
        }
    )")) << syntax::to_string(ts);

    // A field of the tag's name keeps the first arm.
    auto named = generated({entry("type", 0, {"type"}, 0)}, strict, false, std::nullopt, &tag);
    // Both arms are emitted with the same pattern. Rust takes the first arm that matches, so
    // "type" resolves to `__field0` and the order of the two decides the outcome.
    EXPECT_TRUE(contains(named, R"("type" => _vorle::export::Ok(__Field::__field0),
                                   "type" => _vorle::export::Ok(__Field::__ignore),)"))
        << syntax::to_string(named);

    // The tag alone is enough to bring in `__ignore`, even when there are no entries.
    auto none = generated({}, "#[vorle(tag = \"type\", deny_unknown_fields)] struct S {}", false, std::nullopt, &tag);
    EXPECT_TRUE(contains(none, "enum __Field { __ignore, }")) << syntax::to_string(none);

    // With flatten the default arm collects instead of failing. Without an arm of its own, the tag
    // would end up among the collected keys and count as a leftover.
    auto flat = generated({entry("a", 0, {"a"}, 0)},
                          "#[vorle(tag = \"type\", deny_unknown_fields)] struct S { a: u8, #[vorle(flatten)] m: M }",
                          false, std::nullopt, &tag);
    // Both extra variants are present here, `__other` before `__ignore`; in the other cases at
    // most one of them appears.
    EXPECT_TRUE(contains(flat, "enum __Field<'de> { __field0, __other(_vorle::private::de::Content<'de>), __ignore, }"))
        << syntax::to_string(flat);
    // The borrowed visitors exist only when keys are collected, so the tag arm is checked in one
    // of them too. "type" gives `__ignore`, while a key such as "x" is kept as Content::Str.
    EXPECT_TRUE(contains(flat, R"(
        fn visit_borrowed_str<__E>(self, __value: &'de str) -> _vorle::export::Result<Self::Value, __E>
        where __E: _vorle::de::Error, {
            match __value {
                "a" => _vorle::export::Ok(__Field::__field0),
                "type" => _vorle::export::Ok(__Field::__ignore),
                _ => {
                    let __value = _vorle::private::de::Content::Str(__value);
                    _vorle::export::Ok(__Field::__other(__value))
                }
            }
        }
    )")) << syntax::to_string(flat);
}

// A derived enum's variants are keyed by their declared positions, which is
// what the Serialize side writes; the count is that of declared variants.
TEST(DeGeneratedIdentifier, IndexArmsAreTheEntriesKeys) {
    // B is left out, so positions and declared indices part ways: C is at position 1 with index 2,
    // and D is at position 2 with index 3.
    std::vector<IdentifierEntry> entries = {entry("A", 0, {"A"}, 0), entry("C", 2, {"C"}, 2),
                                            entry("D", 3, {"D"}, 3)};
    // Calls the generator directly because the helper would pass a count of 3, the number of
    // entries, where 4 variants are declared. The `other` value 2 is a position in `entries`: it
    // selects D, whose identifier is `__field3`, and not C, whose identifier is `__field2`.
    auto ts = syntax::tokens_of(fragment::Stmts{
        de::deserialize_generated_identifier(entries, cattrs_of("enum E { A, B, C, D }"), true, 2, 4, nullptr)});
    // Numbering the arms by position would give 0, 1, 2 and read a serialized C as D. There is no
    // arm for 1, so that index takes the error arm although it lies within the range the message
    // states.
    EXPECT_TRUE(contains(ts, R"(
        fn visit_u64<__E>(self, __value: u64) -> _vorle::export::Result<Self::Value, __E>
        where __E: _vorle::de::Error, {
            match __value {
                0u64 => _vorle::export::Ok(__Field::__field0),
                2u64 => _vorle::export::Ok(__Field::__field2),
                3u64 => _vorle::export::Ok(__Field::__field3),
                _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
                    _vorle::de::Unexpected::Unsigned(__value), &"variant index 0 <= i < 4",))
            }
        }
    )")) << syntax::to_string(ts);
    // The other variant takes unknown names, never unknown indices.
    EXPECT_TRUE(contains(ts, "_ => { _vorle::export::Ok(__Field::__field3) }")) << syntax::to_string(ts);
}

// The body of a custom identifier enum; spans numbered from 1.
syntax::TokenStream custom(const char* item) {
    // Goes through the real model, unlike the derived tests with their hand-made entries, so
    // renames, skips and the fall-through variant are taken from the attributes in `item`.
    auto m = test::model_of(item, Derive::Deserialize);
    EXPECT_TRUE(m.errors.empty()) << item;
    // The expectation above does not stop the function, and the container is dereferenced next. An
    // empty stream is returned instead, which leaves the caller's own checks to run.
    if (!m.cont || !m.errors.empty()) return {};
    // The parameters, the variants and the attributes all come from the same container, so `m` has
    // to stay alive until the tokens are built.
    auto params = de::Parameters::new_(*m.cont);
    return syntax::tokens_of(
        fragment::Stmts{de::deserialize_custom_identifier(params, m.cont->data.variants, m.cont->attrs)});
}

// The last variant holds the unmatched name and gets no arm of its own, so the index bound is 2
// for three variants and index 2 is an error, not `Other`. The rename changes only B's text, from
// "B" to "bee"; its index 1 and its path `F::B` stay. The visitor carries `'de` in a PhantomData
// field because Rust rejects a struct lifetime parameter that no field uses.
TEST(DeCustomIdentifier, NewtypeFallThroughReadsTheUnmatchedName) {
    EXPECT_TOKENS(custom(R"(#[vorle(field_identifier)] enum F { A, #[vorle(rename = "bee")] B, Other(String) })"),
                  R"(
        struct __FieldVisitor<'de> {
            marker: _vorle::export::PhantomData<F>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __FieldVisitor<'de> {
            type Value = F;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "field identifier")
            }
            fn visit_u64<__E>(self, __value: u64) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    0u64 => _vorle::export::Ok(F::A),
                    1u64 => _vorle::export::Ok(F::B),
                    _ => _vorle::export::Err(_vorle::de::Error::invalid_value(
                        _vorle::de::Unexpected::Unsigned(__value), &"field index 0 <= i < 2",))
                }
            }
            fn visit_str<__E>(self, __value: &str) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    "A" => _vorle::export::Ok(F::A),
                    "bee" => _vorle::export::Ok(F::B),
                    _ => { _vorle::export::Result::map(_vorle::Deserialize::deserialize(
                        _vorle::private::de::IdentifierDeserializer::from(__value)), F::Other) }
                }
            }
            fn visit_bytes<__E>(self, __value: &[u8]) -> _vorle::export::Result<Self::Value, __E>
            where __E: _vorle::de::Error, {
                match __value {
                    b"A" => _vorle::export::Ok(F::A),
                    b"bee" => _vorle::export::Ok(F::B),
                    _ => { _vorle::export::Result::map(_vorle::Deserialize::deserialize(
                        _vorle::private::de::IdentifierDeserializer::from(__value)), F::Other) }
                }
            }
        }
        let __visitor = __FieldVisitor {
            marker: _vorle::export::PhantomData::<F>,
            lifetime: _vorle::export::PhantomData,
        };
        _vorle::Deserializer::deserialize_identifier(__deserializer, __visitor)
    )");
}

// The constant exists to be cited by the unknown-name error. When a variant catches unmatched
// names, that error is not generated and nothing would refer to the list. Its name follows the
// attribute: VARIANTS for variant_identifier, FIELDS for field_identifier. An enum with no
// variants still gets an empty list.
TEST(DeCustomIdentifier, NamesConstantOnlyWithoutFallThrough) {
    struct Case {
        const char* item;
        const char* names;  // "" when no constant is emitted
        const char* str_arm;
    } cases[] = {
        {"#[vorle(variant_identifier)] enum V { A, B, C }",
         R"(const VARIANTS: &'static [&'static str] = &["A", "B", "C"];)",
         "_ => { _vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS)) }"},
        {"#[vorle(field_identifier)] enum F {}", "const FIELDS: &'static [&'static str] = &[];",
         "_ => { _vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS)) }"},
        // A skipped variant is still accepted.
        {"#[vorle(field_identifier)] enum F { #[vorle(skip_deserializing)] A }",
         R"(const FIELDS: &'static [&'static str] = &["A"];)",
         "_ => { _vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS)) }"},
        {"#[vorle(field_identifier)] enum F { A, #[vorle(other)] Z }", "", "_ => { _vorle::export::Ok(F::Z) }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto ts = custom(c.item);
        // Tests the first character, so an empty string selects the negative check. That check
        // looks for the bare keyword `const`, which rules out a constant under either name.
        if (*c.names)
            EXPECT_TRUE(contains(ts, c.names)) << syntax::to_string(ts);
        else
            EXPECT_FALSE(contains(ts, "const")) << syntax::to_string(ts);
        EXPECT_TRUE(contains(ts, c.str_arm)) << syntax::to_string(ts);
    }
}

// Constructor paths are built from the user's own identifiers, so compiler diagnostics about them
// can point at the enum and the variant in the source.
TEST(DeCustomIdentifier, ConstructorsKeepTheVariantSpans) {
    // #=1 [..]=2 vorle=3 (..)=4 field_identifier=5 enum=6 F=7 {}=8 r#type=9 ,=10 Other=11
    auto ts = custom("#[vorle(field_identifier)] enum F { r#type, #[vorle(other)] Other }");
    // Finds each run of these tokens and collects one span per token. `::` counts as two tokens,
    // so each run has four spans. `F::Other` in the default arms does not match.
    auto ctor = test::spans_of_runs(ts, "F::r#type");
    // The count is asserted first because the loop below would pass without checking anything if
    // no run were found.
    ASSERT_EQ(ctor.size(), 3u) << syntax::to_string(ts);  // the index, text and bytes arms
    // 7 is the enum's name and 9 the variant's, by the numbering above; the two colons have no
    // source position in the item and carry 0.
    for (const auto& spans : ctor) EXPECT_EQ(spans, (std::vector<syntax::Span>{7, 0, 0, 9}));
    // The accepted name is the unraw'd one.
    EXPECT_TRUE(contains(ts, R"("type" => _vorle::export::Ok(F::r#type),)"));
}

}  // namespace
