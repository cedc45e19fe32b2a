/*
 * Checks the helpers that take a `vorle` attribute apart, from its list of items down to the
 * syntax trees parsed out of string literals. A test parses a small struct, gets the nested items
 * with `get_vorle_meta_items`, picks out a list or literal and passes it to the reader under test.
 * The readers return an optional and put their complaints in a `Ctxt`, so result and errors are
 * checked separately; a reader can succeed and still have reported something. Error positions are
 * given as pieces of the source text.
 */
#include <gtest/gtest.h>

#include "attr_util.hpp"
#include "internals/attr_lists.hpp"
#include "syntax/print.hpp"
#include "syntax_util.hpp"

using namespace internals::attr;
using internals::ctxt::Ctxt;
namespace sym = internals::symbol;

namespace {

// The first meta item of the item's first `vorle` attribute.
const syntax::Meta& first_meta(const NestedItems& items) { return std::get<syntax::Meta>(items[0].v); }

// Reads the item's first attribute, so that one has to be a `vorle` list that parses. A failure
// marks the test and yields an empty list.
NestedItems items_of(Ctxt& cx, const test::Item& item) {
    auto items = get_vorle_meta_items(cx, item.input.attrs.at(0));
    EXPECT_TRUE(items);
    return items ? *items : NestedItems{};
}

// The literal of the first name-value item.
syntax::Lit lit_of(Ctxt& cx, const test::Item& item) {
    auto items = items_of(cx, item);
    // Returned by value, because the items it is taken from are gone when this function ends.
    return std::get<syntax::MetaNameValue>(first_meta(items).v).lit;
}

// Success with an empty list means there is nothing to read, and no value means an error was
// reported. `#[vorle::x(a)]`, `#[::vorle(a)]` and `#[doc = "d"]` are other attributes and pass
// silently, as does the empty `#[vorle()]`. `#[vorle]`, `#[vorle = "x"]` and the unquoted `rename
// = foo` fail.
TEST(VorleMetaItems, OtherAttributesGiveNothingAndBadOnesAreReported) {
    test::Item item(R"(
        #[vorle] #[vorle = "x"] #[vorle::x(a)] #[::vorle(a)] #[doc = "d"] #[vorle()] #[vorle(a, b = "c", d(e))]
        #[vorle(rename = foo)]
        struct S;)");
    Ctxt cx;
    std::vector<std::size_t> counts;
    std::vector<bool> ok;
    for (const auto& attr : item.input.attrs) {
        auto items = get_vorle_meta_items(cx, attr);
        ok.push_back(items.has_value());
        counts.push_back(items ? items->size() : 0);
    }
    EXPECT_EQ(ok, (std::vector<bool>{false, false, true, true, true, true, true, false}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 0, 0, 0, 0, 3, 0}));
    auto errors = cx.check();
    ASSERT_EQ(errors.size(), 3u);
    // The parser's own error for `rename = foo` comes last, over `foo`.
    test::expect_errors(item, {errors[0], errors[1]},
                        {{"expected #[vorle(...)]", "vorle@1"}, {"expected #[vorle(...)]", "vorle@2", "\"x\"@1"}});
    // Only the position is pinned down, since the wording belongs to the parser.
    EXPECT_EQ(errors[2].start, item.at("foo"));
}

TEST(VorleMetaItems, AttributesJoinIntoOneSequence) {
    test::Item item(R"(#[vorle] #[vorle(rename = "a")] #[vorle(alias = "b", c)] struct S;)");
    Ctxt cx;
    std::vector<std::string> keys;
    // The malformed first attribute is reported and passed over, and the items of the other two
    // arrive as one sequence in source order.
    for_each_vorle_item(cx, item.input.attrs, [&](const syntax::NestedMeta& nested) {
        keys.push_back(key_text(std::get<syntax::Meta>(nested.v).path()));
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"rename", "alias", "c"}));
    EXPECT_EQ(test::messages(cx.check()), std::vector<std::string>{"expected #[vorle(...)]"});
}

TEST(LitStr, NonStringsAreReportedWithBothKeywords) {
    test::Item item("#[vorle(rename = 1)] struct S;");
    Ctxt cx;
    auto lit = lit_of(cx, item);
    EXPECT_FALSE(get_lit_str(cx, sym::RENAME, lit));
    // This variant takes two names: the first says which attribute is at fault, the second which
    // key to show in the suggested spelling. For one side of `bound(...)` these are `bound` and
    // `serialize`.
    EXPECT_FALSE(get_lit_str2(cx, sym::BOUND, sym::SERIALIZE, lit));
    test::expect_errors(item, cx.check(),
                        {{"expected vorle rename attribute to be a string: `rename = \"...\"`", "1"},
                         {"expected vorle bound attribute to be a string: `serialize = \"...\"`", "1"}});
}

