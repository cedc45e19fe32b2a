/*
 * Generates the Rust body that reads an adjacently tagged enum, where one key holds the variant
 * name and another its data. The block it returns holds the variant identifier, a `__Seed` that
 * reads the data of an already chosen variant, and a visitor that takes a map or a sequence. With
 * the tag first, the data goes straight from the input through `__Seed`; with the content first,
 * it is buffered until the tag is known. The templates are joined by name, so `__map`, `__field`,
 * `__ret` and `__deserializer` must be spelled alike wherever one template binds them and another
 * uses them.
 */
#include "de/adjacent.hpp"

#include "de/enum.hpp"
#include "de/identifier.hpp"
#include "de/struct.hpp"
#include "de/tuple.hpp"
#include "de/variant.hpp"
#include "de/visitor.hpp"
#include "syntax/quote.hpp"

namespace de {

using internals::ast::Style;

namespace {

// The value when the tag names a variant and no content key follows. A
// newtype whose field has its own deserialize function gets no arm: the
// missing-field value of its type would need a bound nothing inferred.
syntax::TokenStream missing_content(const Parameters& params, const std::vector<internals::ast::Variant>& variants,
                                    const internals::attr::Container& cattrs, const syntax::Literal& content) {
    const syntax::Arg this_("this", params.target_path);
    // The error type is spelled through `__A`, so the expression returned here is valid only
    // inside `visit_map`, where `__A` is the map access.
    auto missing_content_err =
        QUOTE("_vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field(#content))", VAR(content));
    std::vector<syntax::TokenStream> arms;
    // Set once a variant that can be read has no value without content: a struct, a tuple, or a
    // newtype with a deserialize function of its own. Skipped variants leave it alone, because
    // `__Field` has no member for them and the match is complete without them.
    bool catch_all = false;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const auto& variant = variants[i];
        if (variant.attrs.skip_deserializing()) continue;
        auto field = field_i(i);
        const auto& variant_ident = variant.ident;
        if (variant.style == Style::Unit) {
            arms.push_back(QUOTE("__Field::#field => _vorle::export::Ok(#this::#variant_ident),", VAR(field), this_,
                                 VAR(variant_ident)));
        } else if (variant.style == Style::Newtype && !variant.attrs.deserialize_with() &&
                   effective_style(variant) == Style::Unit) {
            // This newtype counts as unit, so its field is not read and gets the value of
            // expr_is_missing. The test has to precede the next branch, which would accept many of
            // the same variants and ask `missing_field` for a value of the field's type.
            fragment::Expr value{expr_is_missing(variant.fields[0], cattrs)};
            arms.push_back(QUOTE("__Field::#field => _vorle::export::Ok(#this::#variant_ident(#value)),", VAR(field),
                                 this_, VAR(variant_ident), VAR(value)));
        } else if (variant.style == Style::Newtype && !variant.attrs.deserialize_with() &&
                   !variant.fields[0].attrs.deserialize_with()) {
            // The call carries the variant's span, so that a compile error about the field's type
            // points at the variant and not at the derive. The variant's constructor is passed to
            // `map` as a function.
            auto func = QUOTE_SPANNED(internals::ast::variant_span(variant), "_vorle::private::de::missing_field");
            arms.push_back(QUOTE("__Field::#field => #func(#content).map(#this::#variant_ident),", VAR(field),
                                 VAR(func), VAR(content), this_, VAR(variant_ident)));
        } else {
            catch_all = true;
        }
    }
    // For `A, B(T), C { x: u8 }` without attributes, A and B get arms and C falls to `_ =>
    // missing_field`. With C alone there are no arms, and the bare error replaces the match. With
    // only A and B the `_` arm is left out, since it could not be reached.
    if (arms.empty()) return missing_content_err;
    if (!catch_all) return QUOTE("match __field { #(#arms)* }", VAR(arms));
    return QUOTE("match __field { #(#arms)* _ => #missing_content_err }", VAR(arms), VAR(missing_content_err));
}

// The next tag or content key; other keys are skipped with their values
// unless they are denied, in which case the key visitor rejects them.
syntax::TokenStream next_relevant_key(bool deny_unknown_fields, const syntax::Literal& tag,
                                      const syntax::Literal& content) {
    // The two visitors yield different types: the strict one knows only tag and content, the
    // lenient one adds `Other` for the loop below to skip.
    auto field_visitor_ty = deny_unknown_fields ? QUOTE("_vorle::private::de::TagOrContentFieldVisitor")
                                                : QUOTE("_vorle::private::de::TagContentOtherFieldVisitor");
    auto tag_or_content = QUOTE("#field_visitor_ty { tag: #tag, content: #content, }", VAR(field_visitor_ty),
                                VAR(tag), VAR(content));
    auto next_key =
        QUOTE("try!(_vorle::de::MapAccess::next_key_seed(&mut __map, #tag_or_content))", VAR(tag_or_content));
    // Both forms evaluate to an `Option<TagOrContentField>`, so the callers match the same three
    // cases: tag, content, or end of map. The strict seed yields that type directly. The loop
    // translates into it, and leaves `__rk` at None when the map ends without another relevant
    // key. It must read the value of a skipped key before asking for the next key, as `MapAccess`
    // requires.
    if (deny_unknown_fields) return next_key;
    return QUOTE(R"({
        let mut __rk: _vorle::export::Option<_vorle::private::de::TagOrContentField> = _vorle::export::None;
        while let _vorle::export::Some(__k) = #next_key {
            match __k {
                _vorle::private::de::TagContentOtherField::Other => {
                    try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
                    continue;
                },
                _vorle::private::de::TagContentOtherField::Tag => {
                    __rk = _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag);
                    break;
                }
                _vorle::private::de::TagContentOtherField::Content => {
                    __rk = _vorle::export::Some(_vorle::private::de::TagOrContentField::Content);
                    break;
                }
            }
        }
        __rk
    })", VAR(next_key));
}

}  // namespace

