// The syntax tree of a derive input and of the pieces parsed from attribute
// strings. Plain records: every token keeps its span, so that printing a node
// gives back the tokens it was parsed from (see print.hpp).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "syntax/token.hpp"

namespace syntax {

// ---------------------------------------------------------------- helpers

// Owning pointer with value semantics: copies are deep. Never null.
template <class T>
class Box {
public:
    Box(T value) : p_(new T(std::move(value))) {}  // NOLINT: implicit on purpose
    Box(const Box& o) : p_(new T(*o.p_)) {}
    Box(Box&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // Either side may own the other: the new value is in hand before the old
    // one goes.
    Box& operator=(const Box& o) {
        if (this != &o) reset(new T(*o.p_));
        return *this;
    }
    Box& operator=(Box&& o) noexcept {
        reset(std::exchange(o.p_, nullptr));
        return *this;
    }
    ~Box() { delete p_; }

    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* operator->() { return p_; }
    const T* operator->() const { return p_; }

private:
    void reset(T* p) {
        T* old = p_;
        p_ = p;
        delete old;
    }

    T* p_;
};

// Whether T is one of the variant's alternatives. The sum types below take
// their alternatives implicitly, as the variant does, without its overload
// resolution.
template <class T, class V>
struct is_alternative : std::false_type {};
template <class T, class... A>
struct is_alternative<T, std::variant<A...>> : std::bool_constant<(std::is_same_v<T, A> || ...)> {};

// The members of a sum type `T` holding `Variant v`: built implicitly from
// an alternative; copies, moves and destructor out of line (ast_members.cpp).
#define VORLE_SUM_TYPE_(T)                                                                      \
    template <class A, class = std::enable_if_t<is_alternative<std::decay_t<A>, Variant>::value>> \
    T(A&& alternative) : v(std::in_place_type<std::decay_t<A>>, std::forward<A>(alternative)) {}  \
    T(const T& other);                                                                          \
    T(T&& other) noexcept;                                                                      \
    T& operator=(const T& other);                                                               \
    T& operator=(T&& other) noexcept;                                                           \
    ~T();

// A punctuation token of one or more characters, as one span per character.
template <char... C>
struct Op {
    static constexpr std::array<char, sizeof...(C)> chars{C...};
    std::array<Span, sizeof...(C)> spans{};

    static Op at(Span s) {
        Op op;
        op.spans.fill(s);
        return op;
    }
    Span span() const { return spans[0]; }
};

using Colon = Op<':'>;
using Colon2 = Op<':', ':'>;
using Comma = Op<','>;
using Semi = Op<';'>;
using Lt = Op<'<'>;
using Gt = Op<'>'>;
using Eq = Op<'='>;
using Plus = Op<'+'>;
using Pound = Op<'#'>;
using Bang = Op<'!'>;
using And = Op<'&'>;
using Star = Op<'*'>;
using Question = Op<'?'>;
using RArrow = Op<'-', '>'>;
using Dot3 = Op<'.', '.', '.'>;

// A list with separators. `puncts` holds one separator after each item but
// the last, plus one more when the list ends with a trailing separator.
template <class T, class P>
struct Punctuated {
    std::vector<T> items;
    std::vector<P> puncts;

    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    const T& operator[](std::size_t i) const { return items[i]; }
    T& operator[](std::size_t i) { return items[i]; }
    const T& front() const { return items.front(); }
    const T& back() const { return items.back(); }
    T& back() { return items.back(); }
    bool trailing() const { return !items.empty() && puncts.size() == items.size(); }

    // Appends an item, first adding a call-site separator after the current
    // last item when it has none.
    void push(T item) {
        if (puncts.size() < items.size()) puncts.push_back(P{});
        items.push_back(std::move(item));
    }
    // Inserts an item first, with a call-site separator after it when other
    // items follow.
    void insert_front(T item) {
        if (!items.empty()) puncts.insert(puncts.begin(), P{});
        items.insert(items.begin(), std::move(item));
    }
};

// Kept as balanced tokens: discriminants, array lengths and const arguments.
struct Expr {
    TokenStream tokens;
};

// ---------------------------------------------------------------- lifetimes

struct Lifetime {
    Span apostrophe = call_site;
    Ident ident;  // the name without the apostrophe
    // The invisible groups it came in (`$lt:lifetime`), outermost first.
    std::vector<Span> groups = {};

