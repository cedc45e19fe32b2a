// Where the attribute readers keep what they read until they build their
// record. Each holder reports a repeated key itself, so the readers never
// test for repetition: the first value wins and every later one is recorded
// as "duplicate vorle attribute `...`" over its own key.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "internals/ctxt.hpp"
#include "internals/symbol.hpp"
#include "syntax/print.hpp"
#include "syntax/token.hpp"

namespace internals::attr {

inline std::string duplicate_message(symbol::Symbol name) {
    return "duplicate vorle attribute `" + symbol::to_string(name) + "`";
}

// At most one value. `name` is the keyword the duplicate message shows;
// several holders may share one (both sides of `rename`).
template <class T>
class Attr {
public:
    static Attr none(const ctxt::Ctxt& cx, symbol::Symbol name) { return Attr(cx, name); }

    // `key` is printed on every call, before the value is looked at.
    template <class K>
    void set(const K& key, T value) {
        syntax::TokenStream tokens = syntax::tokens_of(key);
        if (value_) {
            cx_->error_spanned_by(tokens, duplicate_message(name_));
            return;
        }
        tokens_ = std::move(tokens);
        value_.emplace(std::move(value));
    }

    template <class K>
    void set_opt(const K& key, std::optional<T> value) {
        if (value) set(key, std::move(*value));
    }

    // Silent either way; the key tokens stay as they are.
    void set_if_none(T value) {
        if (!value_) value_.emplace(std::move(value));
    }

    bool has_value() const { return value_.has_value(); }

    // Consume the holder.
    std::optional<T> get() { return std::exchange(value_, std::nullopt); }
    std::optional<std::pair<syntax::TokenStream, T>> get_with_tokens() {
        if (!value_) return std::nullopt;
        return std::pair{std::move(tokens_), *std::exchange(value_, std::nullopt)};
    }

private:
    Attr(const ctxt::Ctxt& cx, symbol::Symbol name) : cx_(&cx), name_(name) {}

    const ctxt::Ctxt* cx_;
    symbol::Symbol name_;
    syntax::TokenStream tokens_;
    std::optional<T> value_;
};

// A flag: set exactly when the inner holder has a value.
class BoolAttr {
public:
    static BoolAttr none(const ctxt::Ctxt& cx, symbol::Symbol name) { return BoolAttr(Attr<Unit>::none(cx, name)); }

    template <class K>
    void set_true(const K& key) {
        inner_.set(key, Unit{});
    }

    bool get() const { return inner_.has_value(); }

    // Consumes the holder: the key tokens of the first occurrence, when set.
    std::optional<syntax::TokenStream> get_with_tokens() {
        auto got = inner_.get_with_tokens();
        if (!got) return std::nullopt;
        return std::move(got->first);
    }

private:
    struct Unit {};
    explicit BoolAttr(Attr<Unit> inner) : inner_(std::move(inner)) {}

    Attr<Unit> inner_;
};

// Any number of values, in insertion order.
template <class T>
class VecAttr {
public:
    static VecAttr none(const ctxt::Ctxt& cx, symbol::Symbol name) { return VecAttr(cx, name); }

    // Only the second insertion's key is printed and kept: it spans the
    // error of `at_most_one`, however many values follow.
    template <class K>
    void insert(const K& key, T value) {
        if (values_.size() == 1) first_dup_tokens_ = syntax::tokens_of(key);
        values_.push_back(std::move(value));
    }

    // Consumes the holder. Outer nullopt: failure, after recording the
    // duplicate over the second key; otherwise the value, if any.
    std::optional<std::optional<T>> at_most_one() {
        if (values_.size() > 1) {
            cx_->error_spanned_by(first_dup_tokens_, duplicate_message(name_));
            return std::nullopt;
        }
        std::optional<T> one;
        if (!values_.empty()) one.emplace(std::move(values_.front()));
        values_.clear();
        return std::optional<std::optional<T>>(std::in_place, std::move(one));
    }

    // Consumes the holder; repetitions included.
    std::vector<T> get() { return std::exchange(values_, {}); }

private:
    VecAttr(const ctxt::Ctxt& cx, symbol::Symbol name) : cx_(&cx), name_(name) {}

    const ctxt::Ctxt* cx_;
    symbol::Symbol name_;
    syntax::TokenStream first_dup_tokens_;
    std::vector<T> values_;
};

}  // namespace internals::attr
