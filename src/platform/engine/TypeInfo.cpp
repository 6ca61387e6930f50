/*
 * Keeps one process-wide registry of type tables and answers lookups by name, by C++ type or by
 * the address of a field. The map by name owns the tables; the map by type only points at them. A
 * table stores its base as a type id that is resolved at each lookup, so a derived type may
 * register before its base.
 */
#include "TypeInfo.h"

#include <cassert>
#include <map>

namespace {
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

// Built on the first call, so tables declared as static objects in different source files can
// register during start-up in whatever order those files are initialised.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

TypeInfo& TypeInfo::Register(std::string name, std::type_index type) {
    Registry& r = GetRegistry();
    assert(!r.byName.count(name) && "each type table is declared once");
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Moving the unique_ptr into the map leaves the table at the same address, so this pointer and
    // the returned reference stay valid.
    TypeInfo* raw = info.get();
    r.byName.emplace(std::move(name), std::move(info));
    r.byType[type] = raw;
    return *raw;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    Registry& r = GetRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeInfo::ForComponent(std::type_index type) {
    Registry& r = GetRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : GetRegistry().byName) all.push_back(info.get());
    return all;
}

const TypeInfo* TypeInfo::Base() const {
    // A base whose table is not registered also gives null, which ends a walk up the chain there.
    return baseType == std::type_index(typeid(void)) ? nullptr : ForComponent(baseType);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // The nearest table wins: a field declared here hides a base's field of the same name.
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (auto& f : t->fields) {
            if (f.name == fieldName) return &f;
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (auto& op : t->operations) {
            if (op.name == operationName) return &op;
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        if (t->name == typeName) return true;
    }
    return false;
}

std::string_view TypeInfo::FieldNameAt(const void* object, const void* field) const {
    for (const TypeInfo* t = this; t; t = t->Base()) {
        for (auto& f : t->fields) {
            if (f.address && f.address(object) == field) return f.name;
        }
    }
    return {};
}
