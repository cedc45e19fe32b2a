/*
 * Turns the keys shared by several attribute readers into holder values, one small group of
 * holders per family: rename rules, bounds, names and custom functions. Each read method parses
 * first and touches its holders only on success, so a bad value leaves earlier ones intact. The
 * serialize and deserialize sides are held apart, and the get methods empty the holders, so they
 * are called once, after all reading.
 */
#include "internals/attr_keys.hpp"

#include "internals/debug_str.hpp"

namespace internals::attr {

namespace sym = internals::symbol;

namespace {

// An unknown rule is recorded over its string.
std::optional<case_::RenameRule> get_rename_rule(const ctxt::Ctxt& cx, const syntax::Lit& s) {
    auto rule = case_::RenameRule::from_str(s.value);
    if (!rule) cx.error_spanned_by(s, "unknown rename rule for #[vorle(rename_all = " + debug_str(s.value) + ")]");
    return rule;
}

// The added `::` and segment carry the call-site span.
syntax::ExprPath with_segment(syntax::ExprPath path, std::string_view segment) {
    // `with = "a::b"` becomes `a::b::serialize` on one side and `a::b::deserialize` on the other.
    path.path.segments.push(syntax::PathSegment{syntax::make_ident(segment), {}});
    return path;
}

}  // namespace

void RenameAllHolders::read(const syntax::MetaNameValue& m) {
    auto s = get_lit_str(cx, sym::RENAME_ALL, m.lit);
    if (!s) return;
    // The rule is looked up once for both sides, so an unknown one is recorded once.
    if (auto rule = get_rename_rule(cx, *s)) {
        ser.set(m.path, *rule);
        de.set(m.path, *rule);
    }
}

void RenameAllHolders::read(const syntax::MetaList& m) {
    auto rules = get_renames(cx, sym::RENAME_ALL, m.nested);
    if (!rules) return;
    // The sides are independent: an unknown serialize rule does not stop a valid deserialize rule
    // from being stored.
    if (rules->ser) ser.set_opt(m.path, get_rename_rule(cx, *rules->ser));
    if (rules->de) de.set_opt(m.path, get_rename_rule(cx, *rules->de));
}

RenameRulePair RenameAllHolders::get() {
    return RenameRulePair{ser.get().value_or(case_::RenameRule::None), de.get().value_or(case_::RenameRule::None)};
}

void BoundHolders::read(const syntax::MetaNameValue& m) {
    if (auto where = parse_lit_into_where(cx, sym::BOUND, sym::BOUND, m.lit)) {
        // Copied for the first side and moved into the second; swapping the two would store a
        // moved-from list.
        ser.set(m.path, *where);
        de.set(m.path, std::move(*where));
    }
}

void BoundHolders::read(const syntax::MetaList& m) {
    if (auto where = get_where_predicates(cx, m.nested)) {
        ser.set_opt(m.path, std::move(where->ser));
        de.set_opt(m.path, std::move(where->de));
    }
}

void NameHolders::read_rename(const syntax::MetaNameValue& m) {
    auto s = get_lit_str(cx, sym::RENAME, m.lit);
    if (!s) return;
    ser.set(m.path, s->value);
    // Only the serialize holder reports a repeated `rename`. After `rename = "a", rename = "b"`
    // both names are "a", one duplicate is recorded, and the aliases hold "a" and "b".
    de.set_if_none(s->value);
    aliases.insert(m.path, s->value);
}

void NameHolders::read_rename(const syntax::MetaList& m) {
    auto names = get_multiple_renames(cx, m.nested);
    if (!names) return;
    if (names->ser) ser.set(m.path, names->ser->value);
    // Several deserialize names are allowed: the first becomes the name, and all of them, the
    // first included, become aliases.
    for (const auto& name : names->de) {
        de.set_if_none(name.value);
        aliases.insert(m.path, name.value);
    }
}

void NameHolders::read_alias(const syntax::MetaNameValue& m) {
    // The deserialize holder is left alone, so an alias adds an accepted name without replacing
    // the field's own.
    if (auto s = get_lit_str(cx, sym::ALIAS, m.lit)) aliases.insert(m.path, s->value);
}

Name NameHolders::get(std::string source_name) {
    return Name::from_attrs(std::move(source_name), std::move(ser), std::move(de), std::move(aliases));
}

void WithHolders::read_with(const syntax::MetaNameValue& m) {
    if (auto path = parse_lit_into_expr_path(cx, sym::WITH, m.lit)) {
        // `with` fills both holders, so a later `serialize_with` is a duplicate and the path from
        // `with` stays.
        ser.set(m.path, with_segment(*path, "serialize"));
        de.set(m.path, with_segment(std::move(*path), "deserialize"));
    }
}

void WithHolders::read_serialize_with(const syntax::MetaNameValue& m) {
    ser.set_opt(m.path, parse_lit_into_expr_path(cx, sym::SERIALIZE_WITH, m.lit));
}

void WithHolders::read_deserialize_with(const syntax::MetaNameValue& m) {
    de.set_opt(m.path, parse_lit_into_expr_path(cx, sym::DESERIALIZE_WITH, m.lit));
}

}  // namespace internals::attr
