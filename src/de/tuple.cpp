/*
 * Generates the Rust code that reads unit, tuple and newtype structs and tuple variants, along
 * with the sequence body that braced structs reuse. Each generator writes the visitor methods as
 * tokens, wraps them with visitor_impl, and ends its block with the runtime call that receives the
 * visitor. deserialize_seq is the centre: it binds one local per declared field, read or filled
 * in, and then builds the value from those locals. The container default must be bound before any
 * field, and a value built through the mirror type is converted last.
 */
#include "de/tuple.hpp"

#include "de/identifier.hpp"
#include "de/struct.hpp"
#include "de/visitor.hpp"
#include "de/wrap.hpp"
#include "internals/ast.hpp"
#include "syntax/quote.hpp"

namespace de {

namespace {

// The suffix fixes the literal's type, so 3 is written `3usize` and nothing is left to inference.
syntax::Literal usize_lit(std::size_t n) { return syntax::Literal::suffixed(n, "usize"); }

// One element: the field's type, or its wrapper around the user's function.
syntax::TokenStream read_element(const Parameters& params, const internals::ast::Field& field) {
    const syntax::Type& field_ty = *field.ty;
    // `next_element` is told what to read by a type, not by a function, so the user's function has
    // to be reached through a generated wrapper type. Mapping over the Option unwraps a present
    // element and leaves None as it is, so deserialize_seq can match both forms alike.
    if (const auto* with = field.attrs.deserialize_with()) {
        auto w = wrap_deserialize_field_with(params, field_ty, *with);
        const auto& wrapper = w.wrapper;
        const auto& wrapper_ty = w.wrapper_ty;
        // The wrapper is not the field's type: as in a map, the call site.
        return QUOTE(R"({
            #wrapper
            _vorle::export::Option::map(
                try!(_vorle::de::SeqAccess::next_element::<#wrapper_ty>(&mut __seq)),
                |__wrap| __wrap.value)
        })", VAR(wrapper), VAR(wrapper_ty));
    }
    syntax::Span span = internals::ast::field_span(field);
    // Only the path and the closing bracket take the field's span, so an unmet Deserialize bound
    // is reported at the field. `__seq` stays at the call site, like the parameter that
    // visitor_var declares; the two must resolve to the same name.
    auto next = QUOTE_SPANNED(span, "_vorle::de::SeqAccess::next_element::<");
    auto close = QUOTE_SPANNED(span, ">");
    return QUOTE("try!(#next #field_ty #close(&mut __seq))", VAR(next), VAR(field_ty), VAR(close));
}

// What a short sequence leaves a field with: only its own default counts.
syntax::TokenStream if_none(const internals::ast::Field& field, std::size_t index, const syntax::Literal& text) {
    // The container default is passed over here: a short sequence is an error even when
    // `__default` is in scope, unlike a skipped field, which may take its value from there.
    if (!field.attrs.default_().is_none()) return default_value(field.attrs.default_());
    auto seq_index = usize_lit(index);
    // The arm returns from `visit_seq`, so it needs no value of the field's type. The index equals
    // the number of elements read so far: when the second read field is missing, the error carries
    // `1usize`.
    return QUOTE("return _vorle::export::Err(_vorle::de::Error::invalid_length(#seq_index, &#text));",
                 VAR(seq_index), VAR(text));
}

}  // namespace

syntax::Literal deserialize_name(const internals::attr::Container& cattrs) {
    return syntax::Literal::string(cattrs.name().deserialize_name());
}

std::size_t read_count(const std::vector<internals::ast::Field>& fields) {
    std::size_t count = 0;
    for (const auto& f : fields)
        if (!f.attrs.skip_deserializing()) ++count;
    return count;
}

syntax::TokenStream construct_path(const Parameters& params, const syntax::Ident* variant) {
    syntax::TokenStream construct = params.has_getter ? syntax::tokens_of(params.local_ident)
                                                      : syntax::tokens_of(params.target_path);
    if (!variant) return construct;
    return QUOTE("#construct::#variant", VAR(construct), syntax::Arg("variant", *variant));
}

std::string variant_text(const Parameters& params, const syntax::Ident& variant) {
    return params.type_name() + "::" + syntax::ident_text(variant);
}

// `next_element` borrows the access mutably, hence `mut`. With no field to read nothing would use
// the binding, and `_` keeps the generated code free of unused warnings.
syntax::TokenStream visitor_var(const std::vector<internals::ast::Field>& fields) {
    return read_count(fields) > 0 ? QUOTE("mut __seq") : QUOTE("_");
}

syntax::TokenStream let_default(const internals::attr::Container& cattrs) {
    if (cattrs.default_().is_none()) return {};
    auto value = default_value(cattrs.default_());
    // The annotation lets `Default::default()` infer its type. `Self::Value` ties the statement to
    // a visitor method, where that associated type exists.
    return QUOTE("let __default: Self::Value = #value;", VAR(value));
}

// The value is an expression of the mirror type, and the generated code compiles only if the
// mirror converts into the target. Naming the target with its generics in `Into` leaves no doubt
// about which conversion is meant.
syntax::TokenStream into_target(const Parameters& params, syntax::TokenStream value) {
    if (!params.has_getter) return value;
    const auto& this_ = params.target_path;
    const auto ty_generics = split_with_de_lifetime(params).ty_generics;
    return QUOTE("_vorle::export::Into::<#this #ty_generics>::into(#value)", syntax::Arg("this", this_),
                 VAR(ty_generics), VAR(value));
}

fragment::Fragment deserialize_unit_struct(const Parameters& params, const internals::attr::Container& cattrs) {
    // Generic like the other visitors: a unit struct may still have const
    // parameters, which `#this` alone would leave out.
    const auto& this_ = params.target_path;
    // `visit_unit` is the one method supplied here, and it consumes no input, so the value is just
    // the struct's path.
    auto methods = QUOTE(R"(
        #[inline]
        fn visit_unit<__E>(self) -> _vorle::export::Result<Self::Value, __E>
        where
            __E: _vorle::de::Error,
        {
            _vorle::export::Ok(#this)
        }
    )", syntax::Arg("this", this_));
    auto visitor = visitor_impl(params, "unit struct " + params.type_name(), methods);
    auto type_name = deserialize_name(cattrs);
    auto value = visitor_expr(params);
    return fragment::Fragment::block(QUOTE(R"(
        #visitor
        _vorle::Deserializer::deserialize_unit_struct(__deserializer, #type_name, #value)
    )", VAR(visitor), VAR(type_name), VAR(value)));
}

// The visitor is the same for each source of input; only the final call differs. One declared
// field makes a struct a newtype even if that field is skipped, because the test is on
// fields.size() and not on read_count.
fragment::Fragment deserialize_tuple(const syntax::Ident* variant, const Parameters& params,
                                     const std::vector<internals::ast::Field>& fields,
                                     const internals::attr::Container& cattrs,
                                     const syntax::TokenStream* deserializer) {
    auto delife = params.borrowed_lifetimes.de_lifetime();
    auto type_path = construct_path(params, variant);
    auto expecting =
        variant ? "tuple variant " + variant_text(params, *variant) : "tuple struct " + params.type_name();
    // Skipped fields count: the length is that of the declaration.
    auto nfields = usize_lit(fields.size());

    syntax::TokenStream visit_newtype_struct;
    // This condition matches the `deserialize_newtype_struct` call below, whose format may answer
    // with the inner value. `visit_seq` is emitted as well, so a one-element sequence is also
    // accepted.
    if (!variant && fields.size() == 1)
        visit_newtype_struct = deserialize_newtype_struct(type_path, params, fields[0], cattrs);
    auto visit_seq =
        syntax::tokens_of(fragment::Stmts{deserialize_seq(type_path, params, fields, false, cattrs, expecting)});
    auto var = visitor_var(fields);
    auto methods = QUOTE(R"(
        #visit_newtype_struct
        #[inline]
        fn visit_seq<__A>(self, #var: __A) -> _vorle::export::Result<Self::Value, __A::Error>
        where
            __A: _vorle::de::SeqAccess<#delife>,
        {
            #visit_seq
        }
    )", VAR(visit_newtype_struct), VAR(var), VAR(delife), VAR(visit_seq));
    auto visitor = visitor_impl(params, expecting, methods);

    auto value = visitor_expr(params);
    auto type_name = deserialize_name(cattrs);
    syntax::TokenStream dispatch;
    // A tuple variant in buffered content has both pointers set, so this test must come before the
    // one for the variant.
    if (deserializer) {
        dispatch = QUOTE("_vorle::Deserializer::deserialize_tuple(#deserializer, #nfields, #value)",
                         syntax::Arg("deserializer", *deserializer), VAR(nfields), VAR(value));
    } else if (variant) {
        dispatch = QUOTE("_vorle::de::VariantAccess::tuple_variant(__variant, #nfields, #value)", VAR(nfields),
                         VAR(value));
    } else if (fields.size() == 1) {
        dispatch = QUOTE("_vorle::Deserializer::deserialize_newtype_struct(__deserializer, #type_name, #value)",
                         VAR(type_name), VAR(value));
    } else {
        dispatch = QUOTE(
            "_vorle::Deserializer::deserialize_tuple_struct(__deserializer, #type_name, #nfields, #value)",
            VAR(type_name), VAR(nfields), VAR(value));
    }
    return fragment::Fragment::block(QUOTE("#visitor #dispatch", VAR(visitor), VAR(dispatch)));
}

// Fields are handled in declaration order, and each ends up in the local named by field_i, so the
// construction at the end can name them all without knowing which were read. The body stops after
// the last read field and does not look for further elements.
fragment::Fragment deserialize_seq(const syntax::TokenStream& type_path, const Parameters& params,
                                   const std::vector<internals::ast::Field>& fields, bool is_struct,
                                   const internals::attr::Container& cattrs, std::string_view expecting) {
    std::size_t count = read_count(fields);
    std::string text(expecting);
    // The text counts only the fields that are read. A struct Point with three fields, one of them
    // skipped, gives "struct Point with 2 elements".
    text += count == 1 ? " with 1 element" : " with " + std::to_string(count) + " elements";
    auto invalid_length_text = syntax::Literal::string(text);

    // The container default comes first because the value of a skipped field may be taken out of
    // `__default`.
    syntax::TokenStream stmts = let_default(cattrs);
    // k counts elements and i counts declared fields. With the middle one of three fields skipped,
    // the last has i = 2 and k = 1, so its local is field_i(2) but a missing element is reported
    // at index 1.
    std::size_t k = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& field = fields[i];
        auto name = field_i(i);
        // A skipped field takes no element from the sequence; reading one for it would shift the
        // later fields by one.
        if (field.attrs.skip_deserializing()) {
            auto missing = fragment::Expr{expr_is_missing(field, cattrs)};
            stmts.extend(QUOTE("let #name = #missing;", VAR(name), VAR(missing)));
            continue;
        }
        auto read = read_element(params, field);
        auto none = if_none(field, k, invalid_length_text);
        stmts.extend(QUOTE(R"(
            let #name = match #read {
                _vorle::export::Some(__value) => __value,
                _vorle::export::None => { #none }
            };
        )", VAR(name), VAR(read), VAR(none)));
        // The step comes after if_none has used k, so k is the number of elements already consumed
        // when this field is read.
        ++k;
    }

    syntax::TokenStream result;
    if (is_struct) {
        std::vector<syntax::TokenStream> inits;
        // Skipped fields are listed too, since a Rust struct expression must name every field and
        // their locals were bound above.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            auto name = field_i(i);
            inits.push_back(QUOTE("#member: #name", syntax::Arg("member", fields[i].member), VAR(name)));
        }
        result = QUOTE("#type_path { #(#inits),* }", VAR(type_path), VAR(inits));
    } else {
        std::vector<syntax::Ident> names;
        for (std::size_t i = 0; i < fields.size(); ++i) names.push_back(field_i(i));
        result = QUOTE("#type_path(#(#names),*)", VAR(type_path), VAR(names));
    }
    result = into_target(params, std::move(result));
    stmts.extend(QUOTE("_vorle::export::Ok(#result)", VAR(result)));
    return fragment::Fragment::block(std::move(stmts));
}

// Each branch below must bind `__field0`, the one name the construction uses. Here the whole input
// is the deserializer `__e`, so the field is read from it directly and no sequence is involved.
syntax::TokenStream deserialize_newtype_struct(const syntax::TokenStream& type_path, const Parameters& params,
                                               const internals::ast::Field& field,
                                               const internals::attr::Container& cattrs) {
    auto delife = params.borrowed_lifetimes.de_lifetime();
    const syntax::Type& field_ty = *field.ty;
    auto result = into_target(params, QUOTE("#type_path(__field0)", VAR(type_path)));

    syntax::TokenStream body;
    if (field.attrs.skip_deserializing()) {
        // The field is not read, here as in `visit_seq`: the inner value is
        // drained, and its type needs no Deserialize bound. (A container
        // default needs named fields, so no `__default` is read here.)
        auto missing = fragment::Expr{expr_is_missing(field, cattrs)};
        body = QUOTE(R"(
            try!(<_vorle::de::IgnoredAny as _vorle::Deserialize>::deserialize(__e));
            let __field0: #field_ty = #missing;
        )", VAR(field_ty), VAR(missing));
    } else if (const auto* with = field.attrs.deserialize_with()) {
        // With a deserializer in hand the user's function can be called as it is, so the wrapper
        // type of read_element is not needed.
        body = QUOTE("let __field0: #field_ty = try!(#with(__e));", VAR(field_ty), syntax::Arg("with", *with));
    } else {
        // The path is quoted in two pieces so that the field's type stands between them with its
        // own spans, while an unmet trait bound still points at the field.
        auto func = QUOTE_SPANNED(internals::ast::field_span(field), "<");
        auto func_rest = QUOTE_SPANNED(internals::ast::field_span(field), "as _vorle::Deserialize>::deserialize");
        body = QUOTE("let __field0: #field_ty = try!(#func #field_ty #func_rest(__e));", VAR(field_ty), VAR(func),
                     VAR(func_rest));
    }
    return QUOTE(R"(
        #[inline]
        fn visit_newtype_struct<__E>(self, __e: __E) -> _vorle::export::Result<Self::Value, __E::Error>
        where
            __E: _vorle::Deserializer<#delife>,
        {
            #body
            _vorle::export::Ok(#result)
        }
    )", VAR(delife), VAR(body), VAR(result));
}

}  // namespace de
