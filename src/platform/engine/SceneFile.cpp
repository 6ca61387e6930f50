#include "SceneFile.h"

#include "RegularFile.h"

#include "FieldTraits.h"
#include "JsonValue.h"

#include <filesystem>
#include <fstream>

namespace SceneFile {
namespace {

using Json = nlohmann::ordered_json;
// Layers are bits of a 32-bit mask.
constexpr uint64_t maxLayer = 31;

struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;

    void Fail(const std::string& where, const std::string& field, const std::string& message) {
        errors.push_back(file + ": " + (where.empty() ? "/" : where) + ": " + field + ": " + message);
    }

    bool ReadVec3(const Json& json, const std::string& where, const char* field, glm::vec3& out) {
        std::string error;
        if (!FieldDetail::ReadVector(FromJson(json), &out[0], 3, error)) {
            Fail(where, field, error);
            return false;
        }
        return true;
    }

    ComponentDef ReadComponent(const Json& json, const std::string& where) {
        ComponentDef def;
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
            Fail(where, "components", "each component needs a \"type\" string");
            return def;
        }
        def.type = json["type"].get<std::string>();
        for (auto& [key, value] : json.items()) {
            if (key != "type") def.fields.emplace_back(key, FromJson(value));
        }
        return def;
    }

    ObjectDef ReadObject(const Json& json, const std::string& parentPath) {
        ObjectDef def;
        if (!json.is_object()) {
            Fail(parentPath, "objects", "expected an object, got " + json.dump());
            return def;
        }
        if (!json.contains("name") || !json["name"].is_string() || json["name"].get<std::string>().empty()) {
            Fail(parentPath, "name", "every object needs a non-empty name");
            return def;
        }
        def.name = json["name"].get<std::string>();
        const std::string where = parentPath + "/" + def.name;
        for (auto& [key, value] : json.items()) {
            if (key == "name") continue;
            if (key == "tag" && value.is_string()) {
                def.tag = value.get<std::string>();
            } else if (key == "layer" && value.is_number_unsigned() && value.get<uint64_t>() <= maxLayer) {
                def.layer = value.get<int>();
            } else if (key == "active" && value.is_boolean()) {
                def.active = value.get<bool>();
            } else if (key == "position") {
                ReadVec3(value, where, "position", def.position);
            } else if (key == "rotation") {
                ReadVec3(value, where, "rotation", def.rotation);
            } else if (key == "scale") {
                ReadVec3(value, where, "scale", def.scale);
            } else if (key == "components" && value.is_array()) {
                for (auto& c : value) def.components.push_back(ReadComponent(c, where));
            } else if (key == "children" && value.is_array()) {
                for (auto& c : value) def.children.push_back(ReadObject(c, where));
            } else if (key == "layer") {
                Fail(where, key, "expected a layer from 0 to " + std::to_string(maxLayer) + ", got " + value.dump());
            } else if (key == "tag" || key == "active" || key == "components" || key == "children") {
                Fail(where, key, "wrong value type: " + value.dump());
            } else {
                Fail(where, key, "unknown field");
            }
        }
        return def;
    }
};

bool Parse(const std::string& file, const std::string& text, std::vector<std::string>& errors, Json& json) {
    std::string error;
    if (!ParseJson(text, json, error) || !json.is_object()) {
        errors.push_back(file + ": /: (file): " + (error.empty() || error == "not JSON" ? "not a JSON object" : error));
        return false;
    }
    return true;
}

}  // namespace

bool ReadText(const std::string& path, std::string& text, std::string& error) {
    // A FIFO or a device would block or never end: only regular files are read.
    RegularFile file;
    return file.Open(path, RegularFile::Mode::Read, false, error) && file.ReadAll(text, maxTextBytes, error);
}

SceneDef ParseScene(const std::string& file, const std::string& text, std::vector<std::string>& errors) {
    SceneDef scene;
    Json json;
    if (!Parse(file, text, errors, json)) return scene;
    Reader reader{file, errors};
    for (auto& [key, value] : json.items()) {
        if (key == "scene" && value.is_string()) {
            scene.name = value.get<std::string>();
        } else if (key == "objects" && value.is_array()) {
            for (auto& o : value) scene.objects.push_back(reader.ReadObject(o, ""));
        } else if (key == "templates" && value.is_object()) {
            for (auto& [name, t] : value.items()) {
                scene.templates[name] = std::make_shared<const ObjectDef>(reader.ReadObject(t, "/templates/" + name));
            }
        } else {
            reader.Fail(
                "", key,
                key == "scene" || key == "objects" || key == "templates" ? "wrong value type" : "unknown field");
        }
    }
    return scene;
}

ObjectDef ParseTemplate(const std::string& file, const std::string& text, std::vector<std::string>& errors) {
    Json json;
    if (!Parse(file, text, errors, json)) return {};
    Reader reader{file, errors};
    return reader.ReadObject(json, "");
}

}  // namespace SceneFile
