// The printed forms of generics, before and after the operations that the
// bound helpers perform, and the small constructors of the model.
#include <gtest/gtest.h>

#include "syntax/parse.hpp"
#include "syntax_util.hpp"

using namespace syntax;
using test::toks;

namespace {

// Parses a whole item and hands back its generics alone. A parse error is recorded as a non-fatal
// failure, since the fatal gtest checks need a function returning void; the caller then goes on
// with empty generics.
Generics generics_of(std::string_view item) {
    auto r = parse_derive_input(toks(item));
    if (!r) {
        ADD_FAILURE() << item << ": " << r.error().message;
        return {};
    }
    return r->generics;
}

// The printed tokens of one `Generics`, one stream for each place where it can be written.
struct Forms {
    TokenStream decl, impl, type, turbofish, where;
};

// The declaration form prints the generics as they stand; the other four come from a single split,
// with the turbofish made from the type form.
Forms forms(const Generics& g) {
    auto split = split_for_impl(g);
    return {tokens_of(g), tokens_of(split.impl_generics), tokens_of(split.ty_generics),
            tokens_of(as_turbofish(split.ty_generics)), tokens_of(split.where_clause)};
}

TEST(Generics, PrintedForms) {
    struct Case {
        const char* item;
        const char *decl, *impl, *type, *turbofish, *where;
    };
    const Case cases[] = {
        {"struct S;", "", "", "", "", ""},
        {"struct S<>;", "", "", "", "", ""},
        {"struct S<T> where {}", "<T>", "<T>", "<T>", ":: <T>", ""},
        {"struct S<'a, T: Clone = u8, const N: usize = 3> where T: Copy {}",
         "<'a, T: Clone = u8, const N: usize = 3>", "<'a, T: Clone, const N: usize>", "<'a, T, N>",
         ":: <'a, T, N>", "where T: Copy"},
        // Lifetimes move first, each parameter with its own separator; the one
        // that went missing is added.
        {"struct S<T, 'a: 'b, 'b> {}", "<T, 'a: 'b, 'b>", "<'a: 'b, 'b, T, >", "<'a, 'b, T, >", ":: <'a, 'b, T, >", ""},
        {"struct S<T,> {}", "<T, >", "<T, >", "<T, >", ":: <T, >", ""},
        // Parameter attributes stay in the declaration and impl forms.
        {"struct S<#[cfg(x)] T: ?Sized, U:> {}", "< #[cfg(x)] T: ?Sized, U: >", "< #[cfg(x)] T: ?Sized, U>", "<T, U>",
         ":: <T, U>", ""},
    };
    // Five checks share each item, so the trace names the item on whichever of them fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Forms f = forms(generics_of(c.item));
        EXPECT_TOKENS(f.decl, c.decl);
        EXPECT_TOKENS(f.impl, c.impl);
        EXPECT_TOKENS(f.type, c.type);
        EXPECT_TOKENS(f.turbofish, c.turbofish);
        EXPECT_TOKENS(f.where, c.where);
    }
}

TEST(Generics, FormsKeepTheParametersSpans) {
    // struct@1 S@2 <@3 T@4 :@5 Clone@6 =@7 u8@8 ,@9 '@10 a@11 >@12 ;@13
    auto item = *parse_derive_input(test::numbered("struct S<T: Clone = u8, 'a>;"));
    auto split = split_for_impl(item.generics);
    // The lifetime (10, 11) moves ahead of `T`. It was last in the source and had no comma, so the
    // one added after it has `call_site`. `T: Clone` follows as 4, 5, 6 with its own comma 9, and
    // the default `= u8` (7, 8) is gone.
    EXPECT_EQ(spans_of(tokens_of(split.impl_generics)), (std::vector<Span>{3, 10, 11, call_site, 4, 5, 6, 9, 12}));
    // As in the impl form, but the bound goes too, so 5 and 6 drop out.
    EXPECT_EQ(spans_of(tokens_of(split.ty_generics)), (std::vector<Span>{3, 10, 11, call_site, 4, 9, 12}));
}

TEST(Generics, Operations) {
    Generics g = generics_of("struct S<'a, 'b: 'c, T, U: Clone = u8, const N: usize = 3> {}");
    // Remove the defaults of type parameters; const parameters keep theirs.
    for (auto& p : g.params)
        if (auto* t = std::get_if<TypeParam>(&p.v)) {
            // The default and its `=` are separate fields, so both are cleared.
            t->default_.reset();
            t->eq.reset();
        }
    EXPECT_TOKENS(tokens_of(g), "<'a, 'b: 'c, T, U: Clone, const N: usize = 3>");

    // Insert a lifetime first and bound every lifetime and type parameter
    // by it; `:` and `+` appear where needed.
    Lifetime bound = Lifetime::from_text("'__a");
    // Runs before `'__a` is inserted below; in the other order the new lifetime would be bounded
    // by itself. Const parameters match neither branch and stay as they are.
    for (auto& p : g.params) {
        if (auto* l = std::get_if<LifetimeParam>(&p.v)) l->bounds.push(bound);
        if (auto* t = std::get_if<TypeParam>(&p.v)) t->bounds.push(TypeParamBound{bound});
    }
    g.params.insert_front(GenericParam{LifetimeParam{{}, bound, std::nullopt, {}}});
    // Only the declaration form still shows `= 3`: the impl form drops the default of `N`, and the
    // type form reduces each parameter to its name.
    Forms f = forms(g);
    EXPECT_TOKENS(f.decl, "<'__a, 'a: '__a, 'b: 'c + '__a, T: '__a, U: Clone + '__a, const N: usize = 3>");
    EXPECT_TOKENS(f.impl, "<'__a, 'a: '__a, 'b: 'c + '__a, T: '__a, U: Clone + '__a, const N: usize>");
    EXPECT_TOKENS(f.type, "<'__a, 'a, 'b, T, U, N>");

    // Into generics without parameters or brackets.
    Generics none = generics_of("struct S;");
    // The item has no brackets, so the printed forms have to supply `<` and `>` themselves once a
    // parameter exists.
    none.params.insert_front(GenericParam{LifetimeParam{{}, Lifetime::from_text("'de"), std::nullopt, {}}});
    f = forms(none);
    EXPECT_TOKENS(f.decl, "<'de>");
    EXPECT_TOKENS(f.impl, "<'de>");
    EXPECT_TOKENS(f.turbofish, ":: <'de>");
    // Four tokens, `<`, `'`, `de` and `>`, none of them taken from the parsed item.
    EXPECT_EQ(spans_of(f.impl), (std::vector<Span>(4, call_site)));
}