// Raw and suffixed strings count as strings, while byte and C strings do not, despite their
// quotes. A rejected literal costs exactly one error.
TEST(LitStr, KindsOfLiteral) {
    struct Case {
        const char* lit;
        bool is_string;
    } cases[] = {
        {R"("s")", true}, {R"(r#"s"#)", true}, {R"("s"suffix)", true}, {R"(b"s")", false}, {R"(c"s")", false},
        {"'c'", false},   {"1", false},        {"1.5", false},         {"true", false},   {"b'x'", false},
    };
    for (const auto& c : cases) {
        test::Item item(std::string("#[vorle(k = ") + c.lit + ")] struct S;");
        Ctxt cx;
        auto lit = lit_of(cx, item);
        EXPECT_EQ(get_lit_str(cx, sym::RENAME, lit).has_value(), c.is_string) << c.lit;
        EXPECT_EQ(cx.check().size(), c.is_string ? 0u : 1u) << c.lit;
    }
}

TEST(LitStr, ValuesAreDecoded) {
    struct Case {
        const char* lit;
        std::string value;
    } cases[] = {
        {R"("a\"b\\c\nd\x41")", "a\"b\\c\ndA"},
        {R"("\u{1F_600}")", "\xf0\x9f\x98\x80"},
        {"\"a\\\n     b\"", "ab"},
        {R"(r#"a"b"#)", "a\"b"},
        {R"("x"suf)", "x"},
    };
    for (const auto& c : cases) {
        test::Item item(std::string("#[vorle(k = ") + c.lit + ")] struct S;");
        Ctxt cx;
        auto s = get_lit_str(cx, sym::RENAME, lit_of(cx, item));
        ASSERT_TRUE(s) << c.lit;
        EXPECT_EQ(s->value, c.value) << c.lit;
        EXPECT_TRUE(cx.check().empty());
    }
}

TEST(Renames, TwoSidesAtMostOneEach) {
    test::Item item(R"(#[vorle(rename(serialize = "s", deserialize = "d"))] struct S;)");
    Ctxt cx;
    auto items = items_of(cx, item);
    // The reader receives the items inside `rename(...)`, not the `rename` item itself.
    auto r = get_renames(cx, sym::RENAME, std::get<syntax::MetaList>(first_meta(items).v).nested);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ser->value, "s");
    EXPECT_EQ(r->de->value, "d");
    EXPECT_TRUE(cx.check().empty());
}

// The reader of the first list item: errors, and whether it succeeded.
struct ListCase {
    const char* attr;
    // Independent of `errors`: a non-string side is reported, yet the reader still succeeds with
    // what is left.
    bool ok;
    std::vector<test::Err> errors;
};

// Runs a reader over the rows, where `read` gets the context and the items inside the row's list
// and returns whether it succeeded. A row must therefore be written as `key(...)`, since any other
// form makes `std::get` throw.
template <class Read>
void run_list_cases(const std::vector<ListCase>& cases, Read read) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attr);
        test::Item item(std::string("#[vorle(") + c.attr + ")] struct S;");
        Ctxt cx;
        auto items = items_of(cx, item);
        // The reader has to run before `check()` below, which collects what it reported. The
        // context is new for each row, so errors cannot leak from one into the next.
        EXPECT_EQ(read(cx, std::get<syntax::MetaList>(first_meta(items).v).nested), c.ok);
        test::expect_errors(item, cx.check(), c.errors);
    }
}

TEST(Renames, DuplicateSidesAndMalformedItemsApplyNothing) {
    const char* malformed = "malformed rename_all attribute, expected `rename_all(serialize = ..., deserialize = ...)`";
    // A repeated side or a malformed item makes the whole list fail, so neither side is applied. A
    // non-string value is milder: it is reported and that side is left out, but reading goes on
    // and the result is still a success. An empty `rename_all()` is accepted without an error.
    run_list_cases(
        {
            {R"(rename_all(serialize = "a", serialize = "b"))", false,
             {{"duplicate vorle attribute `rename_all`", "serialize@2"}}},
            {R"(rename_all(deserialize = "a", deserialize = "b"))", false,
             {{"duplicate vorle attribute `rename_all`", "deserialize@2"}}},
            // The serialize side fails first; the deserialize side is not examined.
            {R"(rename_all(serialize = "a", deserialize = "x", serialize = "b", deserialize = "y"))", false,
             {{"duplicate vorle attribute `rename_all`", "serialize@2"}}},
            {R"(rename_all(serialize = "a", deserialize = "b", foo))", false, {{malformed, "foo"}}},
            // Reading stops at the malformed item: the later non-string is never seen.
            {R"(rename_all(serialize = 1, x = "y", deserialize = 2))", false,
             {{"expected vorle rename_all attribute to be a string: `serialize = \"...\"`", "1"},
              {malformed, "x", "\"y\""}}},
            {R"(rename_all("lit"))", false, {{malformed, "\"lit\""}}},
            {R"(rename_all(serialize(a)))", false, {{malformed, "serialize", "(@3"}}},
            {R"(rename_all(serialize = 1, deserialize = "d"))", true,
             {{"expected vorle rename_all attribute to be a string: `serialize = \"...\"`", "1"}}},
            {"rename_all()", true, {}},
        },
        [](Ctxt& cx, const NestedItems& items) { return get_renames(cx, sym::RENAME_ALL, items).has_value(); });
}

