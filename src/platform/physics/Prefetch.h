#pragma once
// Asking for memory before it is read. Internal to physics/.
#include <cstddef>
#include <cstdint>

enum class PrefetchFor {
    reading,
    writing
};

// Starts bringing the `bytes` from `address` into the caches without waiting for them:
// a loop over thousands of bodies, each scattered on the heap, then finds the next
// ones' memory already there instead of missing on it one body after another.
// Memory the loop writes is asked for as such, so the write need not wait either.
inline void Prefetch(const void* address, std::size_t bytes, PrefetchFor use = PrefetchFor::reading) {
    constexpr std::uintptr_t line = 64;
    if (!address || bytes == 0) return;
    const auto first = reinterpret_cast<std::uintptr_t>(address) & ~(line - 1);  // every line the bytes touch
    const auto last = reinterpret_cast<std::uintptr_t>(address) + bytes - 1;
    for (std::uintptr_t at = first; at <= last; at += line) {
        const auto* lineAddress = reinterpret_cast<const void*>(at);
        if (use == PrefetchFor::writing) {
            __builtin_prefetch(lineAddress, 1);
        } else {
            __builtin_prefetch(lineAddress, 0);
        }
    }
}

template <class T>
void Prefetch(const T* object, PrefetchFor use = PrefetchFor::reading) {
    Prefetch(object, sizeof(T), use);
}
