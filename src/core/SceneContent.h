#pragma once
#include "engine/Ref.h"

#include <string_view>

// Missing scene content is the scene author's to fix, never a reason to crash: the
// action that needs it writes one developer-log error naming the component and the
// field, and does nothing.
class SceneContent {
public:
    // Logs "<component>: <field> is absent".
    static void Missing(std::string_view component, std::string_view field);

    // The target of `ref`, or null after logging it as missing.
    template <class T>
    static T* Require(const Ref<T>& ref, std::string_view component, std::string_view field) {
        T* target = ref.Get();
        if (!target) Missing(component, field);
        return target;
    }

    // Element `index` of `list`, or null after logging it as missing.
    template <class List>
    static auto Element(const List& list, long index, std::string_view component, std::string_view field)
        -> decltype(&list[0]) {
        if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
        MissingElement(component, field, index, list.size());
        return nullptr;
    }

private:
    static void MissingElement(std::string_view component, std::string_view field, long index, size_t size);
};