// The deserialize side may be repeated, and its names keep their written order even with a
// serialize name between them.
TEST(Renames, MultipleDeserializeNamesInOrder) {
    test::Item item(R"(#[vorle(rename(deserialize = "x", serialize = "s", deserialize = "y"))] struct S;)");
    Ctxt cx;
    auto items = items_of(cx, item);
    auto r = get_multiple_renames(cx, std::get<syntax::MetaList>(first_meta(items).v).nested);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ser->value, "s");
    ASSERT_EQ(r->de.size(), 2u);
    EXPECT_EQ(r->de[0].value, "x");
    EXPECT_EQ(r->de[1].value, "y");
    EXPECT_TRUE(cx.check().empty());

    // The serialize side is still limited to one name, because a field can be written under one
    // name only.
    run_list_cases({{R"(rename(serialize = "a", serialize = "b"))", false,
                     {{"duplicate vorle attribute `rename`", "serialize@2"}}}},
                   [](Ctxt& cx, const NestedItems& items) { return get_multiple_renames(cx, items).has_value(); });
}

TEST(WherePredicates, SidesAndNonStrings) {
    test::Item item(R"(#[vorle(bound(serialize = 1, deserialize = "T: Clone"))] struct S;)");
    Ctxt cx;
    auto items = items_of(cx, item);
    auto r = get_where_predicates(cx, std::get<syntax::MetaList>(first_meta(items).v).nested);
    ASSERT_TRUE(r);
    // The number is reported and leaves its side unset, while the valid deserialize side is kept.
    EXPECT_FALSE(r->ser);
    ASSERT_TRUE(r->de);
    EXPECT_TOKENS(syntax::tokens_of(r->de->at(0)), "T: Clone");
    test::expect_errors(item, cx.check(),
                        {{"expected vorle bound attribute to be a string: `serialize = \"...\"`", "1"}});

    run_list_cases({{R"(bound(serialize = "T: A", serialize = "T: B"))", false,
                     {{"duplicate vorle attribute `bound`", "serialize@2"}}},
                    {R"(bound(x))", false,
                     {{"malformed bound attribute, expected `bound(serialize = ..., deserialize = ...)`", "x"}}}},
                   [](Ctxt& cx, const NestedItems& items) { return get_where_predicates(cx, items).has_value(); });
}

// Tokens parsed out of a string have no position of their own in the source, so they take the
// literal's span, and a later error about them points at that literal. The delimiters of nested
// groups must be covered as well as the tokens inside.
TEST(ParseLit, EveryTokenCarriesTheLiteralsSpanAtEveryDepth) {
    test::Item item(R"~(#[vorle(from = "(u8, [u16; 2])", with = "my_mod::ser::<T>")] struct S;)~");
    Ctxt cx;
    auto items = items_of(cx, item);
    auto from = std::get<syntax::MetaNameValue>(std::get<syntax::Meta>(items[0].v).v).lit;
    auto with = std::get<syntax::MetaNameValue>(std::get<syntax::Meta>(items[1].v).v).lit;
    auto ty = parse_lit_into_ty(cx, sym::FROM, from);
    auto path = parse_lit_into_expr_path(cx, sym::WITH, with);
    ASSERT_TRUE(ty && path);
    auto ty_tokens = syntax::tokens_of(*ty);
    EXPECT_TOKENS(ty_tokens, "(u8, [u16; 2])");
    auto ty_spans = syntax::spans_of(ty_tokens);
    EXPECT_EQ(ty_spans, std::vector<syntax::Span>(ty_spans.size(), from.span()));
    // The outer group, `u8`, the comma, the inner group, `u16`, the semicolon and `2` make seven.
    EXPECT_EQ(ty_spans.size(), 7u);  // both groups included
    auto path_tokens = syntax::tokens_of(*path);
    EXPECT_TOKENS(path_tokens, "my_mod::ser:: <T>");
    auto path_spans = syntax::spans_of(path_tokens);
    EXPECT_EQ(path_spans, std::vector<syntax::Span>(path_spans.size(), with.span()));
    EXPECT_TRUE(cx.check().empty());
}

