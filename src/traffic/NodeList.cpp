/*
 * Flattens a hierarchy by recursion into one shared output list: each child is appended before its
 * own children are visited.
 */
#include "NodeList.h"

namespace {
void Collect(const GameObject& object, std::vector<Ref<GameObject>>& out) {
    for (const auto& child : object.children()) {
        out.emplace_back(child.get());
        Collect(*child, out);
    }
}
}  // namespace

std::vector<Ref<GameObject>> NodeListOf(const GameObject* parent) {
    std::vector<Ref<GameObject>> nodes;
    if (parent) Collect(*parent, nodes);
    return nodes;
}
