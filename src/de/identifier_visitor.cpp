#include "de/identifier_visitor.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "syntax/quote.hpp"

namespace de {

using syntax::Literal;
using syntax::TokenStream;

namespace {

// `#name => _vorle::export::Ok(#this::#ident),` for every accepted text, in
// entry order, then the tag key's; a text two entries (or an entry and the
// tag) accept keeps both arms, the first wins.
struct AliasArms {
    // Both lists grow together, one arm per accepted name, so a key is recognised alike whether it
    // arrives as text or as bytes.
    std::vector<TokenStream> str_arms;
    std::vector<TokenStream> bytes_arms;
};

AliasArms alias_arms(const TokenStream& this_, const std::vector<IdentifierEntry>& entries,
                     const std::string* tag_key) {
    const syntax::Arg this_arg("this", this_);
    AliasArms out;
    auto push = [&](const std::string& text, const syntax::Ident& ident) {
        auto string = Literal::string(text);
        auto bytes = Literal::byte_string(text);
        out.str_arms.push_back(
            QUOTE("#string => _vorle::export::Ok(#this::#ident),", VAR(string), this_arg, VAR(ident)));
        out.bytes_arms.push_back(
            QUOTE("#bytes => _vorle::export::Ok(#this::#ident),", VAR(bytes), this_arg, VAR(ident)));
    };
    for (const auto& entry : entries)
        for (const auto& alias : entry.aliases) push(alias, entry.ident);
    if (tag_key) push(*tag_key, syntax::make_ident("__ignore"));
    return out;
}

// `index_count` is used only in the message and is passed separately because an entry's index may
// be a declared position, which can exceed the number of entries. With `is_variant` false and a
// count of 3 the message reads "field index 0 <= i < 3".
TokenStream visit_index(const TokenStream& this_, const std::vector<IdentifierEntry>& entries, bool is_variant,
                        std::uint64_t index_count) {
    const syntax::Arg this_arg("this", this_);
    std::vector<TokenStream> index_arms;
    index_arms.reserve(entries.size());
    for (const auto& entry : entries) {
        // The `u64` suffix gives the pattern the same type as `__value`.
        auto index = Literal::suffixed(entry.index, "u64");
        const auto& ident = entry.ident;
        index_arms.push_back(QUOTE("#index => _vorle::export::Ok(#this::#ident),", VAR(index), this_arg, VAR(ident)));
    }
    auto message = Literal::string(std::string(is_variant ? "variant" : "field") + " index 0 <= i < " +
                                   std::to_string(index_count));
    return QUOTE(
        "fn visit_u64<__E>(self, __value: u64) -> _vorle::export::Result<Self::Value, __E>"
        " where __E: _vorle::de::Error, {"
        "    match __value {"
        "        #(#index_arms)*"
        "        _ => _vorle::export::Err(_vorle::de::Error::invalid_value("
        "            _vorle::de::Unexpected::Unsigned(__value), &#message,))"
        "    }"
        "}",
        VAR(index_arms), VAR(message));
}

// Every primitive key is kept as content for the flattened fields.
TokenStream visit_collected_primitives() {
    // Each pair gives a Rust type and the matching `Content` variant: {"u8", "U8"} produces
    // `visit_u8`, which returns `__Field::__other(Content::U8(__value))`. The enum name is fixed,
    // so this suits only the generated `__Field` type and not a custom identifier.
    static constexpr std::pair<const char*, const char*> kinds[] = {
        {"bool", "Bool"}, {"i8", "I8"},   {"i16", "I16"}, {"i32", "I32"}, {"i64", "I64"}, {"u8", "U8"},
        {"u16", "U16"},   {"u32", "U32"}, {"u64", "U64"}, {"f32", "F32"}, {"f64", "F64"}, {"char", "Char"},
    };
    TokenStream out;
    for (const auto& [ty_text, variant_text] : kinds) {
        auto method = syntax::make_ident(std::string("visit_") + ty_text);
        auto ty = syntax::make_ident(ty_text);
        auto variant = syntax::make_ident(variant_text);
        out.extend(QUOTE(
            "fn #method<__E>(self, __value: #ty) -> _vorle::export::Result<Self::Value, __E>"
            " where __E: _vorle::de::Error, {"
            "    _vorle::export::Ok(__Field::__other(_vorle::private::de::Content::#variant(__value)))"
            "}",
            VAR(method), VAR(ty), VAR(variant)));
    }
    // Unit has no value to pass on, so it does not fit the table's method shape and is written
    // out.
    out.extend(QUOTE(
        "fn visit_unit<__E>(self) -> _vorle::export::Result<Self::Value, __E> where __E: _vorle::de::Error, {"
        "    _vorle::export::Ok(__Field::__other(_vorle::private::de::Content::Unit))"
        "}"));
    return out;
}

// The default arm is wrapped in braces, so `default_arm` may be a run of `let` statements that
// ends in an expression.
TokenStream visit_text(std::string_view method_text, const TokenStream& ty, const std::vector<TokenStream>& arms,
                       const TokenStream& default_arm) {
    auto method = syntax::make_ident(method_text);
    return QUOTE(
        "fn #method<__E>(self, __value: #ty) -> _vorle::export::Result<Self::Value, __E>"
        " where __E: _vorle::de::Error, {"
        "    match __value {"
        "        #(#arms)*"
        "        _ => { #default_arm }"
        "    }"
        "}",
        VAR(method), VAR(ty), VAR(arms), VAR(default_arm));
}

}  // namespace

fragment::Fragment deserialize_identifier(const TokenStream& this_, const std::vector<IdentifierEntry>& entries,
                                          bool is_variant, std::optional<TokenStream> fallthrough,
                                          bool collect_other_fields, std::uint64_t index_count,
                                          const std::string* tag_key) {
    auto expecting = Literal::string(is_variant ? "variant identifier" : "field identifier");
    auto [str_arms, bytes_arms] = alias_arms(this_, entries, tag_key);

    TokenStream bytes_to_text;
    if (!fallthrough && !collect_other_fields)
        bytes_to_text = QUOTE("let __value = &_vorle::export::from_utf8_lossy(__value);");
    TokenStream str_content, borrowed_str_content, bytes_content, borrowed_bytes_content;
    if (collect_other_fields) {
        str_content = QUOTE(
            "let __value = _vorle::private::de::Content::String(_vorle::export::ToString::to_string(__value));");
        borrowed_str_content = QUOTE("let __value = _vorle::private::de::Content::Str(__value);");
        bytes_content = QUOTE("let __value = _vorle::private::de::Content::ByteBuf(__value.to_vec());");
        borrowed_bytes_content = QUOTE("let __value = _vorle::private::de::Content::Bytes(__value);");
    }

    TokenStream unknown;
    if (fallthrough)
        unknown = std::move(*fallthrough);
    else if (is_variant)
        unknown = QUOTE("_vorle::export::Err(_vorle::de::Error::unknown_variant(__value, VARIANTS))");
    else
        unknown = QUOTE("_vorle::export::Err(_vorle::de::Error::unknown_field(__value, FIELDS))");

    TokenStream methods = QUOTE(
        "fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {"
        "    _vorle::export::Formatter::write_str(__formatter, #expecting)"
        "}",
        VAR(expecting));
    if (collect_other_fields) {
        methods.extend(visit_collected_primitives());
        methods.extend(visit_text("visit_borrowed_str", QUOTE("&'de str"), str_arms,
                                  QUOTE("#borrowed_str_content #unknown", VAR(borrowed_str_content), VAR(unknown))));
        methods.extend(visit_text("visit_borrowed_bytes", QUOTE("&'de [u8]"), bytes_arms,
                                  QUOTE("#bytes_to_text #borrowed_bytes_content #unknown", VAR(bytes_to_text),
                                        VAR(borrowed_bytes_content), VAR(unknown))));
    } else {
        methods.extend(visit_index(this_, entries, is_variant, index_count));
    }
    methods.extend(visit_text("visit_str", QUOTE("&str"), str_arms,
                              QUOTE("#str_content #unknown", VAR(str_content), VAR(unknown))));
    methods.extend(visit_text("visit_bytes", QUOTE("&[u8]"), bytes_arms,
                              QUOTE("#bytes_to_text #bytes_content #unknown", VAR(bytes_to_text), VAR(bytes_content),
                                    VAR(unknown))));
    return fragment::Fragment::block(std::move(methods));
}

}  // namespace de