TEST(ParseLit, RespanRebuildsGroups) {
    auto ts = test::numbered("a (b [c]) d");
    auto respanned = respan_token_stream(ts, 99);
    // Six spans: `a`, the round group, `b`, the square group, `c` and `d`.
    EXPECT_EQ(syntax::spans_of(respanned), std::vector<syntax::Span>(6, 99));
    // Token streams compare by content and ignore spans, so this shows that respanning changed
    // nothing else.
    EXPECT_TRUE(respanned == ts);
    EXPECT_EQ(syntax::span_of(respan_token_tree(ts[1], 5)), 5u);
    // Respanning a single tree also goes down into it: the round group, `b`, the square group and
    // `c` give four.
    EXPECT_EQ(syntax::spans_of(test::one(respan_token_tree(ts[1], 5))), std::vector<syntax::Span>(4, 5));
}

// One attribute string through one target: success, or the one message.
struct TargetCase {
    const char* key;
    const char* value;  // the literal as written
    const char* message;  // nullptr: success
};

// `key` selects the parser for a row and has to be one of the five names below. With any other,
// nothing is parsed and `ok` stays false.
void run_target_cases(const std::vector<TargetCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        test::Item item(std::string("#[vorle(") + c.key + " = " + c.value + ")] struct S;");
        Ctxt cx;
        auto lit = lit_of(cx, item);
        std::string key = c.key;
        bool ok = false;
        if (key == "remote") ok = parse_lit_into_path(cx, sym::REMOTE, lit).has_value();
        if (key == "with") ok = parse_lit_into_expr_path(cx, sym::WITH, lit).has_value();
        if (key == "from") ok = parse_lit_into_ty(cx, sym::FROM, lit).has_value();
        if (key == "bound") ok = parse_lit_into_where(cx, sym::BOUND, sym::BOUND, lit).has_value();
        if (key == "borrow") ok = parse_lit_into_lifetimes(cx, sym::BORROW, lit).has_value();
        auto errors = cx.check();
        EXPECT_EQ(ok, c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].message);
        } else if (*c.message != '\0') {
            // The literal as written is also the text the error must cover, so `value` serves as
            // both input and expected position.
            test::expect_errors(item, errors, {{c.message, c.value}});
        } else {  // the parser's own message, over the literal
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].start, lit.span());
            EXPECT_EQ(errors[0].end, lit.span());
            EXPECT_FALSE(errors[0].message.empty());
        }
    }
}

