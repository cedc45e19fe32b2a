/*
 * Judges types by their syntax alone: whether a type borrows without being told to, and which
 * lifetimes it mentions. The predicates compare names as written and resolve nothing, so an alias
 * of `str` is not recognized while any type named `Option` with one type argument is. They combine
 * by taking a predicate for the inner type. collect_lifetimes and LifetimeCollector call each
 * other down the type tree, adding to one set that the caller owns.
 */
#include "internals/borrow.hpp"

#include "internals/internals.hpp"

namespace internals::attr {

namespace {

using namespace syntax;

// Leading modules do not matter: `std::borrow::Cow<'a, str>` gives the `Cow` segment.
const PathSegment* last_segment(const Type& ty) {
    const auto* path = ungroup(ty).get_if<TypePath>();
    if (path == nullptr || path->path.segments.empty()) return nullptr;
    return &path->path.segments.back();
}

// The angle-bracketed arguments of the last segment when it is `name`.
const AngleBracketedArgs* last_args_named(const Type& ty, std::string_view name) {
    const PathSegment* seg = last_segment(ty);
    if (seg == nullptr || seg->ident.text != name) return nullptr;
    return std::get_if<AngleBracketedArgs>(&seg->arguments);
}

void collect_path(const Path& path, LifetimeSet& out) {
    // Every segment is searched, not just the last. Parenthesized arguments, as in `Fn(&'a str)`,
    // are passed over.
    for (const auto& seg : path.segments) {
        const auto* args = std::get_if<AngleBracketedArgs>(&seg.arguments);
        if (args == nullptr) continue;
        for (const auto& arg : args->args) {
            if (const auto* lt = std::get_if<Lifetime>(&arg.v)) {
                out.insert(*lt);
            } else if (const auto* t = std::get_if<Type>(&arg.v)) {
                collect_lifetimes(*t, out);
            } else if (const auto* assoc = std::get_if<AssocType>(&arg.v)) {
                collect_lifetimes(assoc->ty, out);
            }
        }
    }
}

// Visitor with one overload per type node that is searched. The generic overload at the end takes
// all other nodes, so a new node with types inside needs its own overload or its lifetimes go
// unnoticed without a compile error.
struct LifetimeCollector {
    LifetimeSet& out;
    void operator()(const TypeSlice& t) const { collect_lifetimes(*t.elem, out); }
    void operator()(const TypeArray& t) const { collect_lifetimes(*t.elem, out); }
    void operator()(const TypePtr& t) const { collect_lifetimes(*t.elem, out); }
    void operator()(const TypeParen& t) const { collect_lifetimes(*t.elem, out); }
    void operator()(const TypeGroup& t) const { collect_lifetimes(*t.elem, out); }
    void operator()(const TypeReference& t) const {
        // A reference without a written lifetime adds nothing itself, but its target is still
        // searched: `&[&'b str]` gives `'b`.
        if (t.lifetime) out.insert(*t.lifetime);
        collect_lifetimes(*t.elem, out);
    }
    void operator()(const TypeTuple& t) const {
        for (const auto& elem : t.elems) collect_lifetimes(elem, out);
    }
    void operator()(const TypePath& t) const {
        // In `<T<'a> as Trait<'b>>::X`, `'a` is found in the self type and `'b` in the path.
        if (t.qself) collect_lifetimes(*t.qself->ty, out);
        collect_path(t.path, out);
    }
    // Bare functions, `impl` and `dyn` bounds, `_`, macros, `!` and verbatim
    // tokens borrow nothing.
    void operator()(const auto&) const {}
};

}  // namespace

// `&'a str` and `Option<&'a [u8]>` qualify. `Option<Option<&'a str>>` does not, because the inner
// test accepts only a reference.
bool is_implicitly_borrowed(const Type& ty) {
    return is_implicitly_borrowed_reference(ty) || is_option(ty, is_implicitly_borrowed_reference);
}

bool is_implicitly_borrowed_reference(const Type& ty) {
    return is_reference(ty, is_str) || is_reference(ty, is_slice_u8);
}

bool is_cow(const Type& ty, TypePredicate elem) {
    const auto* args = last_args_named(ty, "Cow");
    // `Cow<str>` fails here with one argument; the size check also guards the two index accesses
    // below.
    if (args == nullptr || args->args.size() != 2) return false;
    const auto* arg = std::get_if<Type>(&args->args[1].v);
    return std::holds_alternative<Lifetime>(args->args[0].v) && arg != nullptr && elem(*arg);
}

bool is_option(const Type& ty, TypePredicate elem) {
    const auto* args = last_args_named(ty, "Option");
    if (args == nullptr || args->args.size() != 1) return false;
    const auto* arg = std::get_if<Type>(&args->args[0].v);
    return arg != nullptr && elem(*arg);
}

bool is_reference(const Type& ty, TypePredicate elem) {
    const auto* ref = ungroup(ty).get_if<TypeReference>();
    // A `&mut` reference fails whatever it points to.
    return ref != nullptr && !ref->mut_ && elem(*ref->elem);
}

bool is_str(const Type& ty) { return is_primitive_type(ty, "str"); }

bool is_slice_u8(const Type& ty) {
    const auto* slice = ungroup(ty).get_if<TypeSlice>();
    return slice != nullptr && is_primitive_type(*slice->elem, "u8");
}

bool is_primitive_type(const Type& ty, std::string_view name) {
    const auto* path = ungroup(ty).get_if<TypePath>();
    return path != nullptr && !path->qself && is_primitive_path(path->path, name);
}

bool is_primitive_path(const Path& path, std::string_view name) {
    // Only the bare name counts, so `::str` and `core::str` are refused.
    if (path.leading_colon || path.segments.size() != 1) return false;
    const PathSegment& seg = path.segments[0];
    if (seg.ident.text != name) return false;
    // No argument list at all is the usual case; an empty one, `str<>`, is accepted below as well.
    if (std::holds_alternative<std::monostate>(seg.arguments)) return true;
    const auto* args = std::get_if<AngleBracketedArgs>(&seg.arguments);
    return args != nullptr && args->args.empty();
}

void collect_lifetimes(const Type& ty, LifetimeSet& out) { std::visit(LifetimeCollector{out}, ty.v); }

std::optional<LifetimeSet> borrowable_lifetimes(const ctxt::Ctxt& cx, const std::string& name, const syntax::Field& field) {
    LifetimeSet lifetimes;
    collect_lifetimes(field.ty, lifetimes);
    // A type such as `String` mentions no lifetime and is an error, so a returned set holds at
    // least one.
    if (lifetimes.empty()) {
        cx.error_spanned_by(field, "field `" + name + "` has no lifetimes to borrow");
        return std::nullopt;
    }
    return lifetimes;
}

}  // namespace internals::attr
