#include "de/struct.hpp"

#include "de/identifier.hpp"
#include "de/map.hpp"
#include "de/tuple.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "syntax/quote.hpp"

namespace de {

namespace {

// `__Field` names the read fields; read as a map, not the flattened ones,
// whose keys it collects instead.
StructVisitor struct_visitor(const syntax::TokenStream& type_path, const Parameters& params,
                             const std::vector<internals::ast::Field>& fields,
                             const internals::attr::Container& cattrs, bool as_map, const std::string* tag_key) {
    std::vector<IdentifierEntry> entries;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& attrs = fields[i].attrs;
        if (attrs.skip_deserializing() || (as_map && attrs.flatten())) continue;
        IdentifierEntry entry{attrs.name().deserialize_name(), field_i(i), attrs.aliases()};
        entry.index = entries.size();
        entries.push_back(std::move(entry));
    }
    std::optional<fragment::Fragment> fields_stmt;
    if (!as_map) fields_stmt = fragment::Fragment::block(names_const("FIELDS", entries));
    auto field_visitor =
        deserialize_generated_identifier(entries, cattrs, false, std::nullopt, entries.size(), tag_key);
    return StructVisitor{std::move(field_visitor), std::move(fields_stmt),
                         deserialize_map(type_path, params, fields, cattrs, tag_key), accepted_names(entries)};
}

// Serialize writes the tag of an internally tagged struct into its map.
// Without deny_unknown_fields it goes where every unknown key goes; a struct
// variant never sees its enum's, the runtime takes it out first.
const std::string* tag_key_of(const syntax::Ident* variant, const internals::attr::Container& cattrs) {
    const auto& tagging = cattrs.tag();
    if (variant || tagging.kind != internals::attr::Tagging::Kind::Internal || !cattrs.deny_unknown_fields())
        return nullptr;
    return &tagging.tag;
}

}  // namespace

StructVisitor deserialize_struct_as_struct_visitor(const syntax::TokenStream& type_path, const Parameters& params,
                                                   const std::vector<internals::ast::Field>& fields,
                                                   const internals::attr::Container& cattrs,
                                                   const std::string* tag_key) {
    return struct_visitor(type_path, params, fields, cattrs, false, tag_key);
}

StructVisitor deserialize_struct_as_map_visitor(const syntax::TokenStream& type_path, const Parameters& params,
                                                const std::vector<internals::ast::Field>& fields,
                                                const internals::attr::Container& cattrs, const std::string* tag_key) {
    return struct_visitor(type_path, params, fields, cattrs, true, tag_key);
}

fragment::Fragment deserialize_struct(const syntax::Ident* variant, const Parameters& params,
                                      const std::vector<internals::ast::Field>& fields,
                                      const internals::attr::Container& cattrs,
                                      const syntax::TokenStream* deserializer, InUntaggedEnum untagged) {
    const auto& this_ = params.target_path;
    const auto [de_impl_generics, de_ty_generics, ty_generics, where_clause] = split_with_de_lifetime(params);
    auto delife = params.borrowed_lifetimes.de_lifetime();
    // The whole container's flag: one flattened field anywhere reads every
    // struct variant as a map.
    bool flatten = cattrs.has_flatten();

    auto type_path = construct_path(params, variant);
    auto expecting = variant ? "struct variant " + variant_text(params, *variant) : "struct " + params.type_name();

    const auto* tag_key = tag_key_of(variant, cattrs);
    auto visitor = flatten ? deserialize_struct_as_map_visitor(type_path, params, fields, cattrs, tag_key)
                           : deserialize_struct_as_struct_visitor(type_path, params, fields, cattrs, tag_key);
    auto field_visitor = syntax::tokens_of(fragment::Stmts{visitor.field_visitor});
    syntax::TokenStream fields_stmt;
    if (visitor.fields_stmt) fields_stmt = syntax::tokens_of(fragment::Stmts{*visitor.fields_stmt});
    auto visit_map = syntax::tokens_of(fragment::Stmts{visitor.visit_map});
    auto visitor_value = visitor_expr(params);
    auto type_name = deserialize_name(cattrs);

    syntax::TokenStream dispatch;
    if (deserializer) {
        dispatch = QUOTE("_vorle::Deserializer::deserialize_any(#deserializer, #visitor_value)",
                         syntax::Arg("deserializer", *deserializer), VAR(visitor_value));
    } else if (variant && flatten) {
        dispatch = QUOTE("_vorle::de::VariantAccess::newtype_variant_seed(__variant, #visitor_value)",
                         VAR(visitor_value));
    } else if (variant) {
        dispatch = QUOTE("_vorle::de::VariantAccess::struct_variant(__variant, FIELDS, #visitor_value)",
                         VAR(visitor_value));
    } else if (flatten) {
        dispatch = QUOTE("_vorle::Deserializer::deserialize_map(__deserializer, #visitor_value)", VAR(visitor_value));
    } else if (visitor.accepted) {
        // The aliases reach a flattened struct's reader; formats get `FIELDS` alone.
        dispatch = QUOTE(R"(
            _vorle::Deserializer::deserialize_struct_with_aliases(
                __deserializer, #type_name, FIELDS, #accepted, #visitor_value)
        )", VAR(type_name), syntax::Arg("accepted", *visitor.accepted), VAR(visitor_value));
    } else {
        dispatch = QUOTE("_vorle::Deserializer::deserialize_struct(__deserializer, #type_name, FIELDS, #visitor_value)",
                         VAR(type_name), VAR(visitor_value));
    }

    syntax::TokenStream seq_method;
    if (untagged == InUntaggedEnum::No && !flatten) {
        auto visit_seq = syntax::tokens_of(
            fragment::Stmts{deserialize_seq(type_path, params, fields, true, cattrs, expecting)});
        auto var = visitor_var(fields);
        seq_method = QUOTE(R"(
            #[inline]
            fn visit_seq<__A>(self, #var: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::SeqAccess<#delife>,
            {
                #visit_seq
            }
        )", VAR(var), VAR(delife), VAR(visit_seq));
    }

    syntax::TokenStream visitor_seed;
    if (variant && flatten) {
        visitor_seed = QUOTE(R"(
            impl #de_impl_generics _vorle::de::DeserializeSeed<#delife> for __Visitor #de_ty_generics #where_clause {
                type Value = #this #ty_generics;
                fn deserialize<__D>(self, __deserializer: __D) -> _vorle::export::Result<Self::Value, __D::Error>
                where
                    __D: _vorle::Deserializer<#delife>,
                {
                    _vorle::Deserializer::deserialize_map(__deserializer, self)
                }
            }
        )", VAR(de_impl_generics), VAR(delife), VAR(de_ty_generics), VAR(where_clause), syntax::Arg("this", this_),
            VAR(ty_generics));
    }

    auto methods = QUOTE(R"(
        #seq_method
        #[inline]
        fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
        where
            __A: _vorle::de::MapAccess<#delife>,
        {
            #visit_map
        }
    )", VAR(seq_method), VAR(delife), VAR(visit_map));
    auto visitor_items = visitor_impl(params, expecting, methods);
    return fragment::Fragment::block(QUOTE("#field_visitor #visitor_items #visitor_seed #fields_stmt #dispatch",
                                           VAR(field_visitor), VAR(visitor_items), VAR(visitor_seed),
                                           VAR(fields_stmt), VAR(dispatch)));
}

