/*
 * Translates JSON text into SceneDef and ObjectDef trees without creating any game object.
 * ParseScene and ParseTemplate open the text as a JsonFile, let a Reader descend through objects,
 * components and children, and finally copy the problems gathered in the JsonFile to the caller's
 * list. A bad member is recorded and reading goes on, so the returned definition can be partial
 * and is to be judged by the errors.
 */
#include "SceneFile.h"

#include "RegularFile.h"

#include "FieldTraits.h"
#include "JsonFile.h"

#include <filesystem>
#include <fstream>

namespace SceneFile {
namespace {

// Layers are bits of a 32-bit mask.
constexpr int maxLayer = 31;

// Accepts whole numbers from 0 to 31: 31 passes, 32 fails the range, and 2.5 fails because the
// cast gives 2. The range is tested before the cast, since converting a double that does not fit
// an int is undefined.
bool IsLayer(const Value& value) {
    return value.IsNumber() && value.AsNumber() >= 0 && value.AsNumber() <= maxLayer &&
           value.AsNumber() == static_cast<int>(value.AsNumber());
}

// Walks the objects of a scene or template file; problems go to the file, named by
// object path and field.
struct Reader {
    // Held by reference: the JsonFile must outlive the Reader, and problems found at any depth
    // collect in it in reading order.
    JsonFile& json;

    // Reads straight into the three consecutive floats of `out`. Callers ignore the result because
    // the problem is already recorded by then.
    bool ReadVec3(const Value& value, const std::string& where, const char* field, glm::vec3& out) {
        std::string error;
        if (!FieldDetail::ReadVector(value, &out[0], 3, error)) {
            json.Fail(where, field, error);
            return false;
        }
        return true;
    }

    ComponentDef ReadComponent(const Value& value, const std::string& where) {
        ComponentDef def;
        const Value* type = value.Find("type");
        if (!type || !type->IsString()) {
            json.Fail(where, "components", "each component needs a \"type\" string");
            return def;
        }
        def.type = type->AsString();
        const Value::Map& members = value.AsMap();
        // Everything except "type" is kept as a raw value in file order. Whether the component
        // type has such a field, and whether the value suits it, is settled later by
        // SceneBuilder::ApplyFields.
        for (size_t i = 0; i < members.keys.size(); ++i) {
            if (members.keys[i] != "type") def.fields.emplace_back(members.keys[i], members.values[i]);
        }
        return def;
    }

    // Reads one object and, by recursion, its children. The name is checked before the other
    // members because their problems are reported under it: a child "Driving" of "/Canvas" gets
    // the path "/Canvas/Driving". Without a usable name the object's other members are not
    // examined, and the problem is filed under the parent's path.
    ObjectDef ReadObject(const Value& value, const std::string& parentPath) {
        ObjectDef def;
        if (!value.IsMap()) {
            json.Fail(parentPath, "objects", "expected an object, got " + value.ToText());
            return def;
        }
        const Value* name = value.Find("name");
        if (!name || !name->IsString() || name->AsString().empty()) {
            json.Fail(parentPath, "name", "every object needs a non-empty name");
            return def;
        }
        def.name = name->AsString();
        const std::string where = parentPath + "/" + def.name;
        const Value::Map& members = value.AsMap();
        for (size_t i = 0; i < members.keys.size(); ++i) {
            const std::string& key = members.keys[i];
            const Value& member = members.values[i];
            if (key == "name") continue;
            // The order of the branches matters. A key with a well-formed value is taken first;
            // the same key with a bad value falls through to the later branches that word the
            // complaint, and what is left is an unknown field. Vectors need no type test here, as
            // ReadVec3 reports its own problems. Absent keys leave the ObjectDef defaults in
            // place.
            if (key == "tag" && member.IsString()) {
                def.tag = member.AsString();
            } else if (key == "layer" && IsLayer(member)) {
                def.layer = static_cast<int>(member.AsNumber());
            } else if (key == "active" && member.IsBool()) {
                def.active = member.AsBool();
            } else if (key == "position") {
                ReadVec3(member, where, "position", def.position);
            } else if (key == "rotation") {
                ReadVec3(member, where, "rotation", def.rotation);
            } else if (key == "scale") {
                ReadVec3(member, where, "scale", def.scale);
            } else if (key == "components" && member.IsList()) {
                for (auto& c : member.AsList()) def.components.push_back(ReadComponent(c, where));
            } else if (key == "children" && member.IsList()) {
                for (auto& c : member.AsList()) def.children.push_back(ReadObject(c, where));
            } else if (key == "layer") {
                json.Fail(where, key,
                          "expected a layer from 0 to " + std::to_string(maxLayer) + ", got " + member.ToText());
            } else if (key == "tag" || key == "active" || key == "components" || key == "children") {
                json.Fail(where, key, "wrong value type: " + member.ToText());
            } else {
                json.Fail(where, key, "unknown field");
            }
        }
        return def;
    }
};

void Report(const JsonFile& json, std::vector<std::string>& errors) {
    errors.insert(errors.end(), json.Problems().begin(), json.Problems().end());
}

}  // namespace

// Reading starts only if opening succeeded, so `error` describes the first step that failed. The
// size limit passed on is 16 << 20, or 16,777,216 bytes.
bool ReadText(const std::string& path, std::string& text, std::string& error) {
    // A FIFO or a device would block or never end: only regular files are read.
    RegularFile file;
    return file.Open(path, RegularFile::Mode::Read, false, error) && file.ReadAll(text, maxTextBytes, error);
}

SceneDef ParseScene(const std::string& file, const std::string& text, std::vector<std::string>& errors) {
    SceneDef scene;
    JsonFile json = JsonFile::FromText(file, text);
    JsonObject top = json.Top();
    Reader reader{json};
    const Value::Map& members = top.Members();
    for (size_t i = 0; i < members.keys.size(); ++i) {
        const std::string& key = members.keys[i];
        const Value& value = members.values[i];
        if (key == "scene" && value.IsString()) {
            scene.name = value.AsString();
        } else if (key == "objects" && value.IsList()) {
            // Roots have an empty parent path, so a root "Canvas" is reported as "/Canvas".
            for (auto& o : value.AsList()) scene.objects.push_back(reader.ReadObject(o, ""));
        } else if (key == "templates" && value.IsMap()) {
            const Value::Map& templates = value.AsMap();
            for (size_t t = 0; t < templates.keys.size(); ++t) {
                const std::string& name = templates.keys[t];
                // The "/templates/" prefix tells template problems from those of scene objects.
                // Definitions are shared and const, so copying the map into a Scene copies
                // pointers, not whole trees.
                scene.templates[name] =
                    std::make_shared<const ObjectDef>(reader.ReadObject(templates.values[t], "/templates/" + name));
            }
        } else {
            top.Fail(key,
                     key == "scene" || key == "objects" || key == "templates" ? "wrong value type" : "unknown field");
        }
    }
    Report(json, errors);
    return scene;
}

ObjectDef ParseTemplate(const std::string& file, const std::string& text, std::vector<std::string>& errors) {
    JsonFile json = JsonFile::FromText(file, text);
    // Text without a usable top level ends here with the JsonFile's own problems, so ReadObject
    // does not add a second complaint about the same cause.
    if (!json.Top().Exists()) {
        Report(json, errors);
        return {};
    }
    Reader reader{json};
    ObjectDef def = reader.ReadObject(json.root(), "");
    Report(json, errors);
    return def;
}

}  // namespace SceneFile
