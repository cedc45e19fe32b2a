// Running code on a thread with a stack of a given size, for the tests that
// check that deep input cannot exhaust the stack.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace test {

// Runs `f` on a new thread whose stack holds `bytes` and waits for it;
// false when no such thread can be made. Running out of that stack crashes
// the test program.
inline bool run_with_stack(std::size_t bytes, const std::function<void()>& f) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    bool ok = pthread_attr_setstacksize(&attr, bytes) == 0;
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ok = ok && pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&f)) == 0;
    pthread_attr_destroy(&attr);
    return ok && pthread_join(thread, nullptr) == 0;
}

}  // namespace test