    // From text such as "'de"; both tokens carry `span`.
    static Lifetime from_text(std::string_view text, Span span = call_site);
    // As written: "'a".
    std::string to_string() const { return "'" + ident.text; }
};

bool operator==(const Lifetime& a, const Lifetime& b);  // by name text
bool operator<(const Lifetime& a, const Lifetime& b);   // by name bytes

// ---------------------------------------------------------------- paths

struct Type;
struct GenericArgument;
struct TypeParamBound;

struct ReturnType {
    std::optional<RArrow> arrow;  // absent: the default return type
    std::optional<Box<Type>> ty;
};

struct AngleBracketedArgs {
    std::optional<Colon2> colon2;  // turbofish
    Lt lt;
    Punctuated<GenericArgument, Comma> args;
    Gt gt;
};

struct ParenthesizedArgs {
    Span paren = call_site;
    Punctuated<Type, Comma> inputs;
    ReturnType output;
};

// std::monostate: no arguments (distinct from empty angle brackets).
using PathArguments = std::variant<std::monostate, AngleBracketedArgs, ParenthesizedArgs>;

struct PathSegment {
    Ident ident;
    PathArguments arguments;

    PathSegment();
    explicit PathSegment(Ident ident);
    PathSegment(Ident ident, PathArguments arguments);
    PathSegment(const PathSegment& other);
    PathSegment(PathSegment&& other) noexcept;
    PathSegment& operator=(const PathSegment& other);
    PathSegment& operator=(PathSegment&& other) noexcept;
    ~PathSegment();
};

struct Path {
    std::optional<Colon2> leading_colon;
    Punctuated<PathSegment, Colon2> segments;
    // The invisible groups the whole path came in (`$p:path`), outermost
    // first. With a qualified self they hold only the trait's segments.
    std::vector<Span> groups = {};

    static Path from_ident(Ident ident);
    // Segments from "a::b::c"-style text, every token at `span`.
    static Path from_text(std::string_view text, Span span = call_site);
    // No leading `::`, one segment, no arguments, identifier text `name`.
    bool is_ident(std::string_view name) const;
    const Ident* get_ident() const;
};

struct Attribute {
    Pound pound;
    Span bracket = call_site;
    // The bracket held one invisible group around the rest, as `#[$m]` with
    // a `meta` fragment makes.
    std::optional<Span> group;
    Path path;
    TokenStream args;  // the tokens after the path, inside the brackets
};

// `for<'a, 'b>`
struct LifetimeParam;
struct BoundLifetimes {
    Ident for_;
    Lt lt;
    Punctuated<LifetimeParam, Comma> lifetimes;
    Gt gt;
};

struct TraitBound {
    std::optional<Span> paren;  // `(Trait)`
    std::optional<Question> question;
    std::optional<Box<BoundLifetimes>> lifetimes;
    Path path;
};

struct TypeParamBound {
    using Variant = std::variant<TraitBound, Lifetime>;
    Variant v;

