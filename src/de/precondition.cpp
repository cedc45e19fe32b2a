/*
 * Works out which lifetime an impl deserializes with and rejects containers for which none can be
 * generated. The lifetimes borrowed by the fields become bounds on `'de`, unless one is `'static`,
 * which then replaces `'de` altogether.
 */
#include "de/precondition.hpp"


namespace de {

syntax::Lifetime BorrowedLifetimes::de_lifetime() const {
    return syntax::Lifetime::from_text(kind == Kind::Static ? "'static" : "'de");
}

// Borrowing `'a` and `'b` gives `'de: 'a + 'b`; with nothing borrowed it is a bare `'de` without
// the colon. `'static` needs no declaration, hence the empty result.
std::optional<syntax::LifetimeParam> BorrowedLifetimes::de_lifetime_def() const {
    if (kind == Kind::Static) return std::nullopt;
    syntax::LifetimeParam def{{}, de_lifetime(), std::nullopt, {}};
    if (!lifetimes.empty()) def.colon = syntax::Colon{};
    for (const auto& l : lifetimes) def.bounds.push(l);
    return def;
}

BorrowedLifetimes borrowed_lifetimes(const internals::ast::Container& cont) {
    BorrowedLifetimes out;
    for (const auto* field : cont.data.all_fields())
        if (!field->attrs.skip_deserializing())
            out.lifetimes.insert(field->attrs.borrowed_lifetimes().begin(), field->attrs.borrowed_lifetimes().end());
    for (const auto& l : out.lifetimes) {
        if (l.to_string() == "'static") {
            // Once `'static` is found the other lifetimes no longer matter. The loop must stop
            // right after the clear, which invalidates its iterators.
            out.kind = BorrowedLifetimes::Kind::Static;
            out.lifetimes.clear();
            break;
        }
    }
    return out;
}

// Both checks run, so one container can report two errors.
void precondition(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont) {
    precondition_sized(cx, cont);
    precondition_no_de_lifetime(cx, cont);
}

void precondition_sized(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont) {
    // Returning on an empty field list also protects the `back()` call below. Only the last field
    // is examined, since Rust allows an unsized field nowhere else.
    if (cont.data.is_enum() || cont.data.fields.empty()) return;
    if (internals::ungroup(cont.data.fields.back().syntax->ty).get_if<syntax::TypeSlice>())
        cx.error_spanned_by(*cont.syntax, "cannot deserialize a dynamically sized struct");
}

void precondition_no_de_lifetime(const internals::ctxt::Ctxt& cx, const internals::ast::Container& cont) {
    // With `'static` the impl declares no `'de`, so a parameter of that name cannot clash.
    if (borrowed_lifetimes(cont).kind == BorrowedLifetimes::Kind::Static) return;
    for (const auto& p : cont.generics->params) {
        const auto* l = std::get_if<syntax::LifetimeParam>(&p.v);
        if (l && l->lifetime.to_string() == "'de") {
            cx.error_spanned_by(l->lifetime, "cannot deserialize when there is a lifetime parameter called 'de");
            return;
        }
    }
}

}  // namespace de