// The field's own default is tried first, then the container's, and only then is the field
// reported missing. The missing forms leave the enclosing generated function through `try!` or
// `return`, so they belong in a function that returns a Result.
fragment::Fragment expr_is_missing(const internals::ast::Field& field, const internals::attr::Container& cattrs) {
    syntax::Span span = internals::ast::field_span(field);
    const auto& def = field.attrs.default_();
    switch (def.kind) {
        case internals::attr::Default::Kind::Default: {
            // The path carries the field's span, so a type that lacks Default is reported at the
            // field.
            auto func = QUOTE_SPANNED(span, "_vorle::export::Default::default");
            return fragment::Fragment::expr(QUOTE("#func()", VAR(func)));
        }
        case internals::attr::Default::Kind::Path:
            return fragment::Fragment::expr(QUOTE("#path()", syntax::Arg("path", *def.path)));
        case internals::attr::Default::Kind::None: break;
    }
    // This reads the local that let_default declares, so a body using it must emit that statement
    // first, as deserialize_seq does.
    if (!cattrs.default_().is_none())
        return fragment::Fragment::expr(QUOTE("__default.#member", syntax::Arg("member", field.member)));
    auto name = syntax::Literal::string(field.attrs.name().deserialize_name());
    if (!field.attrs.deserialize_with()) {
        auto func = QUOTE_SPANNED(span, "_vorle::private::de::missing_field");
        return fragment::Fragment::expr(QUOTE("try!(#func(#name))", VAR(func), VAR(name)));
    }
    // This form names `__A`, the access type of `visit_seq` and `visit_map`, and compiles only
    // where such a parameter is in scope.
    return fragment::Fragment::expr(
        QUOTE("return _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field(#name))", VAR(name)));
}

syntax::TokenStream default_value(const internals::attr::Default& def) {
    switch (def.kind) {
        case internals::attr::Default::Kind::Default: return QUOTE("_vorle::export::Default::default()");
        case internals::attr::Default::Kind::Path: return QUOTE("#path()", syntax::Arg("path", *def.path));
        // An empty stream would leave `let __default: Self::Value = ;`, which does not parse, so
        // let_default and if_none test is_none() before they call this.
        case internals::attr::Default::Kind::None: break;
    }
    return {};
}

// A caller that switches on this lands in its Unit case but must still give the constructor its
// argument, as unit_parts does in the variant generator. Tuple and struct variants keep their
// style even when all their fields are skipped.
internals::ast::Style effective_style(const internals::ast::Variant& variant) {
    if (variant.style == internals::ast::Style::Newtype && variant.fields[0].attrs.skip_deserializing())
        return internals::ast::Style::Unit;
    return variant.style;
}

}  // namespace de
