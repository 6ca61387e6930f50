#pragma once
#include "TypeKey.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

class Component;

// What one concrete component class is: it answers "is this a T?" for any T, working
// each answer out once with a dynamic_cast and reading it from then on, so that
// looking a component up by type costs no cast.
class ComponentClass {
public:
    // The class of `component`'s dynamic type, made on first use. Lives for the process.
    static ComponentClass& Of(const std::type_info& type);

    template <class T>
    bool Is(const Component& component) {
        const int key = TypeKey::Of<T>();
        if (static_cast<size_t>(key) < verdicts.size() && verdicts[key] != Verdict::Unknown) {
            return verdicts[key] == Verdict::Yes;
        }
        return Learn(key, dynamic_cast<const T*>(&component) != nullptr);
    }

private:
    enum class Verdict : signed char {
        Unknown,
        No,
        Yes
    };
    bool Learn(int key, bool answer);
    std::vector<Verdict> verdicts;  // by TypeKey
};
