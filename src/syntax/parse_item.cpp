// The derive input: attributes, visibility, fields, variants and the item.
#include "syntax/grammar.hpp"

namespace syntax {

namespace {

void parse_attr_contents(Cursor& c, Attribute& attr) {
    attr.path = parse_path(c, PathStyle::Mod);
    // What follows the path is kept as raw tokens; parse_meta gives it a structure only when
    // asked.
    attr.args = c.rest();
}

// Whether an invisible group holds a visibility: nothing, `pub...`, or one
// such group. A type in a group (`$t:ty` as a tuple field) is none.
bool holds_visibility(const Group& outer) {
    const Group* g = &outer;
    // Goes one group deeper only while that group is the sole token. A group around a group around
    // `pub` is a visibility; a group that starts with any other token is not, and neither is
    // `r#pub`, which is a plain name.
    for (;;) {
        const TokenStream& inner = g->inner();
        if (inner.is_empty()) return true;
        const auto* id = std::get_if<Ident>(&inner[0]);
        if (id && !id->raw && id->text == "pub") return true;
        const auto* next = std::get_if<Group>(&inner[0]);
        if (inner.size() != 1 || !next || next->delimiter != Delimiter::None) return false;
        g = next;
    }
}

// Having no visibility is not an error: the cursor stays where it is and `vis` is returned as it
// was created.
Visibility parse_visibility(Cursor& c) {
    Visibility vis;
    if (auto pub = accept_keyword(c, "pub")) {
        vis.kind = Visibility::Kind::Public;
        vis.pub_ = std::move(*pub);
        const Group* g = c.peek_group(Delimiter::Parenthesis);
        if (!g) return vis;
        // The parentheses are read through a second cursor while `c` still stands before them.
        // Only the bump below commits to `pub(...)`; the early return leaves the group for
        // parse_type.
        Cursor in = c.enter(*g);
        if (in.peek_keyword("in")) {
            vis.in_ = parse_any_ident(in);
            vis.path = parse_path(in, PathStyle::Mod);
            in.expect_end();
        } else if (in.remaining() == 1 &&
                   (in.peek_keyword("crate") || in.peek_keyword("self") || in.peek_keyword("super"))) {
            vis.path = Path::from_ident(parse_any_ident(in));
        } else {
            return vis;  // `pub (A, B)`: a public tuple field of a parenthesised type
        }
        c.bump();
        vis.kind = Visibility::Kind::Restricted;
        vis.paren = g->span;
        return vis;
    }
    const Group* g = c.peek_group(Delimiter::None);
    if (!g || !holds_visibility(*g)) return vis;
    DepthGuard guard(c);
    c.bump();
    vis.kind = Visibility::Kind::Group;
    vis.group = g->span;
    Cursor in = c.enter(*g);
    // A `$vis` that matched nothing arrives as an empty group. It is still recorded by its span,
    // with no `inner`.
    if (!in.eof()) {
        vis.inner.emplace(parse_visibility(in));
        in.expect_end();
    }
    return vis;
}

Field parse_field(Cursor& c, bool named) {
    std::vector<Attribute> attrs = parse_outer_attrs(c);
    Visibility vis = parse_visibility(c);
    std::optional<Ident> ident;
    std::optional<Colon> colon;
    // Only braced fields have a name and colon; a tuple field goes from its visibility straight to
    // its type.
    if (named) {
        ident = parse_ident(c);
        colon = parse_op<Colon>(c);
    }
    return Field{std::move(attrs), std::move(vis), std::move(ident), colon, parse_type(c)};
}

// The fields in `g`, the group at the cursor, which is consumed.
Fields parse_fields(Cursor& c, bool named) {
    // The caller must have peeked a group here: on any other token std::get throws
    // std::bad_variant_access, which is not a parse error.
    const Group& g = std::get<Group>(c.bump());
    Fields fields;
    fields.kind = named ? Fields::Kind::Named : Fields::Kind::Unnamed;
    fields.delim_span = g.span;
    Cursor in = c.enter(g);
    fields.fields = parse_punctuated<Comma>(in, at_eof, [named](Cursor& at) { return parse_field(at, named); });
    return fields;
}

Variant parse_variant(Cursor& c) {
    Variant v;
    v.attrs = parse_outer_attrs(c);
    // The compiler rejects a visibility here after expansion, with its own
    // message; it is accepted and not kept.
    parse_visibility(c);
    v.ident = parse_ident(c);
    if (c.peek_group(Delimiter::Brace))
        v.fields = parse_fields(c, true);
    else if (c.peek_group(Delimiter::Parenthesis))
        v.fields = parse_fields(c, false);
    // `false` keeps `>` as an operator: in `A = 8 >> 1, B` the discriminant is `8 >> 1`, ended by
    // the comma.
    if (auto eq = accept_op<Eq>(c)) v.discriminant = std::pair{*eq, parse_expr_tokens(c, false)};
    return v;
}

std::optional<WhereClause> parse_optional_where(Cursor& c) {
    if (!c.peek_keyword("where")) return std::nullopt;
    return parse_where_clause(c);
}

// The where clause precedes the braces of a struct with named fields but follows the parentheses
// of a tuple struct. It is stored in `generics`, which belongs to the item, not to the returned
// body.
DataStruct parse_struct_body(Cursor& c, Ident struct_, Generics& generics) {
    DataStruct s;
    s.struct_ = std::move(struct_);
    generics.where_clause = parse_optional_where(c);
    if (c.peek_group(Delimiter::Brace)) {
        s.fields = parse_fields(c, true);
        return s;
    }
    // Once a where clause has been read, parentheses are no longer allowed, so `struct S<T> where
    // T: A (T);` fails below with the tokens that could still follow.
    if (!generics.where_clause && c.peek_group(Delimiter::Parenthesis)) {
        s.fields = parse_fields(c, false);
        generics.where_clause = parse_optional_where(c);
        if (!c.peek_punct(';')) c.fail(generics.where_clause ? "`;`" : "`where` or `;`");
    } else if (!c.peek_punct(';')) {
        c.fail(generics.where_clause ? "`{` or `;`" : "`where`, `{`, `(` or `;`");
    }
    // Unit and tuple structs meet here, and both branches above have made sure that the `;` is
    // present.
    s.semi = parse_op<Semi>(c);
    return s;
}

DataEnum parse_enum_body(Cursor& c, Ident enum_, Generics& generics) {
    DataEnum e;
    e.enum_ = std::move(enum_);
    generics.where_clause = parse_optional_where(c);
    const Group* g = c.peek_group(Delimiter::Brace);
    // `fail` does not return, so `g` can be dereferenced below.
    if (!g) c.fail("`{`");
    c.bump();
    e.brace = g->span;
    Cursor in = c.enter(*g);
    e.variants = parse_punctuated<Comma>(in, at_eof, parse_variant);
    return e;
}

DataUnion parse_union_body(Cursor& c, Ident union_, Generics& generics) {
    DataUnion u;
    u.union_ = std::move(union_);
    generics.where_clause = parse_optional_where(c);
    if (!c.peek_group(Delimiter::Brace)) c.fail("`{`");
    u.fields = parse_fields(c, true);
    return u;
}

// The order is fixed: attributes, visibility, keyword, name, generics, body. The generics must be
// in place before the body is parsed, because the body parser adds the where clause to them
// through a reference.
DeriveInput parse_item(Cursor& c) {
    DeriveInput item;
    item.attrs = parse_outer_attrs(c);
    item.vis = parse_visibility(c);
    // `union` is a keyword only where an item name follows it.
    bool is_union = c.peek_keyword("union") && c.peek_ident(1);
    if (!c.peek_keyword("struct") && !c.peek_keyword("enum") && !is_union) c.fail("`struct`, `enum` or `union`");
    Ident keyword = parse_any_ident(c);
    item.ident = parse_ident(c);
    item.generics = parse_generics(c);
    // The keyword is moved only inside the chosen branch, after the comparisons. The last branch
    // can only be `union`, as the check above let nothing else through.
    if (keyword.text == "struct")
        item.data.emplace<DataStruct>(parse_struct_body(c, std::move(keyword), item.generics));
    else if (keyword.text == "enum")
        item.data.emplace<DataEnum>(parse_enum_body(c, std::move(keyword), item.generics));
    else
        item.data.emplace<DataUnion>(parse_union_body(c, std::move(keyword), item.generics));
    return item;
}

}  // namespace

std::vector<Attribute> parse_outer_attrs(Cursor& c) {
    std::vector<Attribute> attrs;
    // Both tokens must match before anything is consumed, so `#![...]` ends the loop with the
    // cursor still on its `#`.
    while (c.peek_punct('#') && c.peek_group(Delimiter::Bracket, 1)) {
        Attribute attr;
        attr.pound = parse_op<Pound>(c);
        const Group& g = std::get<Group>(c.bump());
        attr.bracket = g.span;
        Cursor in = c.enter(g);
        const Group* grouped = in.peek_group(Delimiter::None);
        // For `#[$m]` with `$m:meta` the group holds the whole contents, and its span is kept in
        // `group`. When more tokens follow, as in `#[$p = "x"]`, the group is only the path, and
        // parse_path opens it.
        if (grouped && in.remaining() == 1) {
            in.bump();
            attr.group = grouped->span;
            Cursor inner = in.enter(*grouped);
            parse_attr_contents(inner, attr);
        } else {
            parse_attr_contents(in, attr);
        }
        attrs.push_back(std::move(attr));
    }
    return attrs;
}

Result<DeriveInput> parse_derive_input(const TokenStream& ts) { return run_parser(ts, call_site, parse_item); }

}  // namespace syntax
