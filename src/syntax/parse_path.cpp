// Paths, their generic arguments and qualified selves. The argument parsers
// stay out of line for the frame size of the recursion (see parse_type.cpp).
#include "syntax/grammar.hpp"

namespace syntax {

namespace {

// The keywords that may stand as a segment in type and expression paths; others, such as `type`,
// need the raw form there.
bool is_path_keyword(std::string_view text) {
    return text == "self" || text == "super" || text == "crate" || text == "Self";
}

Ident parse_segment_ident(Cursor& c, PathStyle style) {
    // Mod paths skip this check, so `type` is a valid segment in an attribute but not in a type,
    // where it must be written `r#type`.
    if (style != PathStyle::Mod && !peek_segment_ident(c)) c.fail("identifier");
    return parse_any_ident(c);
}

[[gnu::noinline]] ParenthesizedArgs parse_paren_args(Cursor& c) {
    const Group& g = std::get<Group>(c.bump());
    ParenthesizedArgs args;
    args.paren = g.span;
    Cursor in = c.enter(g);
    args.inputs = parse_punctuated<Comma>(in, at_eof, [](Cursor& at) { return parse_type(at); });
    // The return type follows the parentheses, so it is read from `c` and not from `in`: `Fn(A) ->
    // B` has `A` inside the group and `-> B` after it.
    args.output = parse_return_type(c);
    return args;
}

ConstArg const_arg(Cursor& c, std::size_t tokens) {
    ConstArg arg;
    for (std::size_t i = 0; i < tokens; ++i) arg.expr.tokens.push(c.bump());
    return arg;
}

// Tries the forms that one or two tokens can settle first. What is left starts like a type, and
// only the token after that type tells `T`, `Item = T` and `Item: Bound` apart.
[[gnu::noinline]] GenericArgument parse_generic_argument(Cursor& c) {
    if (c.peek_lifetime()) return {parse_lifetime(c)};
    if (c.peek_literal() || c.peek_group(Delimiter::Brace) || c.peek_keyword("true") || c.peek_keyword("false"))
        return {const_arg(c, 1)};
    // A negative number is two tokens, the minus sign and the literal, hence the count of 2.
    if (c.peek_punct('-') && !c.peek_op("->") && c.peek_literal(1)) return {const_arg(c, 2)};
    if (c.peek_group(Delimiter::None)) {
        // A macro fragment: a type when its tokens read as one (`$t:ty`),
        // else a constant (`$n:expr`). Too deep is too deep either way.
        std::size_t start = c.position();
        try {
            return {parse_type(c)};
        } catch (const ParseFailure& failure) {
            if (failure.too_deep) throw;
            // parse_type may have moved the cursor before it failed; without the rewind, const_arg
            // would not take the whole group as its one token.
            c.rewind(start);
            return {const_arg(c, 1)};
        }
    }

    Type ty = parse_type(c);
    bool eq = peek_op<Eq>(c);
    if (!eq && !c.peek_colon()) return {std::move(ty)};
    auto* tp = ty.get_if<TypePath>();
    // Only a single segment with no qualified self and no leading `::` can name an associated
    // item. Any other type is returned as it is, and the `=` or `:` is left to the caller.
    if (!tp || tp->qself || tp->path.leading_colon || tp->path.segments.size() != 1 ||
        std::holds_alternative<ParenthesizedArgs>(tp->path.segments[0].arguments))
        return {std::move(ty)};
    PathSegment& seg = tp->path.segments[0];
    std::optional<AngleBracketedArgs> generics;
    if (auto* a = std::get_if<AngleBracketedArgs>(&seg.arguments)) generics = std::move(*a);
    if (eq) {
        Eq eq_op = parse_op<Eq>(c);
        // For `Iterator<Item = u8>`, `Item` was first read as a type; its one segment now gives
        // the name, `u8` is the type, and arguments as in `Item<'a> = T` move into `generics`.
        return {AssocType{std::move(seg.ident), std::move(generics), eq_op, parse_type(c)}};
    }
    Colon colon = parse_op<Colon>(c);
    return {Constraint{std::move(seg.ident), std::move(generics), colon, parse_bound_list(c)}};
}

PathSegment parse_segment(Cursor& c, PathStyle style) {
    PathSegment seg{parse_segment_ident(c, style), {}};
    if (style == PathStyle::Mod) return seg;
    // `::` takes two tokens, so the `<` is looked for at offset 2. Without it the `::` separates
    // segments and is left for parse_more_segments.
    if (c.peek_op("::") && c.peek_punct('<', 2)) {
        Colon2 colon2 = parse_op<Colon2>(c);
        seg.arguments.emplace<AngleBracketedArgs>(parse_angle_args(c, colon2));
    } else if (style == PathStyle::Type && peek_op<Lt>(c)) {
        seg.arguments.emplace<AngleBracketedArgs>(parse_angle_args(c, std::nullopt));
    } else if (style == PathStyle::Type && c.peek_group(Delimiter::Parenthesis)) {
        seg.arguments.emplace<ParenthesizedArgs>(parse_paren_args(c));
    }
    return seg;
}

void parse_more_segments(Cursor& c, PathStyle style, Path& path) {
    while (c.peek_op("::")) {
        // One `::` is stored for each segment added, so a path that started with one segment has
        // one punct fewer than items.
        path.segments.puncts.push_back(parse_op<Colon2>(c));
        path.segments.items.push_back(parse_segment(c, style));
    }
}

}  // namespace

bool peek_segment_ident(const Cursor& c, std::size_t ahead) {
    const Ident* id = c.peek_ident(ahead);
    return id && (id->raw || !is_keyword(id->text) || is_path_keyword(id->text));
}

Path parse_path(Cursor& c, PathStyle style) {
    if (const Group* g = c.peek_group(Delimiter::None)) {
        DepthGuard guard(c);
        Span span = g->span;
        Path path = parse_inside(c, [style](Cursor& in) { return parse_path(in, style); });
        // As with lifetimes, each level puts its span in front, so the outermost group comes
        // first.
        path.groups.insert(path.groups.begin(), span);
        return path;
    }
    Path path;
    path.leading_colon = accept_op<Colon2>(c);
    path.segments.items.push_back(parse_segment(c, style));
    parse_more_segments(c, style, path);
    return path;
}

std::pair<QSelf, Path> parse_qpath(Cursor& c, PathStyle style) {
    Lt lt = parse_op<Lt>(c);
    Type ty = parse_type(c);
    Path path;
    std::optional<Ident> as_ = accept_keyword(c, "as");
    // The trait is always a type path, even when the whole is an expression path, so `<T as
    // Tr<A>>::f` needs no turbofish inside the angle brackets.
    if (as_) path = parse_path(c, PathStyle::Type);
    Gt gt = parse_op<Gt>(c);
    // The `::` after `>` separates the trait's segments from the rest; with
    // no trait it takes the place of a leading `::`.
    Colon2 colon2 = parse_op<Colon2>(c);
    // Counts the segments that belong to the trait. `<T as a::Tr>::C` gives position 2 and the
    // path `a::Tr::C`; `<T>::C` gives position 0 and the path `::C`. The count must be taken
    // before the next segment is added.
    std::size_t position = path.segments.size();
    if (position == 0)
        path.leading_colon = colon2;
    else
        path.segments.puncts.push_back(colon2);
    path.segments.items.push_back(parse_segment(c, style));
    parse_more_segments(c, style, path);
    return {QSelf{lt, std::move(ty), position, std::move(as_), gt}, std::move(path)};
}

// The caller has already consumed the `::` of a turbofish and passes it in, so that it is kept
// with the arguments.
AngleBracketedArgs parse_angle_args(Cursor& c, std::optional<Colon2> colon2) {
    AngleBracketedArgs args;
    args.colon2 = colon2;
    args.lt = parse_op<Lt>(c);
    args.args = parse_punctuated<Comma>(c, at_gt, parse_generic_argument);
    args.gt = parse_op<Gt>(c);
    return args;
}

ReturnType parse_return_type(Cursor& c) {
    ReturnType ret;
    ret.arrow = accept_op<RArrow>(c);
    // `false` leaves a following `+` to the enclosing bounds: in `F: Fn() -> A + Send`, `Send` is
    // a bound of `F` and not part of the return type.
    if (ret.arrow) ret.ty.emplace(parse_type(c, false));
    return ret;
}

Result<Path> parse_path(const TokenStream& ts) {
    return run_parser(ts, call_site, [](Cursor& c) { return parse_path(c, PathStyle::Type); });
}

Result<ExprPath> parse_expr_path(const TokenStream& ts) {
    return run_parser(ts, call_site, [](Cursor& c) {
        // A leading `<` can only open a qualified self, as an expression path otherwise starts
        // with a segment, `::` or a group.
        if (!peek_op<Lt>(c)) return ExprPath{std::nullopt, parse_path(c, PathStyle::Expr)};
        auto [qself, path] = parse_qpath(c, PathStyle::Expr);
        return ExprPath{std::move(qself), std::move(path)};
    });
}

}  // namespace syntax
