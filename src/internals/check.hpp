// The semantic checks: combinations of attributes that only the whole model
// shows. They record into the collector and change the model in one way only:
// the single field of a transparent struct is marked.
#pragma once

#include <string>

#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "internals/internals.hpp"

namespace internals::check {

// Runs every check below in this order, each whatever the earlier ones found.
void check(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive);

void check_getter(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_flatten(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_flatten_field(const ctxt::Ctxt& cx, ast::Style style, const ast::Field& field);
void check_identifier(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_variant_skip_attrs(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_internal_tag_field_name_conflict(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_adjacent_tag_conflict(const ctxt::Ctxt& cx, const ast::Container& cont);
void check_transparent(const ctxt::Ctxt& cx, ast::Container& cont, Derive derive);
void check_from_and_try_from(const ctxt::Ctxt& cx, const ast::Container& cont);

// An identifier as the user wrote it, `r#` included.
std::string as_written(const syntax::Ident& ident);
// "`name`" for a named member, "#0" for the first unnamed one.
std::string member_message(const syntax::Member& member);
// Whether the field can be the one field a transparent struct stands for.
bool allow_transparent(const ast::Field& field, Derive derive);

}  // namespace internals::check
