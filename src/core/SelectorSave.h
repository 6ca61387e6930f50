#pragma once
#include <cstdint>
#include <vector>

// The truck lock record, one entry per truck model, indexed like the showroom's
// trucks. Stored as XML text under "SaveSelectorData" (see ObjectSerializer).
struct SelectorSave {
    std::vector<bool> Locked;          // true: the truck must be bought before it can be selected
    std::vector<int32_t> ItemsAmount;  // price of the truck in gold

    bool operator==(const SelectorSave&) const = default;
};