TEST(ParseLit, Targets) {
    // The string has to be used up entirely, so `a b` and `u8 u8` fail on what is left over.
    // `remote` reads a type path and accepts `a::B<T>`, whereas `with` reads an expression path
    // and needs the turbofish, so `f<T>` fails there. An empty `bound` is valid, but an empty
    // `borrow` has a message of its own, and a blank one counts as a parse failure. Messages show
    // the value in escaped form, which is why `'a +` appears as `\'a +`.
    run_target_cases({
        {"remote", R"("a::B<T>")", nullptr},
        {"remote", R"("self::Other")", nullptr},
        {"remote", R"("a::")", R"(failed to parse path: "a::")"},
        {"remote", R"("a b")", R"(failed to parse path: "a b")"},
        {"remote", R"("f(")", R"(failed to parse path: "f(")"},  // does not lex
        {"remote", R"("")", R"(failed to parse path: "")"},
        {"with", R"("<T as Tr>::f")", nullptr},
        {"with", R"("f::<T>")", nullptr},
        {"with", R"("1 +")", R"(failed to parse path: "1 +")"},
        {"with", R"("f<T>")", R"(failed to parse path: "f<T>")"},
        {"with", R"("a\"b")", R"(failed to parse path: "a\"b")"},
        {"from", R"("Vec<u8>")", nullptr},
        {"from", R"("Vec<")", R"(failed to parse type: from = "Vec<")"},
        {"from", R"("u8 u8")", R"(failed to parse type: from = "u8 u8")"},
        {"from", R"("(u8")", R"(failed to parse type: from = "(u8")"},
        {"bound", R"("T: Clone,")", nullptr},
        {"bound", R"("T: Clone, U: 'a + Tr<X = u8>")", nullptr},
        {"bound", R"("")", nullptr},
        {"bound", R"("   ")", nullptr},
        {"bound", R"("T:: Clone")", ""},
        {"bound", R"("T: Clone {}")", ""},
        {"bound", R"("T: (")", ""},
        {"borrow", R"("'a")", nullptr},
        {"borrow", R"("'a + 'b")", nullptr},
        {"borrow", R"("")", "at least one lifetime must be borrowed"},
        {"borrow", R"(" ")", R"(failed to parse borrowed lifetimes: " ")"},
        {"borrow", R"("'a +")", R"(failed to parse borrowed lifetimes: "\'a +")"},
        {"borrow", R"("+ 'a")", R"(failed to parse borrowed lifetimes: "+ \'a")"},
        {"borrow", R"("a")", R"(failed to parse borrowed lifetimes: "a")"},
        {"borrow", R"("'a, 'b")", R"(failed to parse borrowed lifetimes: "\'a, \'b")"},
    });
}

// The parser has to give up on extreme nesting with an ordinary error before recursion exhausts
// the stack. Parentheses, generic arguments and references are tried separately because each nests
// through a different kind of type.
TEST(ParseLit, DeepNestingIsAnErrorNotACrash) {
    for (const char* wrap : {"(", "Vec<", "&"}) {
        std::string open, close;
        for (int i = 0; i < 2000; ++i) {
            open += wrap;
            // Adds the matching closer, and nothing for `&`, which has none. The text is thus
            // balanced, and depth is the only reason to reject it.
            close += *wrap == '(' ? ")" : *wrap == 'V' ? ">" : "";
        }
        test::Item item("#[vorle(from = \"" + open + "u8" + close + "\")] struct S;");
        Ctxt cx;
        EXPECT_FALSE(parse_lit_into_ty(cx, sym::FROM, lit_of(cx, item))) << wrap;
        auto errors = cx.check();
        ASSERT_EQ(errors.size(), 1u);
        // Only the start is compared, because the message goes on to quote the whole value,
        // thousands of characters long.
        EXPECT_TRUE(errors[0].message.starts_with("failed to parse type: from = \"")) << wrap;
    }
}

TEST(ParseLit, WhereKeepsEmptyListsAndEscapesOnce) {
    test::Item item(R"(#[vorle(bound = "", bound = "  ", bound = "T: Tr<Out = \u{41}>")] struct S;)");
    Ctxt cx;
    auto items = items_of(cx, item);
    std::vector<WherePredicates> lists;
    for (const auto& nested : items) {
        auto where = parse_lit_into_where(cx, sym::BOUND, sym::BOUND,
                                          std::get<syntax::MetaNameValue>(std::get<syntax::Meta>(nested.v).v).lit);
        ASSERT_TRUE(where);
        lists.push_back(*where);
    }
    EXPECT_TRUE(lists[0].empty());
    EXPECT_TRUE(lists[1].empty());
    ASSERT_EQ(lists[2].size(), 1u);
    EXPECT_TOKENS(syntax::tokens_of(lists[2][0]), "T: Tr<Out = A>");
    EXPECT_TRUE(cx.check().empty());
}

// `'b + 'a + 'b` yields `'a`, `'b`: sorted by name, with the repetition dropped. The duplicate is
// reported over the whole literal, but the set is still returned.
TEST(ParseLit, BorrowedLifetimesAreSetInNameOrder) {
    test::Item item(R"(#[vorle(borrow = "'b + 'a + 'b")] struct S;)");
    Ctxt cx;
    auto lit = lit_of(cx, item);
    auto set = parse_lit_into_lifetimes(cx, sym::BORROW, lit);
    ASSERT_TRUE(set);
    std::vector<std::string> names;
    for (const auto& lt : *set) {
        names.push_back(lt.to_string());
        // A lifetime has separate spans for its name and its apostrophe, and both must be moved to
        // the literal.
        EXPECT_EQ(lt.ident.span, lit.span());
        EXPECT_EQ(lt.apostrophe, lit.span());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"'a", "'b"}));
    test::expect_errors(item, cx.check(), {{"duplicate borrowed lifetime `'b`", "\"'b + 'a + 'b\""}});
}

TEST(KeyText, SpacesAreRemoved) {
    auto path = syntax::parse_path(test::toks("a :: b"));
    ASSERT_TRUE(path);
    EXPECT_EQ(key_text(*path), "a::b");
    auto raw = syntax::parse_path(test::toks("r#type"));
    ASSERT_TRUE(raw);
    // The raw prefix stays in the key text, so a message shows the key as the user wrote it, apart
    // from the spacing.
    EXPECT_EQ(key_text(*raw), "r#type");
}

}  // namespace
