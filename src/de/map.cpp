#include "de/map.hpp"

#include "de/identifier.hpp"
#include "de/struct.hpp"
#include "de/tuple.hpp"
#include "de/wrap.hpp"
#include "internals/ast.hpp"
#include "syntax/quote.hpp"

namespace de {

namespace {

// The two predicates never both hold, and a skipped field satisfies neither, even when it is also
// marked flatten: it gets no slot and takes its value only when the struct is built.
bool is_read(const internals::ast::Field& field) {
    return !field.attrs.skip_deserializing() && !field.attrs.flatten();
}
bool is_flattened(const internals::ast::Field& field) {
    return !field.attrs.skip_deserializing() && field.attrs.flatten();
}

// Gives an expression for the value of the key just read. A field with its own function cannot be
// read as its bare type, so a wrapper type is declared inside the block, read from the map and
// opened through `.value`.
syntax::TokenStream read_value(const Parameters& params, const internals::ast::Field& field) {
    const syntax::Type& ty = *field.ty;
    if (const auto* with = field.attrs.deserialize_with()) {
        auto w = wrap_deserialize_field_with(params, ty, *with);
        const auto& wrapper = w.wrapper;
        const auto& wrapper_ty = w.wrapper_ty;
        return QUOTE(R"({
            #wrapper
            match _vorle::de::MapAccess::next_value::<#wrapper_ty>(&mut __map) {
                _vorle::export::Ok(__wrapper) => __wrapper.value,
                _vorle::export::Err(__err) => { return _vorle::export::Err(__err); }
            }
        })", VAR(wrapper), VAR(wrapper_ty));
    }
    // The turbofish tokens carry the field's span, so a compiler error about the call, such as a
    // type that lacks Deserialize, points at the field.
    syntax::Span span = internals::ast::field_span(field);
    auto next = QUOTE_SPANNED(span, "_vorle::de::MapAccess::next_value::<");
    auto close = QUOTE_SPANNED(span, ">");
    return QUOTE("try!(#next #ty #close(&mut __map))", VAR(next), VAR(ty), VAR(close));
}

syntax::TokenStream key_loop(const Parameters& params, const std::vector<internals::ast::Field>& fields,
                             const internals::attr::Container& cattrs, const std::string* tag_key) {
    bool flatten = cattrs.has_flatten();
    // An identifier without variants; with flattened fields anywhere in the
    // container `__Field` has `__other`, with a tag key `__ignore`, and the
    // loop reads them.
    if (cattrs.deny_unknown_fields() && read_count(fields) == 0 && !flatten && !tag_key) {
        return QUOTE(R"(
            _vorle::export::Option::map(
                try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)),
                |__impossible| match __impossible {});
        )");
    }

    std::vector<syntax::TokenStream> arms;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& field = fields[i];
        if (!is_read(field)) continue;
        auto name = field_i(i);
        auto dename = syntax::Literal::string(field.attrs.name().deserialize_name());
        auto read = read_value(params, field);
        arms.push_back(QUOTE(R"(
            __Field::#name => {
                if _vorle::export::Option::is_some(&#name) {
                    return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field(#dename));
                }
                #name = _vorle::export::Some(#read);
            }
        )", VAR(name), VAR(dename), VAR(read)));
    }

    syntax::TokenStream other_arm;
    if (flatten) {
        other_arm = QUOTE(R"(
            __Field::__other(__name) => {
                __collect.push(_vorle::export::Some((__name, try!(_vorle::de::MapAccess::next_value(&mut __map)))));
            }
        )");
    }
    // What is left is passed over: every unknown key, or the tag key alone.
    if (tag_key || (!flatten && !cattrs.deny_unknown_fields())) {
        other_arm.extend(QUOTE(R"(
            _ => {
                let _ = try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
            }
        )"));
    }
    return QUOTE(R"(
        while let _vorle::export::Some(__key) = try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
            match __key {
                #(#arms)*
                #other_arm
            }
        }
    )", VAR(arms), VAR(other_arm));
}

}  // namespace

fragment::Fragment deserialize_map(const syntax::TokenStream& construct, const Parameters& params,
                                   const std::vector<internals::ast::Field>& fields,
                                   const internals::attr::Container& cattrs, const std::string* tag_key) {
    bool flatten = cattrs.has_flatten();
    syntax::TokenStream out;

    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!is_read(fields[i])) continue;
        auto name = field_i(i);
        const syntax::Type& ty = *fields[i].ty;
        out.extend(QUOTE("let mut #name: _vorle::export::Option<#ty> = _vorle::export::None;", VAR(name), VAR(ty)));
    }
    if (flatten) {
        out.extend(QUOTE("let mut __collect = _vorle::private::de::FlatBuffer::new();"));
    }
    out.extend(key_loop(params, fields, cattrs, tag_key));
    // After the loop: a default function runs only once the input is read.
    out.extend(let_default(cattrs));

    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!is_read(fields[i])) continue;
        auto name = field_i(i);
        auto missing = fragment::Match{expr_is_missing(fields[i], cattrs)};
        out.extend(QUOTE(R"(
            let #name = match #name {
                _vorle::export::Some(#name) => #name,
                _vorle::export::None => #missing
            };
        )", VAR(name), VAR(missing)));
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& field = fields[i];
        if (!is_flattened(field)) continue;
        auto name = field_i(i);
        const syntax::Type& ty = *field.ty;
        syntax::TokenStream func;
        if (const auto* with = field.attrs.deserialize_with())
            func = syntax::tokens_of(*with);
        else
            func = QUOTE_SPANNED(internals::ast::field_span(field), "_vorle::de::Deserialize::deserialize");
        out.extend(QUOTE(R"(
            let #name: #ty = try!(#func(
                _vorle::private::de::FlatMapDeserializer(&mut __collect, _vorle::export::PhantomData)));
        )", VAR(name), VAR(ty), VAR(func)));
    }

    if (flatten && cattrs.deny_unknown_fields()) {
        out.extend(QUOTE(R"(
            if let _vorle::export::Some(_vorle::export::Some((__key, _))) =
                __collect.into_iter().filter(_vorle::export::Option::is_some).next()
            {
                if let _vorle::export::Some(__key) = __key.as_str() {
                    return _vorle::export::Err(_vorle::de::Error::custom(format_args!("unknown field `{}`", &__key)));
                } else {
                    return _vorle::export::Err(_vorle::de::Error::custom(format_args!("unexpected map key")));
                }
            }
        )"));
    }

    std::vector<syntax::TokenStream> inits;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& field = fields[i];
        const auto& member = field.member;
        if (field.attrs.skip_deserializing()) {
            auto missing = fragment::Expr{expr_is_missing(field, cattrs)};
            inits.push_back(QUOTE("#member: #missing", VAR(member), VAR(missing)));
        } else {
            auto name = field_i(i);
            inits.push_back(QUOTE("#member: #name", VAR(member), VAR(name)));
        }
    }
    auto value = into_target(params, QUOTE("#construct { #(#inits),* }", VAR(construct), VAR(inits)));
    out.extend(QUOTE("_vorle::export::Ok(#value)", VAR(value)));
    return fragment::Fragment::block(std::move(out));
}

}  // namespace de
