/*
 * Compiles template text into a tree of nodes and expands that tree into tokens. The constructor
 * lexes the text and passes it to compile(), which sorts it into plain tokens, variables, groups
 * and repetitions; malformed text panics there. expand() then walks the tree with a fresh
 * Expansion, which looks up names among the arguments and appends to the output. Unbound names and
 * lists of unequal length come to light only at that point. repeat() sets the index and the
 * in_repeat flag around its body, and run() reads them when it emits list elements.
 */
#include "syntax/quote.hpp"

#include <algorithm>

#include "panic.hpp"
#include "syntax/lex.hpp"

namespace syntax {

namespace {

using Node = Template::Node;

bool is_punct(const TokenTree& tt, char ch) {
    const auto* p = std::get_if<Punct>(&tt);
    return p != nullptr && p->ch == ch;
}

// Gathers each name once, in order of first use, including names inside nested groups. repeat()
// later searches them for the lists that determine the number of rounds.
void collect_vars(const std::vector<Node>& nodes, std::vector<std::string>& out) {
    for (const auto& n : nodes) {
        if (n.kind == Node::Kind::Var && std::find(out.begin(), out.end(), n.name) == out.end()) out.push_back(n.name);
        if (n.kind == Node::Kind::Group || n.kind == Node::Kind::Repeat) collect_vars(n.children, out);
    }
}

// A punctuation token right before an interpolation no longer precedes the
// character it was lexed against, so it must not claim to be joined to it.
void unjoin_last(std::vector<Node>& nodes) {
    if (nodes.empty() || nodes.back().kind != Node::Kind::Token) return;
    if (auto* p = std::get_if<Punct>(&nodes.back().token)) p->spacing = Spacing::Alone;
}

// Looking one level deep is enough: compile() finishes inner groups first and sets `fixed` on
// those without interpolation, so a group lacking it must contain some.
bool interpolates(const std::vector<Node>& nodes) {
    for (const auto& n : nodes)
        if (n.kind == Node::Kind::Var || n.kind == Node::Kind::Repeat ||
            (n.kind == Node::Kind::Group && !n.fixed))
            return true;
    return false;
}

std::vector<Node> compile(const TokenStream& ts) {
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const TokenTree& tt = ts[i];
        // A `#` at the end of the stream, or before something other than an identifier or a
        // parenthesis group, falls through and becomes a plain token. That is how `#[attr]` passes
        // unchanged.
        if (is_punct(tt, '#') && i + 1 < ts.size()) {
            const TokenTree& next = ts[i + 1];
            if (const auto* id = std::get_if<Ident>(&next)) {
                unjoin_last(nodes);
                Node n;
                n.kind = Node::Kind::Var;
                // A raw identifier gets its prefix back, so the argument for it must be named with
                // `r#` too.
                n.name = id->raw ? "r#" + id->text : id->text;
                nodes.push_back(std::move(n));
                ++i;
                continue;
            }
            const auto* g = std::get_if<Group>(&next);
            if (g != nullptr && g->delimiter == Delimiter::Parenthesis) {
                unjoin_last(nodes);
                Node n;
                n.kind = Node::Kind::Repeat;
                n.children = compile(g->inner());
                // Index of the token after the group. In `#(#a),*` with `#` at 0, the group is at
                // 1, so j starts at 2 on the comma and moves to 3 for the `*`. Setting i to 3 lets
                // the loop go on after the star.
                std::size_t j = i + 2;
                if (j < ts.size() && !is_punct(ts[j], '*')) {
                    n.separator.push_back(ts[j]);
                    // The separator was lexed next to the `*`, which does not appear in the
                    // output, so it must not stay joined.
                    if (auto* p = std::get_if<Punct>(&n.separator.back())) p->spacing = Spacing::Alone;
                    ++j;
                }
                if (j >= ts.size() || !is_punct(ts[j], '*')) panic("template repetition without `*`");
                collect_vars(n.children, n.vars);
                nodes.push_back(std::move(n));
                i = j;
                continue;
            }
        }
        Node n;
        if (const auto* g = std::get_if<Group>(&tt)) {
            n.kind = Node::Kind::Group;
            n.delimiter = g->delimiter;
            n.children = compile(g->inner());
            // The children are kept as well, because an expansion with another span has to rebuild
            // the group from them.
            if (!interpolates(n.children)) n.fixed = tt;
        } else {
            n.token = tt;
        }
        nodes.push_back(std::move(n));
    }
    return nodes;
}

// State of a single expand() call. The initializer_list refers to the caller's array and does not
// own the arguments, so this must not outlive that call.
struct Expansion {
    std::initializer_list<Arg> args;
    Span span;
    std::size_t index = 0;  // the element of the lists inside a repetition
    bool in_repeat = false;