    TypeParamBound();
    VORLE_SUM_TYPE_(TypeParamBound)
};

struct Macro {
    Path path;
    Bang bang;
    Delimiter delimiter = Delimiter::Parenthesis;
    Span delim_span = call_site;
    TokenStream tokens;
};

// ---------------------------------------------------------------- types

struct QSelf {
    Lt lt;
    Box<Type> ty;
    std::size_t position = 0;  // number of leading path segments that name the trait
    std::optional<Ident> as_;
    Gt gt;
};

struct TypeArray {
    Span bracket = call_site;
    Box<Type> elem;
    Semi semi;
    Expr len;
};

struct BareFnArg {
    std::vector<Attribute> attrs;
    std::optional<std::pair<Ident, Colon>> name;  // `a:` or `_:`
    Box<Type> ty;
};

struct Abi {
    Ident extern_;
    std::optional<TokenTree> name;  // a literal, or invisible groups around one (`$l:literal`)
};

struct BareVariadic {
    std::vector<Attribute> attrs;
    std::optional<std::pair<Ident, Colon>> name;
    Dot3 dots;
    std::optional<Comma> comma;
};

// The rare parts are boxed: every Type is as large as this, and a deeply
// nested type holds one on the stack per level while it is parsed.
struct TypeBareFn {
    std::optional<Box<BoundLifetimes>> lifetimes;
    std::optional<Ident> unsafe_;
    std::optional<Box<Abi>> abi;
    Ident fn_;
    Span paren = call_site;
    Punctuated<BareFnArg, Comma> inputs;
    std::optional<Box<BareVariadic>> variadic;
    ReturnType output;
};

// An invisible group, as macro substitution makes around `$t:ty`.
struct TypeGroup {
    Span group = call_site;
    Box<Type> elem;
};

struct TypeImplTrait {
    Ident impl_;
    Punctuated<TypeParamBound, Plus> bounds;
};

struct TypeInfer {
    Ident underscore;
};

struct TypeMacro {
    Macro mac;
};

struct TypeNever {
    Bang bang;
};

struct TypeParen {
    Span paren = call_site;
    Box<Type> elem;
};

struct TypePath {
    std::optional<QSelf> qself;
    Path path;
};

struct TypePtr {
    Star star;
    std::optional<Ident> const_;
    std::optional<Ident> mut_;
    Box<Type> elem;
};

struct TypeReference {
    And and_;
    std::optional<Lifetime> lifetime;
    std::optional<Ident> mut_;
    Box<Type> elem;
};

struct TypeSlice {
    Span bracket = call_site;
    Box<Type> elem;
};

struct TypeTraitObject {
    std::optional<Ident> dyn_;
    Punctuated<TypeParamBound, Plus> bounds;
};

struct TypeTuple {
    Span paren = call_site;
    Punctuated<Type, Comma> elems;
};

struct TypeVerbatim {
    TokenStream tokens;
};

struct Type {
    using Variant = std::variant<TypeArray, TypeBareFn, TypeGroup, TypeImplTrait, TypeInfer, TypeMacro, TypeNever,
                                 TypeParen, TypePath, TypePtr, TypeReference, TypeSlice, TypeTraitObject, TypeTuple,
                                 TypeVerbatim>;
    Variant v;

    VORLE_SUM_TYPE_(Type)

    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&v);
    }
    template <class T>
    T* get_if() {
        return std::get_if<T>(&v);
    }

    static Type from_path(Path path);
    static Type from_ident(Ident ident);
};

// ---------------------------------------------------------------- generics

struct AssocType {  // `Item = T`, `Item<'a> = T`
    Ident ident;
    std::optional<AngleBracketedArgs> generics;
    Eq eq;
    Type ty;
};

struct Constraint {  // `Item: Bounds`
    Ident ident;
    std::optional<AngleBracketedArgs> generics;
    Colon colon;
    Punctuated<TypeParamBound, Plus> bounds;
};

struct ConstArg {  // a literal, `-lit` or `{ block }`
    Expr expr;
};

struct GenericArgument {
    using Variant = std::variant<Lifetime, Type, ConstArg, AssocType, Constraint>;
    Variant v;

    GenericArgument();
    VORLE_SUM_TYPE_(GenericArgument)
};

struct LifetimeParam {
    std::vector<Attribute> attrs;
    Lifetime lifetime;
    std::optional<Colon> colon;
    Punctuated<Lifetime, Plus> bounds;
};

struct TypeParam {
    std::vector<Attribute> attrs;
    Ident ident;
    std::optional<Colon> colon;
    Punctuated<TypeParamBound, Plus> bounds;
    std::optional<Eq> eq;
    std::optional<Type> default_;
};

