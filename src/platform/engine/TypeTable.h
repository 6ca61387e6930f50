#pragma once
#include "Component.h"
#include "FieldTraits.h"
#include "GameObject.h"
#include "TypeInfo.h"

#include <tuple>
#include <type_traits>
#include <utility>

// Declares the type table of T, once, beside the class (in its .cpp):
//
//   static const auto table = TypeTable<Timer>("Timer")
//       .Field("timerText", &Timer::timerText)      // scene field: scenes set it, scenarios read it
//       .Reading("timeLeft", &Timer::timeLeft)      // reading: scenarios read it, scenes don't set it
//       .Operation("StartTimer", &Timer::StartTimer) // callable from bindings and scenarios
//       .Order(-10);                                 // runs before order-0 components in every phase
template <class T>
class TypeTable {
public:
    explicit TypeTable(std::string name) : info(TypeInfo::Register(std::move(name), typeid(T))) {
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            // A hook T does not declare (nor a base between) names Component's own empty one.
            info.hasUpdate = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
            info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;
            info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
        }
    }

    // Fields and operations of `Base`'s table belong to this type too.
    template <class Base>
    TypeTable& Extends() {
        static_assert(std::is_base_of_v<Base, T>);
        info.baseType = typeid(Base);
        return *this;
    }

    TypeTable& Order(int executionOrder) {
        info.executionOrder = executionOrder;
        return *this;
    }

    template <class M, class C>
    TypeTable& Field(std::string name, M C::*member, bool sceneField = true) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldTraits<M>::Name();
        f.sceneField = sceneField;
        f.read = [member](void* o, const Value& v, const ResolveContext& ctx, std::string& error) {
            M value = Self(o)->*member;
            if (!FieldTraits<M>::Read(v, value, ctx, error)) return false;
            Self(o)->*member = std::move(value);
            return true;
        };
        f.write = [member](const void* o) { return FieldTraits<M>::Write(Self(o)->*member); };
        f.address = [member](const void* o) -> const void* { return &(Self(o)->*member); };
        info.fields.push_back(std::move(f));
        return *this;
    }

    // A reading of a reference whose target type may be only declared here (a
    // registry naming components of other subsystems). It reads as the path of the
    // target's object.
    template <class R, class C>
    TypeTable& Reference(std::string name, Ref<R> C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = "reference";
        f.sceneField = false;
        f.read = [](void*, const Value&, const ResolveContext&, std::string& error) {
            error = "read-only";
            return false;
        };
        f.write = [member](const void* o) { return ReferencePath((Self(o)->*member).Untyped()); };
        f.address = [member](const void* o) -> const void* { return &(Self(o)->*member); };
        info.fields.push_back(std::move(f));
        return *this;
    }

    template <class M, class C>
    TypeTable& Reading(std::string name, M C::*member) {
        return Field(std::move(name), member, false);
    }

    // A field behind accessors: `get(const T&) -> M`, `set(T&, M)` (null: read-only).
    // `check(value)` may refuse a value with a message before `set` sees it.
    template <class M>
    TypeTable& Property(std::string name, std::function<M(const T&)> get, std::function<void(T&, M)> set = {},
                        std::function<std::string(const M&)> check = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldTraits<M>::Name();
        f.sceneField = static_cast<bool>(set);
        f.read = [get, set, check](void* o, const Value& v, const ResolveContext& ctx, std::string& error) {
            if (!set) {
                error = "read-only";
                return false;
            }
            M value = get(*Self(o));
            if (!FieldTraits<M>::Read(v, value, ctx, error)) return false;
            if (check) error = check(value);
            if (!error.empty()) return false;
            set(*Self(o), std::move(value));
            return true;
        };
        f.write = [get](const void* o) { return FieldTraits<M>::Write(get(*Self(o))); };
        info.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C, class... A>
    TypeTable& Operation(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        return AddOperation<A...>(std::move(name), [fn](T& self, std::decay_t<A>&... args) { (self.*fn)(args...); });
    }

    template <class R, class C, class... A>
    TypeTable& Operation(std::string name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        return AddOperation<A...>(std::move(name), [fn](T& self, std::decay_t<A>&... args) { (self.*fn)(args...); });
    }

    // An operation written as a lambda taking the object and its arguments.
    template <class... A>
    TypeTable& Action(std::string name, std::function<void(T&, A...)> fn) {
        return AddOperation<A...>(std::move(name), [fn](T& self, std::decay_t<A>&... args) { fn(self, args...); });
    }

private:
    static T* Self(void* o) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(static_cast<Component*>(o));
        } else {
            return static_cast<T*>(o);
        }
    }
    static const T* Self(const void* o) { return Self(const_cast<void*>(o)); }

    template <class... A, class F>
    TypeTable& AddOperation(std::string name, F invoke) {
        OperationInfo op;
        op.name = std::move(name);
        op.arity = sizeof...(A);
        op.call = [invoke](void* o, const std::vector<Value>& args, const ResolveContext& ctx, std::string& error) {
            if (args.size() != sizeof...(A)) {
                error = "takes " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(args.size());
                return false;
            }
            std::tuple<std::decay_t<A>...> values{};
            if (!ReadArgs(values, args, ctx, error, std::index_sequence_for<A...>{})) return false;
            std::apply([&](auto&... unpacked) { invoke(*Self(o), unpacked...); }, values);
            return true;
        };
        info.operations.push_back(std::move(op));
        return *this;
    }

    template <class Tuple, size_t... I>
    static bool ReadArgs(Tuple& values, const std::vector<Value>& args, const ResolveContext& ctx, std::string& error,
                         std::index_sequence<I...>) {
        bool ok = true;
        ((ok = ok && ReadArg(std::get<I>(values), args[I], I, ctx, error)), ...);
        return ok;
    }
    template <class A>
    static bool ReadArg(A& out, const Value& v, size_t index, const ResolveContext& ctx, std::string& error) {
        if (FieldTraits<A>::Read(v, out, ctx, error)) return true;
        error = "argument " + std::to_string(index + 1) + ": " + error;
        return false;
    }

    TypeInfo& info;
};
