/*
 * Collects once per container what the generators read about the value: its self name, path,
 * generics and flags.
 */
#include "ser/parameters.hpp"

#include "ser/precondition.hpp"

namespace ser {

Parameters Parameters::new_(const internals::ast::Container& cont) {
    const syntax::Path* remote = cont.attrs.remote();
    Parameters p;
    p.self_ident = syntax::make_ident(remote ? "__self" : "self");
    p.target_path = remote ? *remote : syntax::Path::from_ident(cont.ident);
    p.generics = build_generics(cont);
    p.is_remote = remote != nullptr;
    p.is_packed = cont.attrs.is_packed();
    return p;
}

// A remote path `a::B` gives B. The path needs at least one segment.
std::string Parameters::type_name() const { return syntax::ident_text(target_path.segments.back().ident); }

}  // namespace ser