TEST(Generics, WhereClauseOnDemand) {
    Path bound = Path::from_text("_vorle::Serialize");
    auto pred = [&](const char* ty) { return WherePredicate::bound(Type::from_ident(make_ident(ty)), bound); };

    Generics g = generics_of("struct S<T> {}");
    // The call creates the clause in `g` itself, so the returned value can be dropped here. A
    // clause without predicates prints nothing, not even `where`.
    g.make_where_clause();
    EXPECT_TOKENS(forms(g).where, "");  // created, still empty
    g.make_where_clause().predicates.push(pred("T"));
    EXPECT_TOKENS(forms(g).where, "where T: _vorle::Serialize");

    // Pushing after an existing last predicate, with and without a trailing comma.
    for (const char* item : {"struct S<T, U> where T: Copy {}", "struct S<T, U> where T: Copy, {}"}) {
        SCOPED_TRACE(item);
        Generics h = generics_of(item);
        // Two pushes through two calls: the second call has to return the clause that already
        // holds `T: Copy` and `U`, not a new one. With either item the commas come out single,
        // whether or not the source ended in one.
        h.make_where_clause().predicates.push(pred("U"));
        h.make_where_clause().predicates.push(pred("T"));
        EXPECT_TOKENS(forms(h).where, "where T: Copy, U: _vorle::Serialize, T: _vorle::Serialize");
    }
}

TEST(Model, Constructors) {
    Lifetime de = Lifetime::from_text("'de", 7);
    EXPECT_EQ(de.to_string(), "'de");
    // A lifetime prints as two tokens, the quote and the name, and both take the given span. The
    // quote is joint, which ties it to the name.
    EXPECT_EQ(spans_of(tokens_of(de)), (std::vector<Span>{7, 7}));
    EXPECT_EQ(std::get<Punct>(tokens_of(de)[0]).spacing, Spacing::Joint);
    // Spans 1 and 2 differ, yet the lifetimes are equal: comparison goes by name.
    EXPECT_TRUE(Lifetime::from_text("'a", 1) == Lifetime::from_text("'a", 2));
    EXPECT_TRUE(Lifetime::from_text("'a") < Lifetime::from_text("'b"));
    // `Z` is 0x5A and `a` is 0x61, so upper case sorts first.
    EXPECT_TRUE(Lifetime::from_text("'Z") < Lifetime::from_text("'a"));  // byte order

    Path p = Path::from_text("::_vorle::private::de", 5);
    EXPECT_TOKENS(tokens_of(p), "::_vorle::private::de");
    // Three `::` give two marks each and the three names one each: 6 + 3 = 9 tokens, all with span
    // 5.
    EXPECT_EQ(spans_of(tokens_of(p)), (std::vector<Span>(9, 5)));
    EXPECT_FALSE(p.is_ident("_vorle"));

    // Dereferences the parse result unchecked, so it may only be given text that parses as a path.
    auto is_ident = [](const char* text, const char* name) { return (*parse_path(toks(text))).is_ident(name); };
    EXPECT_TRUE(is_ident("vorle", "vorle"));
    // The name is compared without its `r#`. The cases after this one fail for a leading `::`, a
    // second segment and brackets, even empty ones.
    EXPECT_TRUE(is_ident("r#vorle", "vorle"));
    EXPECT_FALSE(is_ident("::vorle", "vorle"));
    EXPECT_FALSE(is_ident("vorle::x", "vorle"));
    EXPECT_FALSE(is_ident("vorle<>", "vorle"));
    EXPECT_EQ(Path::from_ident(make_ident("x")).get_ident()->text, "x");

    // `S<>` as the item's own type with no parameters.
    Path s = Path::from_ident(make_ident("S"));
    // Arguments that are present but empty still print their brackets, unlike generics without
    // parameters, which print nothing.
    s.segments[0].arguments = AngleBracketedArgs{};
    EXPECT_TOKENS(tokens_of(Type::from_path(s)), "S< >");

    EXPECT_TOKENS(tokens_of(WherePredicate::bound(Type::from_ident(make_ident("T")), Path::from_text("a::B"))),
                  "T: a::B");
}

// A named field prints as its identifier, with `r#` kept, and a tuple field as its bare number;
// each is one token with the span it was given.
TEST(Model, Members) {
    TokenStream named = tokens_of(Member{make_ident("r#type", 4)});
    EXPECT_TOKENS(named, "r#type");
    EXPECT_EQ(spans_of(named), (std::vector<Span>{4}));
    TokenStream index = tokens_of(Member{Index{2, 9}});
    EXPECT_TOKENS(index, "2");
    EXPECT_EQ(spans_of(index), (std::vector<Span>{9}));
}

}  // namespace