    const Arg& find(const std::string& name) const {
        for (const auto& a : args)
            if (a.name() == name) return a;
        panic("template variable `#" + name + "` is not bound");
    }

    void run(const std::vector<Node>& nodes, TokenStream& out) {
        for (const auto& n : nodes) {
            switch (n.kind) {
                case Node::Kind::Token: {
                    // Copied in place: a copy and a move of a token tree
                    // are each a visit of its alternatives. Template tokens
                    // carry the call site already.
                    TokenTree& tt = out.trees().emplace_back(n.token);
                    if (span != call_site) set_span(tt, span);
                    break;
                }
                case Node::Kind::Var: {
                    const Arg& a = find(n.name);
                    // Outside a repetition the index selects no meaningful element. A value that
                    // is not a list ignores the index and may be used in both places.
                    if (a.is_list() && !in_repeat) panic("template list `#" + n.name + "` used outside a repetition");
                    a.emit(index, out);
                    break;
                }
                case Node::Kind::Group: {
                    // The stored group carries the spans it was lexed with, so it fits call-site
                    // expansions only; otherwise the group is rebuilt to give its tokens the
                    // requested span.
                    if (n.fixed && span == call_site) {
                        out.trees().push_back(*n.fixed);
                        break;
                    }
                    TokenStream inner;
                    inner.reserve(n.children.size());
                    run(n.children, inner);
                    out.push(Group(n.delimiter, std::move(inner), span));
                    break;
                }
                case Node::Kind::Repeat: repeat(n, out); break;
            }
        }
    }

    void repeat(const Node& n, TokenStream& out) {
        // There is one index for the whole expansion, so an inner repetition would overwrite the
        // outer one's position.
        if (in_repeat) panic("nested template repetitions are not supported");
        std::size_t count = 0;
        bool any = false;
        // The first list sets the count and the others must match it. A list of 3 beside a plain
        // value gives 3 rounds with that value repeated; lists of 3 and 2 panic.
        for (const auto& name : n.vars) {
            const Arg& a = find(name);
            if (!a.is_list()) continue;
            if (any && a.len() != count) panic("template lists of different lengths in one repetition");
            count = a.len();
            any = true;
        }
        // Tests for a list, not for a count: an empty list is accepted and produces nothing.
        if (!any) panic("template repetition names no list");
        in_repeat = true;
        for (std::size_t i = 0; i < count; ++i) {
            // Separators go before each round except the first, so none trails. The token is taken
            // by value because its span is changed and it is then moved away.
            if (i > 0)
                for (TokenTree sep : n.separator) {
                    set_span(sep, span);
                    out.push(std::move(sep));
                }
            index = i;
            run(n.children, out);
        }
        // Restores the outside state, so that a list used after the repetition is rejected again.
        in_repeat = false;
        index = 0;
    }
};

}  // namespace

Template::Template(std::string_view text) {
    auto tokens = lex(text);
    if (!tokens) panic("invalid template: " + tokens.error().message);
    nodes_ = compile(*tokens);
}

TokenStream Template::expand(std::initializer_list<Arg> args, Span span) const {
    TokenStream out;
    // Just a starting size; repetitions and interpolated values may add more tokens than there are
    // nodes.
    out.reserve(nodes_.size());
    Expansion{args, span}.run(nodes_, out);
    return out;
}

}  // namespace syntax