struct ConstParam {
    std::vector<Attribute> attrs;
    Ident const_;
    Ident ident;
    Colon colon;
    Type ty;
    std::optional<Eq> eq;
    std::optional<Expr> default_;
};

struct GenericParam {
    using Variant = std::variant<LifetimeParam, TypeParam, ConstParam>;
    Variant v;

    GenericParam();
    VORLE_SUM_TYPE_(GenericParam)
};

struct PredicateType {
    std::optional<BoundLifetimes> lifetimes;
    Type bounded_ty;
    Colon colon;
    Punctuated<TypeParamBound, Plus> bounds;
};

struct PredicateLifetime {
    Lifetime lifetime;
    Colon colon;
    Punctuated<Lifetime, Plus> bounds;
};

struct WherePredicate {
    using Variant = std::variant<PredicateType, PredicateLifetime>;
    Variant v;

    VORLE_SUM_TYPE_(WherePredicate)

    // `#ty: #bound` with one plain trait bound.
    static WherePredicate bound(Type ty, Path bound);
};

struct WhereClause {
    Ident where_;
    Punctuated<WherePredicate, Comma> predicates;
};

struct Generics {
    std::optional<Lt> lt;
    Punctuated<GenericParam, Comma> params;
    std::optional<Gt> gt;
    std::optional<WhereClause> where_clause;

    // Creates an empty where clause (call-site `where`) when there is none.
    WhereClause& make_where_clause();
};

// Printed forms of generics (print.hpp). Each prints nothing without
// parameters and `<...>` otherwise, whether or not the source had brackets.
struct ImplGenerics {  // bounds, no defaults
    const Generics* generics;
};
struct TypeGenerics {  // names only
    const Generics* generics;
};
struct Turbofish {  // `::<names>`
    const Generics* generics;
};
// The where clause, nothing when absent or empty.
struct WhereClauseOf {
    const Generics* generics;
};

struct SplitGenerics {
    ImplGenerics impl_generics;
    TypeGenerics ty_generics;
    WhereClauseOf where_clause;
};
SplitGenerics split_for_impl(const Generics& g);
inline Turbofish as_turbofish(const TypeGenerics& t) { return Turbofish{t.generics}; }

// ---------------------------------------------------------------- items

struct Visibility {
    enum class Kind { Inherited, Public, Restricted, Group };
    Kind kind = Kind::Inherited;
    Ident pub_;                              // Public, Restricted
    Span paren = call_site;                  // Restricted: `pub(...)`
    std::optional<Ident> in_;                // Restricted: `pub(in path)`
    Path path;                               // Restricted
    Span group = call_site;                  // Group
    std::optional<Box<Visibility>> inner;    // Group: absent when the group is empty
};

struct Field {
    std::vector<Attribute> attrs;
    Visibility vis;
    std::optional<Ident> ident;
    std::optional<Colon> colon;
    Type ty;
};

struct Fields {
    enum class Kind { Named, Unnamed, Unit };
    Kind kind = Kind::Unit;
    Span delim_span = call_site;  // the brace or parenthesis group
    Punctuated<Field, Comma> fields;
};

struct Variant {
    std::vector<Attribute> attrs;
    Ident ident;
    Fields fields;
    std::optional<std::pair<Eq, Expr>> discriminant;
};

struct DataStruct {
    Ident struct_;
    Fields fields;
    std::optional<Semi> semi;
};

struct DataEnum {
    Ident enum_;
    Span brace = call_site;
    Punctuated<Variant, Comma> variants;
};

struct DataUnion {
    Ident union_;
    Fields fields;  // always Named
};

struct DeriveInput {
    std::vector<Attribute> attrs;
    Visibility vis;
    Ident ident;
    Generics generics;
    std::variant<DataStruct, DataEnum, DataUnion> data;
};

// How generated code names a field: its identifier, or its position.
struct Index {
    std::uint32_t index = 0;
    Span span = call_site;
};
struct Member {
    std::variant<Ident, Index> v;
};

}  // namespace syntax

#undef VORLE_SUM_TYPE_
