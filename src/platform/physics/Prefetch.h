#pragma once
// Asking for memory before it is read. Internal to physics/.
#include <cstddef>

// Starts bringing the `bytes` from `address` into the caches without waiting for them:
// a loop over thousands of bodies, each scattered on the heap, then finds the next
// ones' memory already there instead of missing on it one body after another.
inline void Prefetch(const void* address, std::size_t bytes) {
    constexpr std::size_t line = 64;
    if (!address) return;
    const char* first = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += line) __builtin_prefetch(first + offset);
}

template <class T>
void Prefetch(const T* object) {
    Prefetch(object, sizeof(T));
}
