#pragma once
#include <cstddef>

// Length in bytes of the UTF-8 character that starts with `lead` (typed texts show
// whole characters, never half of one).
inline size_t Utf8CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
