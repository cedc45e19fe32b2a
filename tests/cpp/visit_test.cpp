// The default walk of the type visitor, and overrides that continue it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/parse.hpp"
#include "syntax/visit.hpp"
#include "syntax_util.hpp"

using namespace syntax;
using test::toks;

namespace {

// Dropping every space frees the expected texts from the printer's spacing, but it also joins
// neighbouring words: `dyn for<'a>` reads `dynfor<'a>`.
std::string text(const Path& p) {
    std::string out;
    for (char ch : to_string(tokens_of(p)))
        if (ch != ' ') out += ch;
    return out;
}

// Records every path it sees, then continues into it.
struct Recorder : Visit {
    std::vector<std::string> paths;
    int macros = 0;
    // The path is recorded before the walk enters it, so outer paths come first: `Vec<T>` gives
    // `Vec<T>`, then `T`. Passing `*this` to the default brings nested paths back to this
    // override.
    void visit_path(const Path& p) override {
        paths.push_back(text(p));
        visit_path_default(*this, p);
    }
    // Counts the macro without looking at its tokens, so the `T` in `m!(T)` is never recorded as a
    // path.
    void visit_macro(const Macro&) override { ++macros; }
};

// An empty list is also the right answer for types such as `(!, _)`, so a parse error has to be
// reported as a failure of its own.
std::vector<std::string> paths_in(const TokenStream& ts) {
    auto ty = parse_type(ts);
    if (!ty) {
        ADD_FAILURE() << to_string(ts) << ": " << ty.error().message;
        return {};
    }
    Recorder r;
    r.visit_type(*ty);
    return r.paths;
}

using Paths = std::vector<std::string>;

// For `<T as Tr<U>>::X` the self type comes first, then the trait path with its tail as
// `Tr<U>::X`, then `U`. Lifetimes and const expressions add nothing: the `N` of `[B; N]` and of `{
// N }` is not visited.
TEST(Visit, DefaultWalkReachesEveryPath) {
    const std::pair<const char*, Paths> cases[] = {
        {"Vec<T>", {"Vec<T>", "T"}},
        {"HashMap<K, Vec<V>>", {"HashMap<K,Vec<V>>", "K", "Vec<V>", "V"}},
        {"<T as Tr<U>>::X", {"T", "Tr<U>::X", "U"}},
        {"Iterator<Item = A, Key<B> = C>", {"Iterator<Item=A,Key<B>=C>", "A", "B", "C"}},
        {"Tr<Item: B<C> + 'a>", {"Tr<Item:B<C>+'a>", "B<C>", "C"}},
        {"Fn(A, B) -> C", {"Fn(A,B)->C", "A", "B", "C"}},
        {"(A, [B; N], [C], &'a D, *const E, (F))", {"A", "B", "C", "D", "E", "F"}},
        {"fn(A, ...) -> B", {"A", "B"}},
        {"for<'a> fn(&'a A)", {"A"}},
        {"dyn Tr<A> + Send + 'a", {"Tr<A>", "A", "Send"}},
        {"impl Tr<A>", {"Tr<A>", "A"}},
        {"Box<dyn for<'a> Fn(&'a A)>", {"Box<dynfor<'a>Fn(&'aA)>", "Fn(&'aA)", "A"}},
        {"Foo<{ N }, 3, 'a>", {"Foo<{N},3,'a>"}},
        {"(!, _)", {}},
        {"m!(T)", {}},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(paths_in(toks(input)), expected) << input;
    // An invisible group around a type argument is looked through, and leaves no mark in the
    // printed path.
    EXPECT_EQ(paths_in(test::with_groups("Option<__g0>", {"__T"})), (Paths{"Option<__T>", "__T"}));

    Recorder r;
    r.visit_type(*parse_type(toks("(m!(T), n![U])")));
    EXPECT_EQ(r.macros, 2);
}

// Skips the inside of `PhantomData<...>` and walks everything else.
struct SkipPhantom : Recorder {
    // Comparing the last segment also catches `marker::PhantomData`. Returning early leaves out
    // both the path and its arguments, but an enclosing path still shows them in its text, as
    // `Option<marker::PhantomData<W>>` does.
    void visit_path(const Path& p) override {
        if (!p.segments.empty() && p.segments.back().ident.text == "PhantomData") return;
        Recorder::visit_path(p);
    }
};

TEST(Visit, OverrideSkipsASubtreeAndContinuesElsewhere) {
    SkipPhantom v;
    v.visit_type(*parse_type(toks("(PhantomData<T>, Vec<U>, Option<marker::PhantomData<W>>)")));
    EXPECT_EQ(v.paths, (Paths{"Vec<U>", "U", "Option<marker::PhantomData<W>>"}));
}

// The field also carries the path `a::b` in its visibility and `vorle` in its attribute; neither
// may show up in the result.
TEST(Visit, FieldVisitsOnlyItsType) {
    auto item = *parse_derive_input(toks("struct S { #[vorle(with = \"A\")] pub(in a::b) x: Vec<T> }"));
    const Field& field = std::get<DataStruct>(item.data).fields.fields[0];
    Recorder r;
    r.visit_field(field);
    EXPECT_EQ(r.paths, (Paths{"Vec<T>", "T"}));

    // An override of visit_field can still hand over to the default.
    struct CountFields : Recorder {
        int fields = 0;
        void visit_field(const Field& f) override {
            ++fields;
            // Without this call the field would be counted but its type never walked, and `paths`
            // would stay empty.
            visit_field_default(*this, f);
        }
    } c;
    c.visit_field(field);
    EXPECT_EQ(c.fields, 1);
    EXPECT_EQ(c.paths.size(), 2u);

    // The base visitor's own macro visit does nothing.
    Visit base;
    // There is nothing to compare here; the call only has to return.
    base.visit_type(*parse_type(toks("m!(T)")));
}

}  // namespace
