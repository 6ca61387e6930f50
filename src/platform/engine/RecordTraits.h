#pragma once
#include "FieldTraits.h"
#include "TypeInfo.h"

#include <string>

// A plain record (a struct with a type table of its own, `TypeTable<Record>("Name")`)
// as a scene field: a JSON object whose keys are the record's fields, each read as
// its own type reads. Keys left out keep the record's defaults; an unknown key, or a
// value that does not fit, refuses the whole record. Make a record usable with
//   template <> struct FieldTraits<Record> : RecordTraits<Record> {};
template <class Record>
struct RecordTraits {
    static std::string Name() {
        const TypeInfo* info = TypeInfo::ForComponent(typeid(Record));
        return (info ? info->name : std::string("record")) + " record";
    }

    static bool Read(const Value& v, Record& out, const ResolveContext& ctx, std::string& error) {
        const TypeInfo* info = TypeInfo::ForComponent(typeid(Record));
        if (!info || !v.IsMap()) return FieldDetail::Mismatch(v, Name(), error);
        Record record = out;
        const Value::Map& map = v.AsMap();
        for (size_t i = 0; i < map.keys.size(); ++i) {
            const FieldInfo* field = info->FindField(map.keys[i]);
            if (!field || !field->sceneField) {
                error = "unknown field " + map.keys[i] + " of " + Name();
                return false;
            }
            if (!field->read(&record, map.values[i], ctx, error)) {
                error = map.keys[i] + ": " + error;
                return false;
            }
        }
        out = std::move(record);
        return true;
    }

    static Value Write(const Record& in) {
        Value::Map map;
        if (const TypeInfo* info = TypeInfo::ForComponent(typeid(Record))) {
            for (const FieldInfo& field : info->fields) {
                map.keys.push_back(field.name);
                map.values.push_back(field.write(&in));
            }
        }
        return Value(std::move(map));
    }
};
