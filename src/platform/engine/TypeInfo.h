#pragma once
#include "Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class Component;
class ResolveContext;

// Accessors take the object as `void*`: a `Component*` for component tables, the
// object itself for other tables.
//
// One field of a type table. `read` sets the field from a Value (false with `error`
// set when the value does not fit, leaving the field as it was); `write` reads it.
struct FieldInfo {
    std::string name;
    std::string typeName;
    bool sceneField = true;  // false: a reading, not settable from scene files
    std::function<bool(void* object, const Value&, const ResolveContext&, std::string& error)> read;
    std::function<Value(const void* object)> write;
    // Where the field lives in `object`; null for fields behind accessors.
    std::function<const void*(const void* object)> address;
};

// A callable operation of a type table (button bindings, scenario `call`).
struct OperationInfo {
    std::string name;
    size_t arity = 0;
    std::function<bool(void* object, const std::vector<Value>& args, const ResolveContext&, std::string& error)> call;
};

// The table a type declares once, beside its class: its scene fields, readings and
// operations. Scene loading, bindings, scenarios and the validator all use it.
// Declare one with `TypeTable<T>` (TypeTable.h).
class TypeInfo {
public:
    std::string name;
    int executionOrder = 0;
    std::type_index type{typeid(void)};
    std::type_index baseType{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;  // null for types scenes cannot create
    // Whether the type has its own Update, FixedUpdate and LateUpdate: the engine calls
    // each hook only on components whose type has it (true for types it cannot tell).
    bool hasUpdate = true, hasFixedUpdate = true, hasLateUpdate = true;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const TypeInfo* Base() const;
    // Searches this table, then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    bool IsA(std::string_view typeName) const;
    // The name of the field of `object` (an instance of this type) stored at `field`,
    // searching the bases too; empty when no field of the table lives there.
    std::string_view FieldNameAt(const void* object, const void* field) const;

    static TypeInfo& Register(std::string name, std::type_index type);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* ForComponent(std::type_index type);
    static std::vector<const TypeInfo*> All();
};
