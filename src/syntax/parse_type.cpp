// Types and trait bounds. The helpers for each kind of type stay out of
// line (`noinline`): inlined into parse_type, their temporaries would enlarge
// every frame of a deeply nested type, and with it the stack that max_depth
// levels need.
#include "syntax/grammar.hpp"
#include "syntax/lit.hpp"

namespace syntax {

namespace {

bool peek_bare_fn_start(const Cursor& c) {
    return c.peek_keyword("fn") || c.peek_keyword("unsafe") || c.peek_keyword("extern");
}

// The bounds of `dyn` and `impl`: at least one.
Punctuated<TypeParamBound, Plus> parse_type_bounds(Cursor& c, bool allow_plus,
                                                   std::optional<TypeParamBound> first = std::nullopt) {
    Punctuated<TypeParamBound, Plus> bounds;
    // A caller that has already consumed the first bound passes it as `first`; parse_bound runs
    // only when there is none, and then it makes an empty list an error.
    bounds.items.push_back(first ? std::move(*first) : parse_bound(c));
    while (allow_plus && peek_op<Plus>(c)) {
        bounds.puncts.push_back(parse_op<Plus>(c));
        // A trailing `+` is accepted and kept in `puncts`. With allow_plus false the loop never
        // starts, and the `+` is left to the caller.
        if (!peek_bound_start(c)) break;
        bounds.items.push_back(parse_bound(c));
    }
    return bounds;
}

// `$l:literal` holding a string, as an ABI name.
bool peek_grouped_str(const Cursor& c) {
    if (!c.peek_group(Delimiter::None)) return false;
    // Converts the token without consuming it, so the caller can still take the group whole.
    auto lit = lit_from_token(*c.peek());
    return lit && lit->kind == LitKind::Str;
}

// The path of a type that is a plain path, also in invisible groups
// (`$p:path`), which the path then keeps.
std::optional<Path> bound_path(Type ty) {
    std::vector<Span> groups;
    while (auto* g = ty.get_if<TypeGroup>()) {
        groups.push_back(g->group);
        // The element is moved out to a local first: it is owned by the group inside `ty`, which
        // the assignment to `ty` destroys.
        Type elem = std::move(*g->elem);
        ty = std::move(elem);
    }
    auto* tp = ty.get_if<TypePath>();
    if (!tp || tp->qself) return std::nullopt;
    // The groups were collected from the outside in, so they go in front of those the path already
    // had, which lie deeper.
    tp->path.groups.insert(tp->path.groups.begin(), groups.begin(), groups.end());
    return std::move(tp->path);
}

Type bare_trait_object(Cursor& c, TraitBound first) {
    return Type{TypeTraitObject{std::nullopt, parse_type_bounds(c, true, TypeParamBound{std::move(first)})}};
}

[[gnu::noinline]] Type parse_group_type(Cursor& c) {
    // The span must be taken before parse_inside moves past the group.
    Span span = c.span();
    return Type{TypeGroup{span, parse_inside(c, [](Cursor& in) { return parse_type(in); })}};
}

// `()`, `(T)`, `(T,)`, `(A, B)`; `(Trait) + Send` is a trait object.
[[gnu::noinline]] Type parse_paren_or_tuple(Cursor& c, bool allow_plus) {
    // From here `in` reads the contents and `c` stands after the parentheses, which is where a `+`
    // would make this a trait object.
    const Group& g = std::get<Group>(c.bump());
    Cursor in = c.enter(g);
    TypeTuple tuple;
    tuple.paren = g.span;
    if (in.eof()) return Type{std::move(tuple)};
    Type first = parse_type(in);
    if (in.eof()) {
        if (allow_plus && peek_op<Plus>(c)) {
            // `first` is passed as a copy because it may still be needed: for `(&T) + Send` there
            // is no plain path, so the result is the parenthesised type and the `+` stays unread.
            if (auto path = bound_path(first)) {
                TraitBound bound;
                bound.paren = g.span;
                bound.path = std::move(*path);
                return bare_trait_object(c, std::move(bound));
            }
        }
        return Type{TypeParen{g.span, std::move(first)}};
    }
    // The contents did not end after one type, so this is a tuple and a comma must follow. `(T,)`
    // gives one element and one punct, which sets it apart from `(T)`.
    tuple.elems.items.push_back(std::move(first));
    while (!in.eof()) {
        tuple.elems.puncts.push_back(parse_op<Comma>(in));
        if (in.eof()) break;
        tuple.elems.items.push_back(parse_type(in));
    }
    return Type{std::move(tuple)};
}

[[gnu::noinline]] Type parse_slice_or_array(Cursor& c) {
    const Group& g = std::get<Group>(c.bump());
    Cursor in = c.enter(g);
    Type elem = parse_type(in);
    // The end of the group after the element means a slice; otherwise `;` and a length must
    // follow. The length is kept as raw tokens, so an empty one has to be rejected here, before
    // `rest` is taken.
    if (in.eof()) return Type{TypeSlice{g.span, std::move(elem)}};
    Semi semi = parse_op<Semi>(in);
    if (in.eof()) in.fail("array length");
    return Type{TypeArray{g.span, std::move(elem), semi, Expr{in.rest()}}};
}

[[gnu::noinline]] Type parse_ptr(Cursor& c) {
    Star star = parse_op<Star>(c);
    std::optional<Ident> const_ = accept_keyword(c, "const");
    std::optional<Ident> mut_;
    // `mut` is tried only without `const`, so exactly one of the two is set when the check below
    // passes.
    if (!const_) mut_ = accept_keyword(c, "mut");
    if (!const_ && !mut_) c.fail("`const` or `mut`");
    return Type{TypePtr{star, std::move(const_), std::move(mut_), parse_type(c, false)}};
}

[[gnu::noinline]] Type parse_reference(Cursor& c) {
    And and_ = parse_op<And>(c);
    std::optional<Lifetime> lifetime;
    if (c.peek_lifetime()) lifetime = parse_lifetime(c);
    std::optional<Ident> mut_ = accept_keyword(c, "mut");
    // `false` binds the reference tighter than `+`: `&dyn A + B` ends after `dyn A`, and the `+ B`
    // is left to the caller. Raw pointers do the same.
    return Type{TypeReference{and_, std::move(lifetime), std::move(mut_), parse_type(c, false)}};
}

// Looks two tokens ahead and consumes nothing unless both a name and a colon are there, so an
// unnamed argument is left whole for parse_type. `_` is let through although it counts as a
// keyword.
std::optional<std::pair<Ident, Colon>> parse_fn_arg_name(Cursor& c) {
    const Ident* id = c.peek_ident();
    if (!id || (!id->raw && is_keyword(id->text) && id->text != "_") || !c.peek_colon(1)) return std::nullopt;
    Ident name = parse_any_ident(c);
    return std::pair{std::move(name), parse_op<Colon>(c)};
}

// The qualifiers are read in the fixed order `unsafe`, `extern`, `fn`. A leading `for<'a>` has
// already been consumed by parse_for_type and comes in as `lifetimes`.
[[gnu::noinline]] Type parse_bare_fn(Cursor& c, std::optional<BoundLifetimes> lifetimes) {
    TypeBareFn f;
    if (lifetimes) f.lifetimes.emplace(std::move(*lifetimes));
    f.unsafe_ = accept_keyword(c, "unsafe");
    if (auto extern_ = accept_keyword(c, "extern")) {
        Abi abi{std::move(*extern_), std::nullopt};
        // The name is optional: a plain `extern fn()` leaves it empty. A grouped string is stored
        // as the group token itself.
        if (c.peek_literal() || peek_grouped_str(c)) abi.name.emplace(c.bump());
        f.abi.emplace(std::move(abi));
    }
    f.fn_ = parse_keyword(c, "fn");
    const Group* g = c.peek_group(Delimiter::Parenthesis);
    if (!g) c.fail("`(`");
    c.bump();
    f.paren = g->span;
    Cursor in = c.enter(*g);
    while (!in.eof()) {
        std::vector<Attribute> attrs = parse_outer_attrs(in);
        auto name = parse_fn_arg_name(in);
        // Attributes and name are read before it is known whether a type or `...` follows, so
        // `args: ...` keeps its name. The variadic must come last, with at most one comma after
        // it.
        if (peek_op<Dot3>(in)) {
            Dot3 dots = parse_op<Dot3>(in);
            f.variadic.emplace(BareVariadic{std::move(attrs), std::move(name), dots, accept_op<Comma>(in)});
            in.expect_end();
            break;
        }
        f.inputs.items.push_back(BareFnArg{std::move(attrs), std::move(name), parse_type(in)});
        // An argument without a comma must be the last; after a trailing comma the loop condition
        // ends the list.
        if (in.eof()) break;
        f.inputs.puncts.push_back(parse_op<Comma>(in));
    }
    f.output = parse_return_type(c);
    return Type{std::move(f)};
}

// A path, a macro invocation `m!(...)`, or the first bound of a trait object
// written without `dyn`.
[[gnu::noinline]] Type parse_path_type(Cursor& c, bool allow_plus) {
    Path path = parse_path(c, PathStyle::Type);
    // Looks past the `!` at offset 1 before anything is consumed. Only a visible delimiter makes
    // this a macro call; an invisible group after `!` does not.
    const Group* g = c.peek_group(1);
    if (peek_op<Bang>(c) && g && g->delimiter != Delimiter::None) {
        bool plain = true;
        // A type path may have arguments on any segment, but a macro path may have none, so each
        // segment is checked once the `!` shows which it is.
        for (const auto& seg : path.segments) plain = plain && std::holds_alternative<std::monostate>(seg.arguments);
        if (!plain) c.fail("a path without generic arguments before `!`");
        Bang bang = parse_op<Bang>(c);
        c.bump();
        return Type{TypeMacro{Macro{std::move(path), bang, g->delimiter, g->span, g->inner()}}};
    }
    // In `A + B` the path read so far becomes the first bound of a trait object without `dyn`.
    // Where `+` is not allowed, as after `&`, the type is just `A`.
    if (allow_plus && peek_op<Plus>(c)) {
        TraitBound bound;
        bound.path = std::move(path);
        return bare_trait_object(c, std::move(bound));
    }
    return Type{TypePath{std::nullopt, std::move(path)}};
}

// `for<'a>` starts a function pointer or a trait object without `dyn`.
[[gnu::noinline]] Type parse_for_type(Cursor& c, bool allow_plus) {
    BoundLifetimes lifetimes = parse_bound_lifetimes(c);
    if (peek_bare_fn_start(c)) return parse_bare_fn(c, std::move(lifetimes));
    TraitBound bound;
    bound.lifetimes.emplace(std::move(lifetimes));
    bound.path = parse_path(c, PathStyle::Type);
    // The result is a trait object even with a single bound: `for<'a> Tr<'a>` cannot be a plain
    // path type, which has no place for the lifetimes.
    return Type{TypeTraitObject{std::nullopt, parse_type_bounds(c, allow_plus, TypeParamBound{std::move(bound)})}};
}

TraitBound parse_trait_bound(Cursor& c) {
    TraitBound bound;
    // The `?` comes before `for<...>`, as in `?for<'a> Tr<'a>`.
    bound.question = accept_op<Question>(c);
    if (peek_bound_lifetimes(c)) bound.lifetimes.emplace(parse_bound_lifetimes(c));
    bound.path = parse_path(c, PathStyle::Type);
    return bound;
}

}  // namespace

// Picks the kind of type from its first tokens without backtracking. Nested types come back
// through here, so the guard on entry bounds the recursion. allow_plus tells whether a following
// `+` may extend this type or belongs to what encloses it.
Type parse_type(Cursor& c, bool allow_plus) {
    DepthGuard guard(c);
    if (const Group* g = c.peek_group()) {
        switch (g->delimiter) {
            case Delimiter::None: return parse_group_type(c);
            case Delimiter::Parenthesis: return parse_paren_or_tuple(c, allow_plus);
            case Delimiter::Bracket: return parse_slice_or_array(c);
            case Delimiter::Brace: c.fail("type");
        }
    }
    if (const Punct* p = c.peek_punct()) {
        switch (p->ch) {
            case '!': return Type{TypeNever{parse_op<Bang>(c)}};
            case '*': return parse_ptr(c);
            case '&': return parse_reference(c);
            case '<': {
                auto [qself, path] = parse_qpath(c, PathStyle::Type);
                return Type{TypePath{std::move(qself), std::move(path)}};
            }
            case ':':
                // A single `:` starts no type and falls out to the failure below; `::` begins a
                // path such as `::a::B`.
                if (c.peek_op("::")) return parse_path_type(c, allow_plus);
                break;
            default: break;
        }
        c.fail("type");
    }
    if (c.peek_keyword("_")) return Type{TypeInfer{parse_any_ident(c)}};
    if (peek_bare_fn_start(c)) return parse_bare_fn(c, std::nullopt);
    if (peek_bound_lifetimes(c)) return parse_for_type(c, allow_plus);
    if (c.peek_keyword("impl")) {
        Ident impl_ = parse_any_ident(c);
        return Type{TypeImplTrait{std::move(impl_), parse_type_bounds(c, allow_plus)}};
    }
    if (c.peek_keyword("dyn")) {
        Ident dyn_ = parse_any_ident(c);
        return Type{TypeTraitObject{std::move(dyn_), parse_type_bounds(c, allow_plus)}};
    }
    // Comes after the keyword forms, so what remains is a name, a raw identifier or one of the
    // path keywords such as `Self`.
    if (peek_segment_ident(c)) return parse_path_type(c, allow_plus);
    c.fail("type");
}

// Must cover each token that parse_bound accepts as a start: the bound loops use it to decide
// whether to go on, and a form left out here would silently end the list early.
bool peek_bound_start(const Cursor& c) {
    return c.peek_punct('?') || c.peek_group(Delimiter::Parenthesis) || c.peek_group(Delimiter::None) ||
           c.peek_lifetime() || c.peek_keyword("for") || c.peek_op("::") || peek_segment_ident(c);
}

TypeParamBound parse_bound(Cursor& c) {
    DepthGuard guard(c);
    if (c.peek_lifetime()) return {parse_lifetime(c)};
    if (c.peek_group(Delimiter::Parenthesis)) {
        Span paren = c.span();
        // The contents are read as a trait bound, so `(?Tr)` is accepted but a lifetime in
        // parentheses is not.
        TraitBound bound = parse_inside(c, parse_trait_bound);
        bound.paren = paren;
        return {std::move(bound)};
    }
    return {parse_trait_bound(c)};
}

// Unlike the bounds of `dyn` and `impl`, this list may be empty, as in `T:`. `A + B +` gives two
// items and two puncts, the last `+` being a trailing one.
Punctuated<TypeParamBound, Plus> parse_bound_list(Cursor& c) {
    Punctuated<TypeParamBound, Plus> bounds;
    while (peek_bound_start(c)) {
        bounds.items.push_back(parse_bound(c));
        if (!peek_op<Plus>(c)) break;
        bounds.puncts.push_back(parse_op<Plus>(c));
    }
    return bounds;
}

Result<Type> parse_type(const TokenStream& ts) {
    return run_parser(ts, call_site, [](Cursor& c) { return parse_type(c); });
}

}  // namespace syntax