fragment::Fragment deserialize_adjacently_tagged_enum(const Parameters& params,
                                                      const std::vector<internals::ast::Variant>& variants,
                                                      const internals::attr::Container& cattrs, std::string_view tag,
                                                      std::string_view content) {
    // `this` is a keyword in C++, so the variable is `this_` and the Arg supplies the name for the
    // placeholder `#this`.
    const syntax::Arg this_("this", params.target_path);
    auto [de_impl_generics, de_ty_generics, ty_generics, where_clause] = split_with_de_lifetime(params);
    auto delife = params.borrowed_lifetimes.de_lifetime();
    auto tag_lit = syntax::Literal::string(tag);
    auto content_lit = syntax::Literal::string(content);
    // The parameters `tag` and `content` are plain text. These Args bind the placeholders `#tag`
    // and `#content` to the quoted literals instead.
    const syntax::Arg tag_("tag", tag_lit);
    const syntax::Arg content_("content", content_lit);
    auto type_name = deserialize_name(cattrs);

    // Only the externally tagged form passes on the accepted names: in
    // the others, variant names are values, not keys.
    [[maybe_unused]] auto [variants_stmt, variant_visitor, accepted] = prepare_enum_variant_enum(variants, cattrs);

    // Printed twice: in the seed, and after content that came before the tag.
    std::vector<syntax::TokenStream> variant_arms;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const auto& variant = variants[i];
        if (variant.attrs.skip_deserializing()) continue;
        auto field = field_i(i);
        // The body reads from whatever `__deserializer` is in scope where the arm is spliced: the
        // parameter of the seed's `deserialize`, or the `ContentDeserializer` bound in
        // content_first. Renaming it in one of these places breaks the generated code.
        fragment::Match body{deserialize_untagged_variant(params, variant, cattrs, QUOTE("__deserializer"))};
        variant_arms.push_back(QUOTE("__Field::#field => #body", VAR(field), VAR(body)));
    }

    auto missing = missing_content(params, variants, cattrs, content_lit);
    auto next_key = next_relevant_key(cattrs.deny_unknown_fields(), tag_lit, content_lit);

    // Runs once the value is in `__ret` and reads the map to its end, so that a repeated key is an
    // error and not silently ignored. With tag "t" and content "c", `{"t":"A","c":1,"t":"B"}`
    // builds A, then meets the second "t" and returns `duplicate_field("t")`.
    auto visit_remaining_keys = QUOTE(R"(
        match #next_key {
            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field(#tag))
            }
            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field(#content))
            }
            _vorle::export::None => _vorle::export::Ok(__ret),
        }
    )", VAR(next_key), tag_, content_);

    // Reads the tag's value after the content was buffered, then lets the chosen arm replay the
    // buffer. With no variant to read, `__Field` has no values: reading it can only fail, and the
    // empty match has whatever type is expected. A `__ret` would have no arm to take its type from
    // there.
    auto finish_content_then_tag =
        variant_arms.empty()
            ? QUOTE("match try!(_vorle::de::MapAccess::next_value::<__Field>(&mut __map)) {}")
            : QUOTE(R"(
                let __ret = try!(match try!(_vorle::de::MapAccess::next_value(&mut __map)) {
                    #(#variant_arms)*
                });
                #visit_remaining_keys
            )", VAR(variant_arms), VAR(visit_remaining_keys));

    // The variant is known before its data arrives, so `__Seed` reads the content from the input
    // without a buffer. `next_value` names no type for `__field`; the compiler takes it from the
    // seed's `field`. If the map ends after the tag, the result of missing_content decides whether
    // the variant can do without content.
    auto tag_first = QUOTE(R"(
        _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
            let __field = try!(_vorle::de::MapAccess::next_value(&mut __map));
            match #next_key {
                _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                    _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field(#tag))
                }
                _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                    let __ret = try!(_vorle::de::MapAccess::next_value_seed(
                        &mut __map,
                        __Seed {
                            field: __field,
                            marker: _vorle::export::PhantomData,
                            lifetime: _vorle::export::PhantomData,
                        }));
                    #visit_remaining_keys
                }
                _vorle::export::None => #missing
            }
        }
    )", VAR(next_key), tag_, VAR(visit_remaining_keys), VAR(missing));

    // The data cannot be typed until the variant is known, so it is held as `Content`. The key
    // after it must be the tag: a second content key is a duplicate, and the end of the map means
    // that no tag was given.
    auto content_first = QUOTE(R"(
        _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
            let __content = try!(_vorle::de::MapAccess::next_value::<_vorle::private::de::Content>(&mut __map));
            match #next_key {
                _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                    let __deserializer = _vorle::private::de::ContentDeserializer::<__A::Error>::new(__content);
                    #finish_content_then_tag
                }
                _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                    _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field(#content))
                }
                _vorle::export::None => {
                    _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field(#tag))
                }
            }
        }
    )", VAR(next_key), VAR(finish_content_then_tag), content_, tag_);

    // Reached for an empty map, and for one whose keys were all skipped. The tag is reported as
    // missing, not the content, since without it no variant can be named.
    auto no_key = QUOTE(R"(
        _vorle::export::None => {
            _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field(#tag))
        }
    )", tag_);

    // The sequence is the tag, then the content read through `__Seed`. An empty one gives
    // `invalid_length(0)`. One with the tag alone gives `invalid_length(1)`, for unit variants
    // too, because the missing-content arms are used only for maps.
    auto visit_seq_body = QUOTE(R"(
        match try!(_vorle::de::SeqAccess::next_element(&mut __seq)) {
            _vorle::export::Some(__field) => {
                match try!(_vorle::de::SeqAccess::next_element_seed(
                    &mut __seq,
                    __Seed {
                        field: __field,
                        marker: _vorle::export::PhantomData,
                        lifetime: _vorle::export::PhantomData,
                    },
                )) {
                    _vorle::export::Some(__ret) => _vorle::export::Ok(__ret),
                    _vorle::export::None => {
                        _vorle::export::Err(_vorle::de::Error::invalid_length(1, &self))
                    }
                }
            }
            _vorle::export::None => {
                _vorle::export::Err(_vorle::de::Error::invalid_length(0, &self))
            }
        }
    )");

    auto visitor_methods = QUOTE(R"(
        fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
        where
            __A: _vorle::de::MapAccess<#delife>,
        {
            match #next_key {
                #tag_first
                #content_first
                #no_key
            }
        }
        fn visit_seq<__A>(self, mut __seq: __A) -> _vorle::export::Result<Self::Value, __A::Error>
        where
            __A: _vorle::de::SeqAccess<#delife>,
        {
            #visit_seq_body
        }
    )", VAR(delife), VAR(next_key), VAR(tag_first), VAR(content_first), VAR(no_key), VAR(visit_seq_body));
    auto visitor_items = visitor_impl(params, "adjacently tagged enum " + params.type_name(), visitor_methods);
    auto visitor_value = visitor_expr(params);

    // An item nested in a function cannot use that function's generics, so `__Seed` declares them
    // again, with the deserializer lifetime added. Its two `PhantomData` fields mention the enum's
    // type and that lifetime, because Rust rejects a struct with unused parameters. `FIELDS` lists
    // the two keys of the outer struct, not the variant names, which are values in this form.
    return fragment::Fragment::block(QUOTE(R"(
        #variant_visitor
        #variants_stmt
        struct __Seed #de_impl_generics #where_clause {
            field: __Field,
            marker: _vorle::export::PhantomData<#this #ty_generics>,
            lifetime: _vorle::export::PhantomData<&#delife ()>,
        }
        impl #de_impl_generics _vorle::de::DeserializeSeed<#delife> for __Seed #de_ty_generics #where_clause {
            type Value = #this #ty_generics;
            fn deserialize<__D>(self, __deserializer: __D) -> _vorle::export::Result<Self::Value, __D::Error>
            where
                __D: _vorle::Deserializer<#delife>,
            {
                match self.field {
                    #(#variant_arms)*
                }
            }
        }
        #visitor_items
        const FIELDS: &'static [&'static str] = &[#tag, #content];
        _vorle::Deserializer::deserialize_struct(
            __deserializer,
            #type_name,
            FIELDS,
            #visitor_value,
        )
    )", VAR(variant_visitor), VAR(variants_stmt), VAR(de_impl_generics), VAR(where_clause), this_, VAR(ty_generics),
        VAR(delife), VAR(de_ty_generics), VAR(variant_arms), VAR(visitor_items), tag_, content_, VAR(type_name),
        VAR(visitor_value)));
}

}  // namespace de
