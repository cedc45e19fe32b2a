// The checked, attribute-annotated view of one derive input that both
// expansions generate from. Records point into the parsed item, which lives
// for the whole derive call; names and attribute records are owned copies.
#pragma once

#include <optional>
#include <vector>

#include "internals/attr.hpp"
#include "internals/ctxt.hpp"
#include "internals/internals.hpp"
#include "syntax/ast.hpp"

namespace internals::ast {

enum class Style {
    Struct,   // braced field list, also `{}`
    Tuple,    // parenthesised, any number of fields but one
    Newtype,  // parenthesised, exactly one field
    Unit,     // no field list
};

struct Field {
    syntax::Member member;
    attr::Field attrs;
    // The type as generated code must spell it: the written type, or a copy
    // in which `Self` names the item (`Self` inside a helper item would name
    // the helper).
    const syntax::Type* ty = nullptr;
    const syntax::Field* syntax = nullptr;
    // Holds `ty` when the written type mentions `Self`.
    syntax::Shared<const syntax::Type> own_ty;
};

struct Variant {
    syntax::Ident ident;
    attr::Variant attrs;
    Style style = Style::Unit;
    std::vector<Field> fields;
    const syntax::Variant* syntax = nullptr;
};

struct Data {
    enum class Kind { Enum, Struct };
    Kind kind = Kind::Struct;
    std::vector<Variant> variants;  // Enum
    Style style = Style::Unit;      // Struct
    std::vector<Field> fields;      // Struct

    bool is_enum() const { return kind == Kind::Enum; }
    // A struct's fields, or those of every variant, in declaration order.
    std::vector<const Field*> all_fields() const;
    bool has_getter() const;
};

struct Container {
    syntax::Ident ident;
    attr::Container attrs;
    Data data;
    const syntax::Generics* generics = nullptr;
    const syntax::DeriveInput* syntax = nullptr;

    // Absent only for a union; otherwise built and checked whatever was
    // recorded, and the caller's `check` decides.
    static std::optional<Container> from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, Derive derive);
};

std::vector<Variant> enum_from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                                   const syntax::DataEnum& data, const attr::Default& container_default);
struct StructBody {
    Style style;
    std::vector<Field> fields;
};
StructBody struct_from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item, const syntax::Fields& fields,
                           const attr::Variant* variant, const attr::Default& container_default);
std::vector<Field> fields_from_ast(const ctxt::Ctxt& cx, const syntax::DeriveInput& item,
                                   const syntax::Punctuated<syntax::Field, syntax::Comma>& fields,
                                   const attr::Variant* variant, const attr::Default& container_default);

// Where the printed field starts: the span the field's runtime calls carry in
// both expansions, so that a type error in them points at the field.
syntax::Span field_span(const Field& field);
// Where the printed variant starts, likewise for a call made for the variant.
syntax::Span variant_span(const Variant& variant);

// `ty` with every `Self` outside macro invocations replaced by the item's own
// type, `Self::X` by `<Item<..>>::X`; the new tokens carry the span of the
// `Self` they replace. Absent when `ty` does not mention `Self`.
std::optional<syntax::Type> replace_self(const syntax::Type& ty, const syntax::DeriveInput& item);

}  // namespace internals::ast
