// A reference-counted pointer to a value that copies share, as a group's
// token stream is. Stands in for std::shared_ptr, whose header (with C++20's
// ranges) added some 30 MiB and a quarter second to every compiled source.
// The count is atomic, as std::shared_ptr's is.
#pragma once

#include <cstdint>
#include <utility>

namespace syntax {

template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T value) : node_(new Node{std::move(value), 1}) {}
    Shared(const Shared& other) noexcept : node_(other.node_) {
        if (node_) __atomic_fetch_add(&node_->count, 1, __ATOMIC_RELAXED);
    }
    Shared(Shared&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    Shared& operator=(Shared other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~Shared() {
        if (node_ && __atomic_sub_fetch(&node_->count, 1, __ATOMIC_ACQ_REL) == 0) delete node_;
    }

    T* get() const { return node_ ? &node_->value : nullptr; }
    T& operator*() const { return node_->value; }
    T* operator->() const { return &node_->value; }
    explicit operator bool() const { return node_ != nullptr; }
    // The number of owners, 0 when empty.
    long use_count() const { return node_ ? __atomic_load_n(&node_->count, __ATOMIC_RELAXED) : 0; }

private:
    struct Node {
        T value;
        std::uint32_t count;
    };
    Node* node_ = nullptr;
};

}  // namespace syntax
